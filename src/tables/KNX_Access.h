#pragma once

#include "tables/Table_Editor.h"

// The KNX access table (KNX_SetAccess.xml): the telegrams the BACnet / KNX
// converter sends. Only the write section is edited; the read section is
// kept in the file, always empty.
class KNX_Access final : public Table_Editor {
public:
    KNX_Access();

    enum Column {
        Enable = 1,
        Source_Address,
        Destination_Address,
        APCI,
        Priority,
        Format,
        MultiplicationFactor,
        Extended,
        ReTest,
        On_Command,
        On_Change,
        On_Timer,
        Poll_Time,
        Position,
        Bit_Mode,
        Length,
        TimeOut,
        Mnemonic
    };

    Table_Model Read;  // never holds a row
    Table_Model Write;

    QList<Table_Model*> Tables() override { return {&Read, &Write}; }
    using Table_Editor::Tables;
    Table_Texts Texts() const override;
    Table_Features Features() const override;
    void Prepare() override;
    QString Version() const override;
    int First_Table() const override { return 1; }

    // The longest Length of a row: by bit mode and Extended, within the
    // device's one-byte field.
    static int Max_Length(bool bit_mode, bool extended);

private:
    const QString& File() const override;
    Tables::Row_Hook Row_Conversion() const override;
    std::optional<QString> Cross_Column_Rules(int table, int row, int col) const override;
    int Image_Size_Of(int table) const override;
    qint64 Image_Bytes(int table, int row) const override;
};
