/*
 * Writes the GSD text that describes the PROFIBUS DP slave to an engineering tool. Read_GSD_Sizes
 * takes the two byte counts from ParGen.xml and refuses sizes out of range; GSD_Text turns them,
 * with the maker's settings, into text, and Write_GSD_File saves it. GSD_Text does not check the
 * sizes again, so they should come from a successful Read_GSD_Sizes. Directions are named from
 * opposite ends: what the converter sends (NB_OUT) is input in the file, and what it receives
 * (NB_IN) is output.
 */
#include "exports/PROFIBUS_GSD.h"

#include "exports/BACnet_Objects.h"
#include "formats/ParGen.h"
#include "shell/Lang_Texts.h"
#include "shell/Text_Ids.h"

namespace P = Formats::ParGen;

namespace {
// Pads to 84 characters and puts the closing '*' in column 85, the width of the empty and ruled
// rows in GSD_Text. Longer text is not cut; it pushes the border out.
QString Box_Line(const QString& text) { return (QLatin1String(";* ") + text).leftJustified(84, ' ') + '*'; }

// The width counts the characters after the leading semicolon, so the three rows are width + 1
// long unless the title is longer. A blank row follows.
void Section_Head(Export_Text& t, const QString& title, int width)
{
    const QString separator = ';' + QString(width, '=');
    t.Line(separator);
    t.Line((QLatin1String(";==== ") + title + ' ').leftJustified(width + 1, '='));
    t.Line(separator);
    t.Line();
}

void Lines(Export_Text& t, std::initializer_list<const char*> lines)
{
    for (const char* l : lines)
        t.Line(QString::fromLatin1(l));
}

// Upper-case hexadecimal of at least digits digits.
QString Hex(int value, int digits) { return QString::number(value, 16).toUpper().rightJustified(digits, '0'); }

// Rounds up to whole 64-byte modules: 64 bytes give 1, 65 give 2, and 244 give (244 + 63) / 64 =
// 4. Zero or less gives none.
int Modules(int bytes) { return bytes > 0 ? (bytes + 63) / 64 : 0; }

// Module lines for one direction, numbered on from first.
void Module_Lines(Export_Text& t, const char* kind, const char* code, int bytes, int first)
{
    const int count = Modules(bytes);
    for (int m = 0; m < count; ++m) {
        const int number = first + m;
        // Modules before the last are full and the last takes the rest: 150 bytes are cut into 64,
        // 64 and 150 - 128 = 22.
        const int length = m + 1 < count ? 64 : bytes - 64 * m;
        // The length is written minus one, so 64 bytes become 0x3F and 22 become 0x15. The
        // module's number closes the row.
        t.Line(QStringLiteral("Module=\"%1  (PORT%2)    \" %3,0x%4,0x00,0x%5")
                   .arg(QLatin1String(kind), QString::number(number), QLatin1String(code), Hex(length - 1, 2),
                        Hex(number, 2)));
        // The Slot lines of GSD_Text refer to a module by this number, so it must stay unique
        // across both directions.
        t.Line(QString::number(number));
        t.Line(QStringLiteral("EndModule"));
    }
}
}  // namespace

// Two failures are kept apart: an error from the load is passed on unchanged, while a load that
// returns Ok but leaves no usable document gives the missing-parameters message. After a range
// error sizes still holds the refused values, so use it only when the result is Ok.
Export_Result Read_GSD_Sizes(const Project& project, GSD_Sizes& sizes)
{
    sizes = {};
    Xml_Load pargen;
    if (Export_Result r = Load_Export_ParGen(project, pargen); !r.Ok())
        return r;
    if (!pargen.Ok())
        return Export_Error(Lang_Text(Txt::GSD_No_Parameters_Error));
    sizes.NB_IN = Key_Int(pargen.Root, P::PROFIBUS_SLAVE_NB_IN, 0);
    sizes.NB_OUT = Key_Int(pargen.Root, P::PROFIBUS_SLAVE_NB_OUT, 0);
    const QString& file = project.File(Project_File::ParGen);
    // NB_IN is tested first, so it is the key named when both are wrong. The limits 0 and 244
    // themselves pass.
    for (const auto& [key, value] :
         {std::pair{P::PROFIBUS_SLAVE_NB_IN, sizes.NB_IN}, std::pair{P::PROFIBUS_SLAVE_NB_OUT, sizes.NB_OUT}})
        if (value < 0 || value > GSD_Max_Bytes_Per_Direction)
            return Export_Error(QStringLiteral("%1 of %2 is %3: a PROFIBUS DP slave exchanges 0 to %4 bytes each "
                                               "way. No GSD file was written.")
                                    .arg(QLatin1String(key), file)
                                    .arg(value)
                                    .arg(GSD_Max_Bytes_Per_Direction));
    // Both counts lie within 0 to 244 by now, so adding them cannot overflow.
    if (sizes.NB_IN + sizes.NB_OUT > GSD_Max_Bytes)
        return Export_Error(
            QStringLiteral("%1 and %2 of %3 add up to %4: a PROFIBUS DP slave exchanges at most %5 "
                           "bytes. No GSD file was written.")
                .arg(QLatin1String(P::PROFIBUS_SLAVE_NB_IN), QLatin1String(P::PROFIBUS_SLAVE_NB_OUT), file)
                .arg(sizes.NB_IN + sizes.NB_OUT)
                .arg(GSD_Max_Bytes));
    return {};
}

QString With_GSD_Extension(const QString& chosen)
{
    // Only the first match counts: "plant.GSD" is kept because 5 + 4 is its length 9, while
    // "a.gsd.gsd" gets a further ending because its first match ends at 5 of 9 characters.
    const qsizetype at = chosen.toLower().indexOf(QLatin1String(".gsd"));
    if (at >= 0 && at + 4 == chosen.size())
        return chosen;
    return chosen + QLatin1String(".gsd");
}

Export_Text GSD_Text(const GSD_Sizes& sizes, const Export_Settings& s)
{
    Export_Text t;
    const QString empty_box = ";*" + QString(82, ' ') + '*';
    const QString rule = ";* " + QString(80, '=') + " *";
    t.Line(QStringLiteral(";"));
    t.Line(QStringLiteral(";********************** BACnet / PROFIBUS Slave - Converter *************************"));
    t.Line(rule);
    t.Line(empty_box);
    const QString indent(10, ' ');
    for (int i = 0; i < 7; ++i) {
        // The box has seven identity rows whatever the list's length: missing entries leave blank
        // rows, and an eighth entry would not be written.
        const QString part = i < s.Maker_Identity.size() ? s.Maker_Identity[i] : QString();
        t.Line(Box_Line((i == 0 ? QStringLiteral("Vendor:   ") : indent) + part));
    }
    t.Line(empty_box);
    t.Line(rule);
    t.Line(empty_box);
    t.Line(Box_Line(QStringLiteral("Function:       BACnet / PROFIBUS Slave - Converter")));
    t.Line(empty_box);
    t.Line(empty_box);
    t.Line(Box_Line(QStringLiteral("Order Number : GW94216-A1")));
    t.Line(empty_box);
    t.Line(empty_box);
    t.Line(';' + QString(84, '*'));
    t.Line();
    t.Line();
    t.Line(QStringLiteral("#Profibus_DP"));
    t.Line();
    t.Line();

    // The Prm_Text_Ref entries of the next section point at these PrmText numbers, so change the
    // two lists together.
    Section_Head(t, QStringLiteral("Prm-Text-Def-List"), 84);
    Lines(t, {"PrmText=1", "Text(0)=\"disable\"", "Text(1)=\"enable\"", "EndPrmText", "", "PrmText  = 2",
              "Text(0)  = \"clock up\"", "Text(1)  = \"clock down\"", "EndPrmText", "", "PrmText  = 3",
              "Text(1)  = \"10\"", "Text(2)  = \"20\"", "Text(3)  = \"30\"", "Text(4)  = \"40\"", "Text(5)  = \"50\"",
              "EndPrmText", "", ""});

    Section_Head(t, QStringLiteral("Ext-User-Prm-Data-Def-List"), 85);
    Lines(t, {"ExtUserPrmData=1 \"[SlotNumber]\"",
              "Unsigned8 0 0-32",
              "EndExtUserPrmData",
              "",
              "ExtUserPrmData=2 \"Diagnostic Alarm\"",
              "Bit(0) 0 0-1",
              "Prm_Text_Ref=1",
              "EndExtUserPrmData",
              "",
              "ExtUserPrmData=3 \"Process Alarm\"",
              "Bit(1) 0 0-1",
              "Prm_Text_Ref=1",
              "EndExtUserPrmData",
              "",
              "ExtUserPrmData=4 \"Counter mode\"",
              "Unsigned8 0 0-1",
              "Prm_Text_Ref=2",
              "EndExtUserPrmData",
              "",
              "ExtUserPrmData=5 \"Counter timebase (ms)\"",
              "Unsigned8 1 1-5",
              "Prm_Text_Ref=3",
              "EndExtUserPrmData",
              "",
              "ExtUserPrmData=6 \"Counter high-limit\"",
              "Unsigned16 65535 0-65535",
              "EndExtUserPrmData",
              "",
              "ExtUserPrmData=7 \"Counter low-limit\"",
              "Unsigned16 0 0-65535",
              "EndExtUserPrmData",
              "",
              ""});

    Section_Head(t, QStringLiteral("General DP Keywords"), 85);
    t.Line(QStringLiteral("GSD_Revision = 5"));
    t.Line(QStringLiteral("Vendor_Name = \"%1\"").arg(s.Maker_Web_Domain));
    Lines(t, {"Model_Name = \"GW94216\"", "Revision = \"1.00\""});
    // Padded to four digits, so 0x5A is written as 0x005A.
    t.Line(QStringLiteral("Ident_Number = 0x%1").arg(Hex(s.GSD_Ident_Number, 4)));
    Lines(t, {"Protocol_Ident = 0", "Station_Type = 0", "FMS_supp = 0", "Hardware_Release = \"V1.00\"",
              "Software_Release = \"V1.00\"", "Redundancy = 0", "Repeater_Ctrl_Sig = 2", "24V_Pins = 0", "", ""});

    Section_Head(t, QStringLiteral("Supported baudrates"), 78);
    Lines(t, {"9.6_supp = 1",
              "19.2_supp = 1",
              "45.45_supp = 1",
              "93.75_supp = 1",
              "187.5_supp = 1",
              "500_supp = 1",
              "1.5M_supp = 1",
              "3M_supp = 1",
              "6M_supp = 1",
              "12M_supp = 1",
              "",
              "MaxTsdr_9.6=15",
              "MaxTsdr_19.2=15",
              "MaxTsdr_45.45=15",
              "MaxTsdr_93.75=15",
              "MaxTsdr_187.5=15",
              "MaxTsdr_500=15",
              "MaxTsdr_1.5M=20",
              "MaxTsdr_3M=35",
              "MaxTsdr_6M=50",
              "MaxTsdr_12M=95",
              "",
              ""});

    // The directions swap here. With NB_OUT 100 and NB_IN 70, inputs is 2 and outputs is 2.
    const int inputs = Modules(sizes.NB_OUT);
    const int outputs = Modules(sizes.NB_IN);
    Section_Head(t, QStringLiteral("Slave specific values"), 78);
    t.Line(QStringLiteral("OrderNumber=\"GW94216\""));
    t.Line(QStringLiteral("Slave_Family = 9@%1@GW94216").arg(s.Maker_Web_Domain));
    t.Line(QStringLiteral("Implementation_Type = \"VPC3+\""));
    t.Line(QStringLiteral("Info_Text=\"%1: BACnet / PROFIBUS Slave - Converter\"").arg(s.Maker_Web_Domain));
    Lines(t, {"Bitmap_Device = \"DPV0_1N\"", "Bitmap_SF=\"DPV0_1S\"", "", "Freeze_Mode_supp=1", "Sync_Mode_supp=1",
              "Fail_Safe=1", "Auto_Baud_supp=1", "Set_Slave_Add_supp=0", "", "Min_Slave_Intervall=6", "",
              "Modular_Station=1"});
    // Has to equal the number of Module and Slot entries written below: 4 in the example.
    t.Line(QStringLiteral("Max_Module=%1").arg(inputs + outputs));
    t.Line(QStringLiteral("Modul_Offset=1"));
    // These lengths are the exact byte counts, not rounded up to modules: 100, 70 and 170 in the
    // example.
    t.Line(QStringLiteral("Max_Input_Len=%1").arg(sizes.NB_OUT));
    t.Line(QStringLiteral("Max_Output_Len=%1").arg(sizes.NB_IN));
    t.Line(QStringLiteral("Max_Data_Len=%1").arg(sizes.NB_OUT + sizes.NB_IN));
    Lines(t, {"Max_Diag_Data_Len=15", "", "WD_Base_1ms_supp = 1", "Publisher_supp = 1", ""});

    Section_Head(t, QStringLiteral("User-Prm-Data"), 78);
    Lines(t, {"Max_User_Prm_Data_Len = 12", "Ext_User_Prm_Data_Const(0)= 0x00,0x00,0x00", ""});

    Section_Head(t, QStringLiteral("Modulstatus"), 78);
    Lines(t, {"Unit_Diag_Area = 24 - 25", "Value(1)= \"Slot 1: Module error\"", "Value(2)= \"Slot 1: Wrong module\"",
              "Value(3)= \"Slot 1: No module\"", "Unit_Diag_Area_End", "Unit_Diag_Area = 26 - 27",
              "Value(1)= \"Slot 2: Module error\"", "Value(2)= \"Slot 2: Wrong module\"",
              "Value(3)= \"Slot 2: No module\"", "Unit_Diag_Area_End", "", ""});

    Section_Head(t, QStringLiteral("Module-Definition-List"), 78);
    Module_Lines(t, "DI", "0x42", sizes.NB_OUT, 1);
    // Outputs are numbered on after the inputs. In the example DI has modules 1 and 2 (64 and 36
    // bytes) and DO has 3 and 4 (64 and 6 bytes).
    Module_Lines(t, "DO", "0x82", sizes.NB_IN, inputs + 1);
    Lines(t, {"", "", "", "SlotDefinition"});
    // One arg fills all four %1 places, so slot 3 has module 3 both as its default and as the only
    // module it allows. With no bytes either way the list is empty.
    for (int slot = 1; slot <= inputs + outputs; ++slot)
        t.Line(QStringLiteral("Slot(%1) = \"Slot %1\" %1 %1").arg(slot));
    Lines(t, {"EndSlotDefinition", "", "", "", ""});
    return t;
}

// The path is passed on as given; a caller that wants the .gsd ending applies With_GSD_Extension
// first.
Export_Result Write_GSD_File(const QString& file, const GSD_Sizes& sizes, const Export_Settings& settings)
{
    return Save_Export_Text(file, GSD_Text(sizes, settings));
}
