#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <span>

// The Set Communication dialog's boxes and rows, and where they stand for a
// product type and the current choices. Pixels of the client area (boxes)
// and of the box (rows), at 96 dots per inch.

enum class Comm_Box {
    BACnet,
    BACnet_Serial,
    BACnet_Type,
    Modbus_Master,
    Modbus_Slave,
    Modbus_TCP_Master,
    Modbus_TCP_Slave,
    DNET_Master,
    PROFIBUS_Slave,
    CAN,
    CANopen,
    PROFINET,
    DNET_Slave,
    EtherNetIP,
    J1939,
    NMEA2000,
    Ethernet,
    MBus,
    KNX,
    DMX,
    SNMP_Manager,
    wMBus,
    Sel_Dev_Wire_Present,
    SNMP,
    Eth2,
};
inline constexpr int Comm_Box_Count = 25;

struct Box_Def {
    Comm_Box Id;
    QString Name;  // "GB_BACnet"
    int Caption_Text;  // language text; -1: Fixed_Caption
    QString Fixed_Caption;
};
std::span<const Box_Def> Comm_Boxes();
const Box_Def& Box_Of(Comm_Box box);

enum class Row_Kind {
    Edit,  // label, short edit at 148
    Long_Edit,  // label, long edit at 82
    Combo,  // label, list at 148
    Check,  // check box across the box
    Check_Edit,  // check box, edit at 148 (check 2 lower than the edit)
    Check_Combo,  // check box, list at 148
    Address,  // label above four octet edits
    Gateway,  // check box above four octet edits (20 lower)
    Versions,  // label and three check boxes
    Two_Line_Edit,  // label in two lines, edit at 148
};

struct Row_Def {
    Comm_Box Box;
    QString Id;  // the row's first control, unique in the form
    Row_Kind Kind;
    int Label_Text;  // language text of the label or check box; -1: Fixed_Label
    QString Fixed_Label;
    QStringList Controls;  // the inputs, in order (check box first)
    int Top;  // top of the input in the box, as in the form
    // The texts after the first: the label's second line (Two_Line_Edit),
    // the three check boxes (Versions).
    QList<int> More_Texts;
};
std::span<const Row_Def> Comm_Rows();
int Row_Bottom(const Row_Def& row, int top);

struct Row_Place {
    const Row_Def* Row;
    int Top;
};

struct Box_Place {
    Comm_Box Id;
    int Top;
    int Height;
    bool Expanded;
    int Caption_Text;  // the BACnet box: Txt::Comm_BACnet_Box, or Txt::Comm_Update_Box beside MS/TP
    QList<Row_Place> Rows;  // the rows shown; none while collapsed
};

struct Comm_Layout {
    QList<Box_Place> Boxes;
    int Buttons_Top = 0;
    int Client_Height = 0;
    int Client_Width = 312;
    const Box_Place* Find(Comm_Box box) const;
};

// Which boxes are expanded; kept for the whole run.
struct Layout_State {
    std::array<bool, Comm_Box_Count> Expanded;
    int Type_Box_Height = 58;  // the layout never sets it; an expand makes it 57
    Layout_State() { Expanded.fill(true); }
    void Collapse(Comm_Box box) { Expanded[int(box)] = false; }
    void Expand(Comm_Box box);
};

// The choices that move boxes and rows.
struct Layout_Choices {
    int BACnet_Type = 0;  // -1: none selected (laid out as MS/TP)
    int Wire_Present = 0;  // type 21: 1 "Present" shows the M-Bus box
    bool SNMP_V3 = false;
    int Security_Level = 0;
};

Comm_Layout Compute_Layout(int product_type, const Layout_State& state, const Layout_Choices& choices);

// The dialog on a screen of a given height: the box column scrolls when the
// client would pass the room, and the button band (the client's last 41
// pixels) always stays below it, in view. Without scrolling the dialog is the
// client as laid out.
struct Comm_Window {
    int Column_Height = 0;  // the shown part of the box column, down to the buttons
    int Height = 0;  // the dialog's client height: column and button band
    bool Scrolls = false;
};
inline constexpr int Comm_Button_Band = 41;

// room: the height the screen leaves for the client (without the frame).
Comm_Window Fit_Window(const Comm_Layout& layout, int room);
