#pragma once

#include "tables/Table_Editor.h"

// The broadcast distribution table (BACnet_BDT.xml): up to ten peer BBMDs with
// their address, mask and port, each with an enable flag and a description.
class BACnet_BDT final : public One_Table_Editor {
public:
    BACnet_BDT();

    enum Column { Enable = 1, IP_Address, SubNet_Mask, Port, Mnemonic };

    Table_Texts Texts() const override;
    Table_Features Features() const override;
    void Prepare() override;
    QString Version() const override;

private:
    const QString& File() const override;
};
