#pragma once

#include "tables/Table_Editor.h"

// The DeviceNet master's network (DNETM_Net.xml): the slaves it polls, each
// with its MAC ID and its input and output bytes. The offsets of the slaves'
// bytes (DNETM_DefOff.xml) pair with the slaves by position, so saving the
// network moves the stored offsets with the slaves that were inserted or
// deleted. The offsets of slaves a network read in part did not give stay in
// the offsets file as they stand.
class DeviceNet_Net final : public One_Table_Editor {
public:
    DeviceNet_Net();

    enum Column { ID = 1, NB_IN, NB_OUT, Mnemonic };

    Table_Texts Texts() const override;
    Table_Features Features() const override;
    void Prepare() override;
    // Reads the network. When it is not read whole, its error tells that the
    // offsets of the slaves it did not give stay in the offsets file.
    Table_Load Load() override;
    QString Version() const override;
    // Saves the network and, in the same save, the offsets file with its
    // slaves moved as the slaves moved since the network was read; after a
    // network read in part, the offsets past the last slave read follow as
    // they stand.
    Outcome Save() const override;

private:
    int Last_Slave_Read = -1;  // the last row a network read in part gave, 0 for none; -1 for one read whole
    const QString& Offsets_File() const;
    const QString& File() const override;
    std::optional<QString> Budget_Rules() const override;
    // No two slaves of the network share a MAC ID.
    std::optional<QString> Cross_Column_Rules(int table, int row, int col) const override;
};
