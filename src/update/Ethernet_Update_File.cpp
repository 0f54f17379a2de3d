/*
 * Turns the choices of the Ethernet update dialog into an ordered list of update operations and
 * writes it as XML. Compile_XML_Parameter looks up the product, sets ports and protection
 * addresses, and lets the product's Step_Layout choose the function that appends the operations;
 * Save_Ethernet_Update writes the result. Firmware_Step and Configuration_Step fill in the common
 * values, which the layout functions override where a board differs. Within each list firmware
 * comes before configuration, and the file keeps that order. Compiling fails only when
 * Template_Steps meets a damaged input file.
 */
#include "update/Ethernet_Update_File.h"

#include "formats/ParGen.h"
#include "shell/Parse_Int.h"
#include "shell/Product_Types.h"
#include "shell/Web_Addresses.h"
#include "shell/Xml_Read.h"
#include "shell/Xml_Write.h"
#include "update/Updater_Products.h"

namespace {
const QString Zero = QStringLiteral("0");
const QString One = QStringLiteral("1");
const QString WID_Data_Set = QStringLiteral("0x00, 0x00, 0x00, 0x01");

QString Flag(bool b) { return b ? One : Zero; }

QString Code(const Updater_Product& p, int i)
{
    // A null entry of Codes becomes an empty text.
    return p.Codes[size_t(i)] ? QString::fromLatin1(p.Codes[size_t(i)]) : QString();
}

// Code pair of a board: the BACnet/IP variant's and the MS/TP variant's.
struct Code_Pair {
    QString Ip, Mstp;
    QString Ip_First() const { return Ip + QStringLiteral(", ") + Mstp; }
    QString Mstp_First() const { return Mstp + QStringLiteral(", ") + Ip; }
    // Type 1 takes the MS/TP code, every other value the BACnet/IP one.
    QString Chosen(int bacnet_type) const { return bacnet_type == 1 ? Mstp : Ip; }
};

// An unknown product gets a general title. A domain is joined to the product's title without a
// separator, so that title must bring its own.
QString Title(const Updater_Product* p)
{
    if (!p)
        return QString::fromLatin1(Web_Addresses::Maker_Domain) + QStringLiteral(" - Ethernet Update");
    const QString text = QString::fromLatin1(p->Title);
    switch (p->Prefix) {
    case Title_Prefix::Maker_Domain:
        return QString::fromLatin1(Web_Addresses::Maker_Domain) + text;
    case Title_Prefix::Partner_Domain:
        return QString::fromLatin1(Web_Addresses::Partner_Domain) + text;
    case Title_Prefix::None:
        break;
    }
    return text;
}

// The parts every step of one kind shares.
Update_Operation Firmware_Step(const Ethernet_Update_Input& in, const QString& file, const QString& start)
{
    // Callers override what differs on their board. GoToApp_After depends on the choices alone:
    // with firmware only, each firmware step gets "1"; with configuration as well, each gets "0".
    Update_Operation op;
    op.File_Name = Updater_Path(in.Master_Dir, file);
    op.Start_Address = start;
    op.Bank_Type = One;
    op.Read_Back = Flag(in.Steps.Read_Firmware);
    op.Write_CSS = One;
    op.Address_CSS = QStringLiteral("0x78100");
    op.WID_Address = QStringLiteral("0x78200");
    // Configuration steps follow: the last of them sends the device to its application.
    op.GoToApp_After = Flag(!in.Steps.Configuration);
    return op;
}

Update_Operation Configuration_Step(const Ethernet_Update_Input& in, const QString& bank, const QString& start,
                                    const QString& go_to_app)
{
    // The file comes from the project's bin folder, not from Master_Dir as firmware does. The
    // caller passes go_to_app because only it knows whether another bank for the same board
    // follows.
    Update_Operation op;
    op.File_Name = Updater_Path(in.Project_Dir, QStringLiteral("bin/") + bank);
    op.Start_Address = start;
    op.Bank_Type = QStringLiteral("2");
    op.Read_Back = Flag(in.Steps.Read_Configuration);
    op.Write_CSS = Zero;
    // Still written to the file, although Write_CSS is 0 for configuration steps.
    op.Address_CSS = QStringLiteral("0x50100");
    op.WID_Address = QStringLiteral("0x78200");
    op.GoToApp_After = go_to_app;
    return op;
}

void ESP32_Section(const Ethernet_Update_Input& in, const Updater_Product& p, Ethernet_Update_Params& out)
{
    // Set even when neither kind of step is chosen; the saved file then has an ESP32 section with
    // an empty operations list.
    out.Has_ESP32 = true;
    if (in.Steps.Firmware) {
        Update_Operation op = Firmware_Step(in, QString::fromLatin1(p.ESP32_Firmware), QStringLiteral("0x110000"));
        op.Write_CSS = Zero;  // only the main list's firmware steps write the CSS
        // Makes Write_Operations leave out the four internal-data elements of this step.
        op.Has_WID = false;
        out.ESP32_Operations.append(op);
    }
    if (in.Steps.Configuration) {
        // The module is sent to its application only after its second bank, hence "0" and then
        // "1".
        for (const auto& [bank, start, after] :
             {std::tuple{"bank1_ESP32.bin", "0x09000", "0"}, std::tuple{"bank2_ESP32.bin", "0x310000", "1"}}) {
            Update_Operation op = Configuration_Step(in, QString::fromLatin1(bank), QString::fromLatin1(start),
                                                     QString::fromLatin1(after));
            // Replaces the 0x78200 set by Configuration_Step, which is the address for the main
            // list.
            op.WID_Address = QStringLiteral("0x07810");
            op.WID_Command = QStringLiteral("0x02");
            op.WID_Data = WID_Data_Set;
            out.ESP32_Operations.append(op);
        }
    }
}

// 0, 3000 and 3: the base board and the K64 board, then the ESP32 module.
void Classic_ESP32_Steps(const Ethernet_Update_Input& in, const Updater_Product& p, Ethernet_Update_Params& out)
{
    // Codes holds the base board's pair first and the K64 board's pair after it, each with the
    // BACnet/IP code ahead of the MS/TP one.
    const Code_Pair base{Code(p, 0), Code(p, 1)};
    const Code_Pair k64{Code(p, 2), Code(p, 3)};
    // One code per board, by BACnet type: type 1 gives codes 1 and 3, any other type codes 0 and
    // 2. The steps below name both codes of their board whatever the type.
    out.Protections = {base.Chosen(in.BACnet_Type), k64.Chosen(in.BACnet_Type)};
    if (in.Steps.Firmware) {
        Update_Operation main = Firmware_Step(in, QString::fromLatin1(p.Main_Firmware), QStringLiteral("0x8000"));
        main.Protection_Enabled = base.Ip_First();
        out.Operations.append(main);
        Update_Operation k = Firmware_Step(in, QString::fromLatin1(p.K64_Firmware), QStringLiteral("0x8000"));
        k.Protection_Enabled = k64.Ip_First();
        // The K64 board has its own CSS address and command, so the common 0x78100 is replaced for
        // this step.
        k.Address_CSS = QStringLiteral("0x7A00");
        k.Command_CSS = QStringLiteral("0x02");
        out.Operations.append(k);
    }
    if (in.Steps.Configuration) {
        Update_Operation b1 = Configuration_Step(in, QStringLiteral("bank1.bin"), QStringLiteral("0x4F800"), One);
        // The only step here that names the MS/TP code first; the text is written to the file as
        // it stands, so the order shows there.
        b1.Protection_Enabled = base.Mstp_First();
        // Each board goes to its application after its own last bank: the base board after its
        // single bank, the K64 board after bank2 and not after this one.
        Update_Operation b1k = Configuration_Step(in, QStringLiteral("bank1_K64.bin"), QStringLiteral("0x7000"), Zero);
        b1k.Protection_Enabled = k64.Ip_First();
        Update_Operation b2k = Configuration_Step(in, QStringLiteral("bank2_K64.bin"), QStringLiteral("0x80000"), One);
        b2k.Protection_Enabled = k64.Ip_First();
        // The loop runs over pointers because append copies: WID_Data has to be set before the
        // step goes into the list. The order in the braces is the order in the file.
        for (Update_Operation* op : {&b1, &b1k, &b2k}) {
            op->WID_Data = WID_Data_Set;
            out.Operations.append(*op);
        }
    }
    // The module's steps go to a list of their own, so they don't mix with the two boards' steps
    // above.
    ESP32_Section(in, p, out);
}

void Single_Steps(const Ethernet_Update_Input& in, const Updater_Product& p, Ethernet_Update_Params& out)
{
    if (p.Protection == Protection_Rule::Fixed) {
        // Takes the codes up to the first null entry, whatever the BACnet type: A, B, null gives A
        // and B. The size is tested first, so a full array ends the loop without reading past it.
        for (int i = 0; i < int(p.Codes.size()) && p.Codes[size_t(i)]; ++i)
            out.Protections.append(Code(p, i));
    } else {
        // A single code, that of the chosen BACnet variant.
        out.Protections = {Code_Pair{Code(p, 0), Code(p, 1)}.Chosen(in.BACnet_Type)};
    }
    if (in.Steps.Firmware)
        out.Operations.append(Firmware_Step(in, QString::fromLatin1(p.Main_Firmware), QStringLiteral("0x8000")));
    if (in.Steps.Configuration) {
        Update_Operation op =
            Configuration_Step(in, QStringLiteral("bank1.bin"), QString::fromLatin1(p.Bank1_Start), One);
        // The product decides whether internal data is written; WID_Data is filled in either way.
        op.Write_Internal_Data = Flag(p.Write_Internal_Data);
        op.WID_Data = WID_Data_Set;
        out.Operations.append(op);
    }
}

// Converter type of the device list (0..4), the first when the list says nothing usable.
std::optional<int> Converter_Index(const QString& device_list, QString* error)
{
    const Xml_Load load = Load_Xml_File(device_list);
    // Only a damaged list stops the work; a missing one is not treated as an error.
    if (load.Result == Xml_Load::Damaged) {
        if (error)
            *error = QStringLiteral("The device list could not be read: %1").arg(load.Error);
        return std::nullopt;
    }
    const int index = Key_Int(Child(load.Root, QStringLiteral("Type_Converter")), QStringLiteral("Index"), 0);
    // The result picks an entry of Codes in Template_Steps, so an index such as 7 or -1 becomes 0.
    return index >= 0 && index <= 4 ? index : 0;
}

// The converter's BACnet/IP address from ParGen.xml, the dialog's address without the file.
std::optional<QString> BACnet_IP_Address(const Ethernet_Update_Input& in, QString* error)
{
    const Xml_Load load = Load_Xml_File(in.File_ParGen);
    if (load.Result == Xml_Load::Missing)
        return in.Device_Address;
    // A damaged file is an error and does not fall back to the dialog's address, as a missing one
    // does.
    if (load.Result == Xml_Load::Damaged) {
        if (error)
            *error = QStringLiteral("The communication parameters could not be read: %1").arg(load.Error);
        return std::nullopt;
    }
    // Each octet has its own fallback: a file with 10, 1 and 9 but no third octet gives 10.1.0.9.
    const int fallback[4] = {192, 168, 0, 5};
    QStringList octets;
    for (int i = 0; i < 4; ++i)
        octets.append(QString::number(Key_Int(
            load.Root, Formats::ParGen::Octet_Key(Formats::ParGen::BACnet, Formats::ParGen::Address_Kind::IP, i + 1),
            fallback[i])));
    return octets.join(QLatin1Char('.'));
}

Outcome Template_Steps(const Ethernet_Update_Input& in, const Updater_Product& p, Ethernet_Update_Params& out)
{
    QString error;
    // Only this product has a bank4 image, and with it one more configuration step.
    const bool with_bank4 = p.Product_Type == PT_BACnetIP_Slave_MBus_Master;
    if (p.Protection == Protection_Rule::One_Empty) {
        // A list with one empty code, not an empty list, so the file gets one Protection element
        // without text. The device list isn't read in this case.
        out.Protections = {QString()};
    } else {
        const std::optional<int> index = Converter_Index(in.File_Device_List, &error);
        if (!index)
            return Outcome::Error(error);
        out.Protections = {Code(p, *index)};
    }
    // Fetched before any operation is appended, and only when a bank4 step will need it, so a
    // damaged parameter file doesn't stop an update of firmware alone.
    std::optional<QString> bank4_address;
    if (with_bank4 && in.Steps.Configuration) {
        bank4_address = BACnet_IP_Address(in, &error);
        if (!bank4_address)
            return Outcome::Error(error);
    }
    if (in.Steps.Firmware) {
        Update_Operation op = Firmware_Step(in, QString::fromLatin1(p.Main_Firmware), QStringLiteral("0x8000"));
        // This layout keeps the CSS at the address that Configuration_Step also uses, in place of
        // 0x78100.
        op.Address_CSS = QStringLiteral("0x50100");
        out.Operations.append(op);
    }
    if (in.Steps.Configuration) {
        // Without bank4 this is the last step and gets "1". With bank4 it gets "0", as the next
        // step asks for the application itself through GoToApp_Before.
        out.Operations.append(
            Configuration_Step(in, QStringLiteral("bank3.bin"), QStringLiteral("0x50800"), Flag(!with_bank4)));
        if (with_bank4) {
            // The bank4 image goes to the running application, not to the boot loader.
            Update_Operation op = Configuration_Step(in, QStringLiteral("bank4.bin"), QStringLiteral("0x400"), Zero);
            op.GoToApp_Before = One;
            // Filled above under the same two conditions, so it holds a value here.
            op.IP_Address = *bank4_address;
            // The same port that Save_Ethernet_Update writes as Application_Port. With Port_Sec
            // reset, the step has no Ope_Port_Sec element.
            op.Port = QStringLiteral("10000");
            op.Port_Sec.reset();
            op.Memory_Type = QStringLiteral("2");
            out.Operations.append(op);
        }
    }
    return Outcome::Done();
}

// 1: the base board (code A) and the new board (codes B1 and B2).
void Board_105_Steps(const Ethernet_Update_Input& in, const Updater_Product& p, Ethernet_Update_Params& out)
{
    const QString a = Code(p, 0);
    const QString b = Code(p, 1) + QStringLiteral(", ") + Code(p, 2);
    // All three codes are listed; the BACnet type plays no part in this layout.
    out.Protections = {a, Code(p, 1), Code(p, 2)};
    if (in.Steps.Firmware) {
        Update_Operation base = Firmware_Step(in, QString::fromLatin1(p.Main_Firmware), QStringLiteral("0x8000"));
        base.Protection_Enabled = a;
        out.Operations.append(base);
        Update_Operation fresh = Firmware_Step(in, QString::fromLatin1(p.New_Board_Firmware), QStringLiteral("0x8000"));
        fresh.Protection_Enabled = b;
        // The new board's firmware step differs from the base board's here, which keeps 0x78200;
        // the configuration steps below use 0x78300 for both boards.
        fresh.WID_Address = QStringLiteral("0x78300");
        out.Operations.append(fresh);
    }
    if (in.Steps.Configuration) {
        // bank1 and bank2 belong to the base board, which goes to its application only after
        // bank2. bank3 is the new board's single bank, so it gets "1" at once.
        for (const auto& [bank, start, after, codes] :
             {std::tuple{"bank1.bin", "0x50000", Zero, a}, std::tuple{"bank2.bin", "0x60000", One, a},
              std::tuple{"bank3.bin", "0x4F800", One, b}}) {
            Update_Operation op = Configuration_Step(in, QString::fromLatin1(bank), QString::fromLatin1(start), after);
            op.Protection_Enabled = codes;
            op.WID_Address = QStringLiteral("0x78300");
            out.Operations.append(op);
        }
    }
    ESP32_Section(in, p, out);
}

void Write_Operations(Xml_Writer& w, const QList<Update_Operation>& ops)
{
    // The element is written even for an empty list.
    w.Start(QStringLiteral("Operations"));
    for (const Update_Operation& op : ops) {
        w.Start(QStringLiteral("Operation"));
        w.Text_Element(QStringLiteral("Ope_Protection_Enabled"), op.Protection_Enabled);
        // This element and Ope_Erase_Memory are "0" for every operation; no layout can change
        // them.
        w.Text_Element(QStringLiteral("Ope_GoToBoot_Before"), Zero);
        w.Text_Element(QStringLiteral("Ope_GoToApp_Before"), op.GoToApp_Before);
        w.Text_Element(QStringLiteral("Ope_IP_Address"), op.IP_Address);
        w.Text_Element(QStringLiteral("Ope_Port"), op.Port);
        // An unset second port leaves the element out instead of writing it empty.
        if (op.Port_Sec)
            w.Text_Element(QStringLiteral("Ope_Port_Sec"), *op.Port_Sec);
        w.Text_Element(QStringLiteral("Ope_Erase_Memory"), Zero);
        w.Text_Element(QStringLiteral("Ope_FileName"), op.File_Name);
        w.Text_Element(QStringLiteral("Ope_Start_Address"), op.Start_Address);
        w.Text_Element(QStringLiteral("Ope_Memory_Type"), op.Memory_Type);
        w.Text_Element(QStringLiteral("Ope_Bank_Type"), op.Bank_Type);
        w.Text_Element(QStringLiteral("Ope_Read_Back"), op.Read_Back);
        w.Text_Element(QStringLiteral("Ope_Write_CSS"), op.Write_CSS);
        w.Text_Element(QStringLiteral("Ope_Address_CSS"), op.Address_CSS);
        w.Text_Element(QStringLiteral("Ope_Command_CSS"), op.Command_CSS);
        if (op.Has_WID) {
            w.Text_Element(QStringLiteral("Ope_Write_Internal_Data"), op.Write_Internal_Data);
            w.Text_Element(QStringLiteral("Ope_WID_Address"), op.WID_Address);
            w.Text_Element(QStringLiteral("Ope_WID_Command"), op.WID_Command);
            w.Text_Element(QStringLiteral("Ope_WID_Data"), op.WID_Data);
        }
        w.Text_Element(QStringLiteral("Ope_GoToApp_After"), op.GoToApp_After);
        w.End();
    }
    w.End();
}
}  // namespace

std::optional<Ethernet_Update_Params> Compile_XML_Parameter(const Ethernet_Update_Input& in, QString* error)
{
    // Null for a product the updater doesn't know, so each later use of p tests it or runs only
    // for a known layout.
    const Updater_Product* p = Find_Updater_Product(in.Product_Type);
    const int type = in.Product_Type;

    Ethernet_Update_Params out;
    out.Title = Title(p);
    out.IP_Address_Dev = in.Device_Address;
    const bool board_105 = type == PT_MBus_BACnet;
    // PT_MBus_BACnet has 2007 as its only boot port; the others use 2008, with 2007 as the second
    // one.
    out.Boot_Port = board_105 ? QStringLiteral("2007") : QStringLiteral("2008");
    if (!board_105)
        out.Boot_Port_Sec = QStringLiteral("2007");
    const bool template_memory = p && p->Layout == Step_Layout::Template;
    out.Address_Protection = template_memory ? QStringLiteral("0x50000") : QStringLiteral("0x78000");
    // Chosen by product type, not by layout; for other types the element is left out of the file.
    if (type == PT_BACnet_Modbus_Master || type == PT_BACnet_ModbusTCP_Master)
        out.Address_Protection_Sec = QStringLiteral("0x07800");

    // An unknown product is handled like the layout None: the result has a title, ports and
    // addresses but no operations, and it is not an error.
    switch (p ? p->Layout : Step_Layout::None) {
    case Step_Layout::None:
        break;
    case Step_Layout::Classic_ESP32:
        Classic_ESP32_Steps(in, *p, out);
        break;
    case Step_Layout::Single:
        Single_Steps(in, *p, out);
        break;
    case Step_Layout::Template:
        // On failure the partly filled result is dropped; the error text is passed on only if the
        // caller gave a place for it.
        if (const Outcome steps = Template_Steps(in, *p, out); !steps.Ok()) {
            if (error)
                *error = steps.Text;
            return std::nullopt;
        }
        break;
    case Step_Layout::Board_105:
        Board_105_Steps(in, *p, out);
        break;
    }
    return out;
}

Outcome Save_Ethernet_Update(const Ethernet_Update_Params& p, const QString& path)
{
    // The elements are written in the order of the calls below, so moving a call changes the
    // file's layout.
    Xml_Writer w(path, QStringLiteral("Ethernet_Update"), Xml_Writer::No_Version_Comment);
    w.Text_Element(QStringLiteral("Version"), QStringLiteral("1000"));
    w.Text_Element(QStringLiteral("Title"), p.Title);
    w.Text_Element(QStringLiteral("IP_Address_Dev"), p.IP_Address_Dev);
    w.Text_Element(QStringLiteral("Application_Port"), QStringLiteral("10000"));
    w.Text_Element(QStringLiteral("Boot_Port"), p.Boot_Port);
    // Optional values that aren't set leave no element behind.
    if (p.Boot_Port_Sec)
        w.Text_Element(QStringLiteral("Boot_Port_Sec"), *p.Boot_Port_Sec);
    w.Text_Element(QStringLiteral("Address_Protection"), p.Address_Protection);
    if (p.Address_Protection_Sec)
        w.Text_Element(QStringLiteral("Address_Protection_Sec"), *p.Address_Protection_Sec);
    w.Start(QStringLiteral("Protections"));
    for (const QString& code : p.Protections)
        w.Text_Element(QStringLiteral("Protection"), code);
    w.End();
    Write_Operations(w, p.Operations);
    if (p.Has_ESP32) {
        w.Start(QStringLiteral("ESP32"));
        // The module's own protection address, apart from the one for the main list above.
        w.Text_Element(QStringLiteral("Address_Protection"), QStringLiteral("0x7800"));
        Write_Operations(w, p.ESP32_Operations);
        w.End();
    }
    // The outcome of the whole save is that of Commit, so a caller must check it before using the
    // file.
    return w.Commit();
}
