#pragma once

#include "tables/Table_Editor.h"

// The request tables of the Modbus masters: ModbusM_SetAccess.xml of the RTU
// master and ModbusTCPM_SetAccess.xml of the TCP master, which adds the
// server's address and port and takes a free multiplication factor in place
// of the fixed scale options (older files still holding those are converted
// when read).
class Modbus_Requests final : public Read_Write_Editor {
public:
    enum Variant { RTU, TCP };
    explicit Modbus_Requests(Variant variant);

    Table_Texts Texts() const override;
    Table_Features Features() const override;
    void Prepare() override;
    QString Version() const override;

private:
    Variant Kind;
    const QString& File() const override;
    Tables::Row_Hook Row_Conversion() const override;
    std::optional<QString> Cross_Column_Rules(int table, int row, int col) const override;
    qint64 Image_Bytes(int table, int row) const override;
};
