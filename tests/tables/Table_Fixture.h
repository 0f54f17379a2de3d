#pragma once

#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "support/Scripted_Prompts.h"
#include "support/Temp_Folder.h"
#include "tables/Table_Editor.h"

#include <gtest/gtest.h>
#include <memory>

// An editor over the project the test set up as the program's current one.
template <class Editor>
std::unique_ptr<Editor> With_Project(std::unique_ptr<Editor> editor)
{
    editor->Use_Project(State());
    return editor;
}

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// A clean program state for one model, with every table file in a scratch
// folder and the prompts answered by the test.
class Table_Test : public ::testing::Test {
protected:
    Temp_Folder Dir;
    Scripted_Prompts Prompts;

    void Use(int product_type)
    {
        Reset_State(product_type);
        Load_Default_Texts();
        Program_State& s = State();
        s.Set_File(Project_File::ParGen, Dir.Path("ParGen.xml"));
        s.Set_File(Project_File::BACnet_SetAccess, Dir.Path("BACnet_SetAccess.xml"));
        s.Set_File(Project_File::BACnet_SetAccess_ModSlave, Dir.Path("BACnet_SetAccess.xml"));
        s.Set_File(Project_File::BACnet_BDT, Dir.Path("BACnet_BDT.xml"));
        s.Set_File(Project_File::ModbusM_SetAccess, Dir.Path("ModbusM_SetAccess.xml"));
        s.Set_File(Project_File::ModbusTCPM_SetAccess, Dir.Path("ModbusTCPM_SetAccess.xml"));
        for (auto [file, name] : {std::pair{Project_File::CAN_Rec_Frames, "CAN_Rec_Frames.xml"},
                                  {Project_File::CAN_Send_Frames, "CAN_Send_Frames.xml"},
                                  {Project_File::CAN_Rec_Info, "CAN_Rec_Info.xml"},
                                  {Project_File::CAN_Send_Info, "CAN_Send_Info.xml"},
                                  {Project_File::SDO_Server_CANopen, "SDO_Server_CANopen.xml"},
                                  {Project_File::SDO_Client_CANopen, "SDO_Client_CANopen.xml"},
                                  {Project_File::PDO_CANopen, "PDO_CANopen.xml"},
                                  {Project_File::DNETM_Net, "DNETM_Net.xml"},
                                  {Project_File::DNETM_DefOff, "DNETM_DefOff.xml"},
                                  {Project_File::J1939_Rec_Frames, "J1939_Rec_Frames.xml"},
                                  {Project_File::J1939_Send_Frames, "J1939_Send_Frames.xml"},
                                  {Project_File::NMEA_Rec_Frames, "NMEA_Rec_Frames.xml"},
                                  {Project_File::NMEA_Send_Frames, "NMEA_Send_Frames.xml"},
                                  {Project_File::KNX_SetAccess, "KNX_SetAccess.xml"},
                                  {Project_File::DMX_Default_Values, "DMX_Default_Values.xml"},
                                  {Project_File::SNMP_Manager, "SNMP_Manager.xml"},
                                  {Project_File::SNMP_Trap, "SNMP_Trap.xml"}})
            s.Set_File(file, Dir.Path(name));
    }
    void SetUp() override { Use(0); }

    // Puts the texts into columns 1, 2 ... of the row.
    static void Fill(Table_Model& t, int row, const QStringList& cells)
    {
        for (int c = 0; c < cells.size(); ++c)
            t.Set_Cell(row, c + 1, cells.at(c));
    }
    static QStringList Row_Of(const Table_Model& t, int row)
    {
        QStringList l;
        for (int c = 1; c <= t.Column_Count(); ++c)
            l.append(t.Cell(row, c));
        return l;
    }
};

// Cells of one row to change: column, text.
using Cell_Changes = QList<std::pair<int, QString>>;

// Changes the cells of the row, checks every rule of the editor and expects
// the message (none when empty).
inline void Expect_Check_After(const Table_Editor& e, Table_Model& t, int row, const Cell_Changes& changes,
                               const QString& message)
{
    QString trace;
    for (const auto& [col, text] : changes) {
        t.Set_Cell(row, col, text);
        trace += QString::number(col) + "=" + text + " ";
    }
    const std::optional<QString> f = e.Check();
    if (message.isEmpty())
        EXPECT_FALSE(f) << qPrintable(trace) << qPrintable(f.value_or(""));
    else
        EXPECT_EQ(f.value_or("passed"), message) << qPrintable(trace);
}

// "Error row " + row + the rule's text (+ limit), built from the texts the
// dialog uses.
inline QString Rule(int prefix, int row, int text, const QString& limit = {})
{
    return Lang_Text(prefix) + QString::number(row) + Lang_Text(text) + limit;
}
