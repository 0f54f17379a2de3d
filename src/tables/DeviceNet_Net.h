#pragma once

#include "tables/Table_Editor.h"

// The DeviceNet master's network (DNETM_Net.xml): the slaves it polls, each
// with its MAC ID and its input and output bytes. The offsets of the slaves'
// bytes (DNETM_DefOff.xml) pair with the slaves by position, so saving the
// network moves the stored offsets with the slaves that were inserted or
// deleted.
class DeviceNet_Net final : public One_Table_Editor {
public:
    DeviceNet_Net();

    enum Column { ID = 1, NB_IN, NB_OUT, Mnemonic };

    Table_Texts Texts() const override;
    Table_Features Features() const override;
    void Prepare() override;
    QString Version() const override;
    Outcome Save() const override;

private:
    const QString& File() const override;
    std::optional<QString> Budget_Rules() const override;
    // No two slaves of the network share a MAC ID.
    std::optional<QString> Cross_Column_Rules(int table, int row, int col) const override;
};
