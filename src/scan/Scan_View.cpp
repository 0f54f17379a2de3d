/*
 * Turns scan reports, decoded meters and records into the text the dialog shows, and turns typed
 * option text back into checked values. The functions keep no state between calls;
 * Converter_Address alone reads a file. Checkers of typed text report a refusal through an empty
 * optional, a text number or an Outcome, while a few fall back to a default instead.
 * Check_Key_Text and Check_Start_Rows are meant to run before Key_Bytes_Of and Start_Row_Value,
 * which convert without reporting errors.
 */
#include "scan/Scan_View.h"

#include "scan/Scan_Params.h"
#include "scan/Slave_MBus.h"
#include "shell/Lang_Texts.h"
#include "shell/Parse_Int.h"
#include "shell/Text_Ids.h"
#include "shell/Xml_Read.h"

#include <QLocale>

namespace {
// Pads with zeros to at least the given digits and never cuts a longer number: Hex(10, 2) is "0A",
// Hex(300, 2) is "12C".
QString Hex(uint32_t v, int digits) { return QStringLiteral("%1").arg(v, digits, 16, QLatin1Char('0')).toUpper(); }

// Unit, storage number and tariff in short form: unit 0, storage 1, tariff 2 reads "(U0S1T2)".
QString Ust(const TVariable_MBus& r)
{
    return QStringLiteral("(U%1S%2T%3)").arg(r.device).arg(r.storage_number).arg(r.tarif);
}

// Decimal first, then hexadecimal: 26 reads "26 (1A)".
QString Number_And_Hex(uint8_t v) { return QStringLiteral("%1 (%2)").arg(v).arg(Hex(v, 2)); }
}  // namespace

// A Scan_Kind other than 1 is treated as a secondary scan.
QString Progress_Line(int Kind, uint32_t Address, int Found, int Scan_Kind)
{
    switch (Kind) {
    case 1:
        return Scan_Kind != 1 ? Lang_Text(Txt::Scan_Secondary_Start) : QString();
    case 2:
        // The tab parts the two columns, and stays even when the second is empty because the meter
        // answered.
        if (Scan_Kind == 1)
            return QStringLiteral("ID = %1\t%2")
                .arg(Address)
                .arg(Found == 0 ? QStringLiteral("[NOT FOUND]") : QString());
        // The number holds BCD digits, so printing it in hexadecimal gives back the printed
        // digits: 0x12345678 reads "12345678".
        return QStringLiteral("ID = ") + Hex(Address, 8);
    case 3:
        return Scan_Kind != 1 ? Lang_Text(Txt::Scan_Secondary_Finish) : QString();
    default:
        return {};
    }
}

// Recognises the line by the marker Progress_Line writes, so the two literals must change
// together.
bool Is_Not_Found_Line(const QString& line) { return line.contains(QStringLiteral("[NOT FOUND]")); }

QString Wired_Meter_Text(const TSlave_MBus& m)
{
    return QStringLiteral("Primary Address = %1 - Secondary Address = %2 - Manufacturer = %3(%4) - Version = %5 - "
                          "Type = %6")
        .arg(m.Primary_Addresss)
        .arg(m.Secondary_Addresss, m.descManufacture)
        .arg(m.Manufacture)
        .arg(m.Version)
        .arg(m.Medium);
}

QString Wireless_Meter_Text(const Wireless_Meter_Info& m)
{
    return QStringLiteral("Manufacturer = %1 - Address = %2 - Version = %3 - Device Type = %4 - %5")
        .arg(m.ALA_Manu_str, Hex(m.ALA_Address, 8))
        .arg(m.ALA_Version)
        .arg(m.ALA_DeviceType)
        .arg(m.Cripted ? QStringLiteral("CRIPTED!!") : QString());
}

// The three texts are filled in by a single arg call, so a percent sign followed by a digit inside
// a value is not taken for a placeholder.
QString Record_Text(const TVariable_MBus& r)
{
    return QStringLiteral("Value = %1 - Type = %2 %3").arg(r.ValueStr(), r.Desc_Type_Data(), Ust(r));
}

QString Wireless_Record_Text(const TVariable_MBus& r)
{
    return r.Real_Wireless_Var ? Record_Text(r) : QStringLiteral("Idle Filler");
}

// The case numbers fix the order of the lines. A new case also needs a higher Record_Detail_Lines,
// or Record_Details stops before reaching it.
QString Record_Detail(const TVariable_MBus& r, int detail)
{
    switch (detail) {
    case 0:
        return QStringLiteral("Storage Number = %1").arg(r.storage_number);
    case 1:
        return QStringLiteral("Tariff = %1").arg(r.tarif);
    case 2:
        return QStringLiteral("Unit = %1").arg(r.device);
    case 3:
        return QStringLiteral("Data Field = ") + r.DataFieldStr();
    case 4:
        return QStringLiteral("Function Field = ") + r.FunctionFieldStr();
    case 5:
        return QStringLiteral("Type = ") + r.Desc_Type_Data();
    case 6:
        return QStringLiteral("Value = ") + r.ValueStr();
    case 7:
        return QStringLiteral("DIF = ") + r.DIF();
    case 8:
        return QStringLiteral("VIF = $") + Hex(r.VIF, 2);
    case 9:
        return QStringLiteral("DIFE = ") + r.DIFE();
    case 10:
        return QStringLiteral("VIFE = ") + r.VIFE();
    case 11:
        return QStringLiteral("DATA = $") + r.totdati();
    default:
        return {};
    }
}

QStringList Record_Details(const TVariable_MBus& r)
{
    QStringList details;
    details.reserve(Record_Detail_Lines);
    for (int d = 0; d < Record_Detail_Lines; ++d)
        details << Record_Detail(r, d);
    return details;
}

// The cells must keep the order of Wireless_Grid_Headers, whose first and last columns, "N" and
// "Cripted", have no cell here and are held as Row and Cripted.
wMBus_Grid_Row Grid_Row_Of(int row, const Wireless_Meter_Info& m)
{
    wMBus_Grid_Row g;
    g.Row = row;
    g.Cripted = m.Cripted;
    g.Cells = {
        QLocale().toString(m.DateTime, QLocale::ShortFormat),
        QStringLiteral("0x") + Hex(m.Message_Type, 2),
        QStringLiteral("%1(%2)").arg(m.LLA_Manu_str, Hex(m.LLA_Manufacturer, 4)),
        Hex(m.LLA_Address, 8),
        Number_And_Hex(m.LLA_Version),
        Number_And_Hex(m.LLA_DeviceType),
        QStringLiteral("%1(%2)").arg(m.ALA_Manu_str, Hex(m.ALA_Manufacturer, 4)),
        Hex(m.ALA_Address, 8),
        Number_And_Hex(m.ALA_Version),
        Number_And_Hex(m.ALA_DeviceType),
        QString::number(m.RSSI),
    };
    return g;
}

QStringList Wireless_Grid_Headers()
{
    return {"N",
            "Date Time",
            "Message Type",
            "Manufacturer (LLA)",
            "Address (LLA)",
            "Version (LLA)",
            "Device Type (LLA)",
            "Manufacturer (ALA)",
            "Address (ALA)",
            "Version (ALA)",
            "Device Type (ALA)",
            "RSSI",
            "Cripted"};
}

// Two different kinds of "no byte": -1 is a valid choice of none, an empty optional is a refusal.
// Without reset the text is not even parsed, so a bad entry there does no harm.
std::optional<int> Reset_Byte_Of(bool reset, const QString& text)
{
    if (!reset || text.isEmpty())
        return -1;
    const std::optional<int> v = Parse_Int(text);
    if (!v || *v < 0 || *v > 255)
        return std::nullopt;
    return v;
}

std::optional<int> Cut_After_Of(const QString& text)
{
    // Parsed in 64 bits so that a number too big for int, such as 3000000000, is still seen as a
    // number and refused instead of becoming 3.
    const std::optional<int64_t> v = Parse_Int64(text);
    if (!v)
        return 3;
    if (*v < 0 || *v > Cut_After_Most)
        return std::nullopt;
    return int(*v);
}

QString Cut_After_Range_Text()
{
    // One arg call fills both places of %1.
    return QStringLiteral("\"Cut After\" must be between 0 and %1: a meter is read for at most %1 telegrams.")
        .arg(Cut_After_Most);
}
int Baud_Of(const QString& text) { return Parse_Int_Or(text, 2400); }

int wMBus_Mode_Code(int index)
{
    // Indexed by the position in the mode list, so the order here must follow the list's items.
    // Index 3 gives 17; an index outside the table, such as -1 for no selection, gives 1.
    constexpr int Codes[] = {1, 5, 15, 17, 11};  // S, T, N1, N2, C
    return index >= 0 && index < 5 ? Codes[index] : 1;
}

// The device code picks a key prefix, and the digits 1 to 4 complete it: code 6 reads BACnet_IP1
// to BACnet_IP4. If the file does not load, all four entries stay empty. A key that is present but
// blank gives an empty string, which differs from a missing entry.
std::array<std::optional<QString>, 4> Converter_Address(const QString& pargen, int XML_Code_Dev)
{
    std::array<std::optional<QString>, 4> address;
    QString prefix;
    switch (XML_Code_Dev) {
    case 6:
    case 12:  // the BACnet side of the wireless converter, as its Set Communication writes it
        prefix = QStringLiteral("BACnet_IP");
        break;
    case 15:
        prefix = QStringLiteral("Modbus_TCP_Slave_IP");
        break;
    case 11:
    case 17:
    case 20:
    case 22:
        prefix = QStringLiteral("PROFINET_IP");
        break;
    case 10:
    case 16:
    case 19:
        prefix = QStringLiteral("Eth_IP");
        break;
    case 18:
        prefix = QStringLiteral("Ethernet_IP");
        break;
    default:
        prefix = QStringLiteral("IP_");  // never in ParGen.xml: the fields keep their text
        break;
    }
    const Xml_Load load = Load_Xml_File(pargen);
    if (!load.Ok())
        return address;
    for (int i = 0; i < 4; ++i) {
        const QDomElement key = Child(load.Root, prefix + QString::number(i + 1));
        if (!key.isNull())
            address[std::size_t(i)] = key.text();
    }
    return address;
}

bool Asks_Start_Registers(int code)
{
    return code == 0 || code == 1 || code == 5 || code == 9 || code == 13 || code == 14;
}

// The two lists differ on purpose of use: code 6 is refused after a wired scan but offered after a
// wireless reception, while 15 is refused after both.
bool Node_Save_After_Wired(int code) { return !(code == 6 || code == 15 || code == 11 || code == 20 || code == 22); }
bool Node_Save_After_Wireless(int code) { return code != 15; }

// Length is tested first, so a short key with a wrong character reports its length. Lower-case a
// to f is refused as a character error.
int Check_Key_Text(const QString& key)
{
    if (key.size() != 32)
        return Txt::Key_Length_Error;
    for (QChar c : key)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')))
            return Txt::Key_Character_Error;
    return 0;
}

std::array<uint8_t, 16> Key_Bytes_Of(const QString& key)
{
    std::array<uint8_t, 16> bytes{};
    // The second condition needs a full pair of characters, so a shorter key leaves the remaining
    // bytes zero. "1A2B" starts the array with 0x1A, 0x2B.
    for (int i = 0; i < 16 && 2 * i + 1 < key.size(); ++i)
        bytes[std::size_t(i)] = uint8_t(key.mid(2 * i, 2).toUInt(nullptr, 16));
    return bytes;
}

std::optional<int> Start_Register_Of(const QString& text)
{
    const std::optional<int> v = Parse_Int(text);
    if (!v || *v < 1 || *v > 65535)
        return std::nullopt;
    return v;
}

// Stops at the first refused row and counts rows from 1 in the message. The upper limit here is
// 59999, lower than the 65535 of Start_Register_Of.
Outcome Check_Start_Rows(const QStringList& rows)
{
    for (int i = 0; i < rows.size(); ++i) {
        const QString row = Lang_Text(Txt::Start_Rows_Error_Row) + QString::number(i + 1);
        if (rows[i].isEmpty())
            return Outcome::Error(row + Lang_Text(Txt::Start_Rows_Empty_Error));
        const std::optional<int> v = Parse_Int(rows[i]);
        if (!v || *v < 1 || *v > 59999)
            return Outcome::Error(row + Lang_Text(Txt::Start_Rows_Range_Error));
    }
    return Outcome::Done();
}

// Does no range test; Check_Start_Rows covers that beforehand.
int32_t Start_Row_Value(const QString& text) { return Parse_Int(text).value_or(1); }
