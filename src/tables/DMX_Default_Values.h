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

// The channels of the project's DMX line: DMX_Num_Channels of ParGen.xml,
// 512 when the file or the key is missing or no number, a count outside 1 to
// 512 brought to the nearer end (Formats::DMX_Default_Values::Channel_Count).
int DMX_Channels_Of(const Project& project);
