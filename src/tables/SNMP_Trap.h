#pragma once

#include "tables/Table_Editor.h"

// The object and trap table of the SNMP agent (SNMP_Trap.xml): the objects it
// reads from its input array and offers (each may be sent as a trap) and the
// objects managers set, written into its output array. The fixed column
// numbers the enabled rows of each list, as the compiled table and the MIB
// export do.
class SNMP_Trap final : public Read_Write_Editor {
public:
    SNMP_Trap();

    enum Read_Column {
        Enable = 1,
        Community_Name,
        Type,
        On_Change,
        On_Command,
        On_Timer,
        Time,
        Read_Position,
        Read_Bit,
        Read_NumBits,
        Read_Description,
        IP_Address,
        Read_Conversion,
        Read_Mnemonic
    };
    enum Write_Column {
        Write_Position = 4,
        Write_Bit,
        Write_NumBits,
        Write_Description,
        Write_Conversion,
        Write_Mnemonic
    };

    Table_Texts Texts() const override;
    Table_Features Features() const override;
    void Prepare() override;
    QString Version() const override;
    QString Row_Label(int table, int row) const override;

    // The index of each row among the enabled rows of its list (from 1),
    // empty for a row that is not enabled.
    static QStringList Index_Row_Build(const Table_Model& t);
    // Check_Type 0: Community Names (digits and ASCII letters); 1:
    // Descriptions (the same, the first a lower-case letter). True: an error.
    static bool Check_Error_CommName_Desc(const QString& str, int check_type);

private:
    const QString& File() const override;
    std::optional<QString> Cross_Column_Rules(int table, int row, int col) const override;
    qint64 Image_Bytes(int table, int row) const override;
    std::optional<QString> Budget_Rules() const override;
};
