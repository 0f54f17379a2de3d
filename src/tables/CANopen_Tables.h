#pragma once

#include "tables/Table_Editor.h"

// The tables of the CANopen model, each a read and a write table on two tab
// sheets: the objects it serves by SDO (SDO_Server_CANopen.xml), the SDO
// requests it makes (SDO_Client_CANopen.xml) and its receive and transmit
// PDOs (PDO_CANopen.xml). Each object has 1 to 8 bytes, each tied to a byte of
// the BACnet side; the files carry no version comment.
class CANopen_Table final : public Read_Write_Editor {
public:
    enum Variant { SDO_Server, SDO_Client, PDO };
    explicit CANopen_Table(Variant variant);

    Table_Texts Texts() const override;
    Table_Features Features() const override;
    void Prepare() override;
    QString Version() const override;

    Variant Kind() const { return Which; }

private:
    Variant Which;
    const QString& File() const override;
    std::optional<QString> Cross_Column_Rules(int table, int row, int col) const override;
    // The column of the attribute in the table (from 1).
    int Col_Of(int table, const char* attribute) const;
    std::optional<QString> Size_Rule(int table, int row) const;
    std::optional<QString> Address_Rule(int table, int row, int col) const;
    std::optional<QString> Duplicate_Object(int table, int row) const;
};
