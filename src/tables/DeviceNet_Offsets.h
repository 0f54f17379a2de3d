#pragma once

#include "tables/Table_Editor.h"

#include <deque>

// The offsets of the DeviceNet slaves' bytes (DNETM_DefOff.xml): for each
// slave of the saved network and each of its input and output bytes, the
// byte of the BACnet area it is exchanged with, or None, and a mnemonic. The
// slaves and their byte counts come from DNETM_Net.xml, which is never
// written here. Tables() are the slave list and the two byte tables of the
// selected slave, so one grid each shows whichever slave is selected.
class DeviceNet_Offsets final : public Table_Editor {
public:
    DeviceNet_Offsets();

    struct Slave {
        int ID = 0;
        Table_Model In;
        Table_Model Out;
    };
    enum Table { Slave_List, Byte_In, Byte_Out };
    enum Byte_Column { Offset = 1, Mnemonic };

    QList<Table_Model*> Tables() override;
    using Table_Editor::Tables;
    Table_Texts Texts() const override;
    Table_Features Features() const override;
    // Reads the network: one slave per row, each byte None. A byte count that
    // is no number stops the network's reading at its slave.
    void Prepare() override;
    // Prepares, then reads the offsets of the slaves in the order of the
    // network; an offset outside 0 to 5999 stops the reading naming the slave
    // and byte. When the network was not read whole, the reading is not whole
    // either: its error names the network file, and the offsets of the slaves
    // it did not give are kept to be written back as they stand.
    Table_Load Load() override;
    QString Version() const override;
    Outcome Save() const override;
    bool Table_Shown(int) const override { return false; }  // checked as a whole

    int Slave_Count() const { return int(Slaves.size()); }
    const Slave& Slave_At(int i) const { return Slaves.at(std::size_t(i)); }
    Slave& Slave_At(int i) { return Slaves.at(std::size_t(i)); }
    // The slave the byte tables show (from 0), -1 when there is none.
    int Selected() const { return Current; }
    void Select(int slave);

    // The network's table of slaves as the slave grid shows it.
    Table_Model Slave_Rows;

private:
    std::deque<Slave> Slaves;
    Table_Load Net_Read;  // how the network was read
    QList<QDomElement> Kept;  // the nodes of slaves the network did not give
    QDomDocument Kept_From;  // their document
    Table_Load Load_Offsets();
    int Current = -1;
    Table_Model No_Bytes;  // what the byte grids show without a slave
    const QString& File() const override;
    // No BACnet byte takes two DeviceNet output bytes.
    std::optional<QString> Budget_Rules() const override;
};
