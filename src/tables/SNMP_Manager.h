#pragma once

#include "tables/Table_Editor.h"

// The request table of the SNMP manager (SNMP_Manager.xml): one request to
// one SNMP agent per row, with its place in the byte image shared with the
// BACnet side.
class SNMP_Manager final : public Table_Editor {
public:
    SNMP_Manager();

    enum Column {
        Enable = 1,
        IP_Address,
        SNMP_Version,
        Community_String,
        OID,
        Type,
        Mode,
        On_Change,
        On_Command,
        On_Timer,
        Time,
        Position,
        Number_Bytes,
        ConvertFrom,
        Cancel,
        User,
        Auth_Pass,
        Priv_Pass,
        Security_Level,
        Auth_Mode,
        Priv_Mode,
        Mnemonic
    };

    Table_Model Requests;

    QList<Table_Model*> Tables() override { return {&Requests}; }
    using Table_Editor::Tables;
    Table_Texts Texts() const override;
    Table_Features Features() const override;
    void Prepare() override;
    QString Version() const override;

    // The characters the device keeps for the OIDs, the version 3 users and
    // the pass phrases their levels use, each with its end mark, from 1.
    qint64 Character_Budget() const;

private:
    const QString& File() const override;
    std::optional<QString> Cross_Column_Rules(int table, int row, int col) const override;
    int Image_Size_Of(int table) const override;
    qint64 Image_Bytes(int table, int row) const override;
    std::optional<QString> Budget_Rules() const override;
};
