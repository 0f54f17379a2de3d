#pragma once

#include "tables/Table_Editor.h"

// The DMX channel defaults (DMX_Default_Values.xml): a level 0 to 255 and a
// mnemonic for each channel the project's DMX line uses.
class DMX_Default_Values final : public Table_Editor {
public:
    DMX_Default_Values();

    enum Column { Default_Value = 1, Mnemonic };

    Table_Model Channels;

    QList<Table_Model*> Tables() override { return {&Channels}; }
    using Table_Editor::Tables;
    Table_Texts Texts() const override;
    Table_Features Features() const override;
    // One row per channel of the project (ParGen.xml).
    void Prepare() override;
    QString Version() const override;

private:
    const QString& File() const override;
};
