#pragma once

#include "tables/Table_Editor.h"

// The request tables of the Modbus masters: ModbusM_SetAccess.xml of the RTU
// master and ModbusTCPM_SetAccess.xml of the TCP master, which adds the
// server's address and port and takes a free multiplication factor in place
// of the fixed scale options (older files still holding those are converted
// when read).
class Modbus_Requests final : public Table_Editor {
public:
    enum Variant { RTU, TCP };
    explicit Modbus_Requests(Variant variant);

    Table_Model Read;
    Table_Model Write;
    int NByte_IN = 1439;
    int NByte_OUT = 1439;

    QList<Table_Model*> Tables() override { return {&Read, &Write}; }
    using Table_Editor::Tables;
    Table_Texts Texts() const override;
    Table_Features Features() const override;
    void Prepare() override;
    Table_Load Load() override;
    std::optional<QString> Check() const override;
    bool Save(QString* error) const override;

    // The column of an attribute (from 1), or 0 when the table has none.
    static int Column_Of(const Table_Model& t, const QString& attribute);

private:
    Variant Kind;
    const QString& File() const;
    std::optional<QString> Check_Table(const Table_Model& t, bool write) const;
};

// True when the text is not a dotted IPv4 address of four numbers 0 to 255.
bool Check_IP_Address(const QString& ip_address);
