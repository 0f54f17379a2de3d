/*
 * Produces the GSDML file, the XML description of the PROFINET device, for the BACnet and the
 * M-Bus product. The product type picks a fixed variant of names and texts, and Read_GSDML_Values
 * adds the data lengths and station name from ParGen.xml, with fallbacks. GSDML_Bytes renders
 * these and the maker's settings into finished bytes, which Write_GSDML_File saves. The name
 * helpers and GSDML_Frame_Warning stand apart: the write functions call none of them, so a caller
 * checks the user part, builds the file name and shows the warning itself.
 */
#include "exports/PROFINET_GSDML.h"

#include "exports/BACnet_Objects.h"
#include "formats/ParGen.h"
#include "shell/Product_Types.h"

#include <QStringList>

namespace P = Formats::ParGen;

namespace {
// The fixed strings in which the two products differ. Default_Station has to pass
// Check_Station_Name, because Read_GSDML_Values checks the name after falling back to it; a
// default that failed would block each export without a configured name.
struct GSDML_Variant {
    const char* Fixed_Part;
    const char* Product_Family;
    const char* Order_Number;
    const char* Default_Station;
    int Text_Column;  // 1 or 2 of the text table
};
// The default station names are written in the lower case a name of station needs.
constexpr GSDML_Variant BACnet_Variant{"GSDML-V2.31-Varnel-GW94219", "GW94219", "GW94219-A1", "dnslave", 1};
// Text column 2 makes GSDML_Bytes take the MBus text of an External_Text wherever there is one.
constexpr GSDML_Variant MBus_Variant{"GSDML-V2.31-Varnel-GW94236", "GW94236", "GW94236-B2", "dispvaltornex", 2};

// Any type other than PT_PROFINET_MBus_Master gets the BACnet variant, so a new PROFINET product
// needs its own case here, and also in Read_GSDML_Values and GSDML_Bytes, which test the same type
// for the output length and the device ID.
const GSDML_Variant& Variant_Of(int product_type)
{
    return product_type == PT_PROFINET_MBus_Master ? MBus_Variant : BACnet_Variant;
}

// One entry of the file's text list. Elements elsewhere in the XML refer to it through a TextId
// attribute equal to Id, so renaming an Id here means renaming it in the literals of GSDML_Bytes
// too.
struct External_Text {
    const char* Id;
    const char* BACnet;
    const char* MBus;  // nullptr: the same as BACnet
};
// Written out in this order. The last three entries get a different attribute order in
// GSDML_Bytes, which finds them by position, so an entry appended here changes which rows are
// written that way. Ids and texts enter the XML without escaping: a text that needs '&', '<' or a
// double quote must hold the entity itself. They are read as Latin-1, so keep other characters
// out.
constexpr External_Text External_Texts[] = {
    {"IDT_INFO_Device", "Varnel Gateways", nullptr},
    {"IDT_NAME_DAP1", "BACdev", "MBmaster"},
    {"IDT_INFO_DAP1", "Profinet BACNET Adapter", "Profinet MBUS master Adapter"},
    {"IDT_SUBSLOT_1", "Subslot 1", nullptr},
    {"IDT_SUBSLOT_Interface", "Interface", nullptr},
    {"IDT_SUBSLOT_Port1", "Port 1", nullptr},
    {"IDT_SUBSLOT_Port2", "Port 2", nullptr},
    {"IDT_RECORD_NAME_Head", "Parameters of head module", nullptr},
    {"IDT_REF_Power", "Percent power", nullptr},
    {"IDT_NAME_VS1", "Submodule V1", nullptr},
    {"IDT_INFO_VS1", "Description of submodule V1", nullptr},
    {"IDT_NAME_IS", "I", nullptr},
    {"IDT_NAME_PS1", "P1", nullptr},
    {"IDT_NAME_PS2", "P2", nullptr},
    {"IDT_NAME_M1", "Module", nullptr},
    {"IDT_INFO_M1", "device BACNET", "dispositivo MBUS"},
    {"IDT_NAME_FAP", "FAP for BACNET", "FAP for MBUS"},
    {"IDT_INFO_FAP", "Description of FAP for BACNET", "Description of FAP for MBUS"},
    {"IDT_RECORD_NAME_SlotCluster", "Parameters of the FAP", nullptr},
    {"IDT_REF_SlotClusterBegin", "Beginning of slot cluster", nullptr},
    {"IDT_NAME_M_PB1", "BACNET", "MBUS master "},
    {"IDT_INFO_M_PB1", "Description of BACNET", "Description of MBUS master"},
    {"IDT_NAME_S_PB1", "Module of a BACNET", "Module of a MBUS master"},
    {"IDT_INFO_S_PB1", "Description of module of a BACNET", "Description of module of a MBUS master"},
    {"IDT_PB_Input", "Digital input BACNET", "Digital input MBUS master"},
    {"IDT_PB_InputBit0", "Digital input bit BACNET", "Digital input bit MBUS master"},
    {"IDT_NAME_S1", "Submodule 1", nullptr},
    {"IDT_INFO_S1", "Description of submodule 1", nullptr},
    {"IDT_Input_1", "Input byte", nullptr},
    {"IDT_Output_1", "Output word", nullptr},
    {"IDT_CATEGORY_DI", "Digital Input", nullptr},
    {"IDT_INFO_DI", "Description of digital input", nullptr},
    {"IDT_CATEGORY_DO", "Digital output", nullptr},
    {"IDT_INFO_DO", "Description of digital output", nullptr},
    {"IDT_NAME_M1_IDT_REF_channel", "Canale x", nullptr},
    {"IDT_REF_reaction_to_cpu_stop", "Reaction to CPU STOP", nullptr},
    {"IDT_NAME_M1_Base_Parameters", "Base Parameters", nullptr},
    {"IDT_ASSIGN_do_set_substitude_values", "Output substitute value", nullptr},
    {"IDT_ASSIGN_do_values_will_hold", "Keep last value", nullptr},
    {"IDT_ASSIGN_do_continue_counting", "Continue operation", nullptr},
};

// Pads to at least four upper-case digits, so 0x2A gives "002A"; the caller adds the 0x.
QString Hex4(int value) { return QString::number(value, 16).toUpper().rightJustified(4, '0'); }
// Replaces '<', '>', '&' and the double quote, which is enough for attribute values in double
// quotes, the only place it is used here. A single quote stays as it is, so the result does not
// fit an attribute quoted that way.
QString Esc(const QString& text) { return text.toHtmlEscaped(); }
}  // namespace

// The start of the file name, up to and including the product family; GSDML_File_Name puts the
// user part and the date behind it.
QString GSDML_Fixed_Part(int product_type) { return QString::fromLatin1(Variant_Of(product_type).Fixed_Part); }

// The single quotes mark literal text in a Qt date format, so the result is a dash, eight digits
// for year, month and day, and ".xml". An invalid date gives an empty string, and the file name
// would then lose its extension as well.
QString GSDML_Date_Part(const QDate& day) { return day.toString(QStringLiteral("'-'yyyyMMdd'.xml'")); }

Outcome Check_GSDML_User_Part(const QString& user)
{
    // Blanks alone stand for no user part.
    if (user.trimmed().isEmpty())
        return Outcome::Done();
    // The dash comes first because it separates the fields of a GSDML file name, so one more would
    // shift the date to another field. The rest are characters that file systems refuse.
    const QString banned = QStringLiteral("-/\\:*?\"<>|");
    for (const QChar c : user)
        if (c.isSpace() || c.category() == QChar::Other_Control || banned.contains(c))
            return Outcome::Error(
                QStringLiteral("The user part of the file name may not hold '%1': a GSDML file is named "
                               "GSDML-V<version>-<vendor>-<family>-<date>.xml, so the part holds no blank and "
                               "no further '-', and no character a file name cannot hold (/ \\ : * ? \" < > |).")
                    .arg(c.isPrint() && !c.isSpace()
                             ? QString(c)
                             : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'))));
    return Outcome::Done();
}

// Returns an empty string when both directions fit, so a caller can test the result for emptiness.
// It only reports: neither the reading nor the writing of the file stops on it.
QString GSDML_Frame_Warning(const GSDML_Values& v)
{
    // The status bytes travel in the same frame as the data, so they are added to both directions
    // before comparing. A frame of exactly the maximum length still fits.
    const int in = v.Input_Len + GSDML_Status_Bytes;
    const int out = v.Output_Len + GSDML_Status_Bytes;
    if (in <= GSDML_Max_Frame_Length && out <= GSDML_Max_Frame_Length)
        return {};
    // The last number of the message is the same limit solved for the data alone: the maximum
    // frame less the status bytes. The arguments fill %1 to %7 in order, so a reworded text has to
    // keep their meaning.
    return QStringLiteral("The PROFINET frames would be longer than the GSDML file allows: %1 bytes of input data and "
                          "%2 bytes of output data, with their %3 status bytes each, make frames of %4 and %5 bytes, "
                          "and a frame holds at most %6 (MaxInputLength and MaxOutputLength of the file). An "
                          "engineering tool refuses such a module; Set Communication can give each direction at most "
                          "%7 bytes.")
        .arg(v.Input_Len)
        .arg(v.Output_Len)
        .arg(GSDML_Status_Bytes)
        .arg(in)
        .arg(out)
        .arg(GSDML_Max_Frame_Length)
        .arg(GSDML_Max_Frame_Length - GSDML_Status_Bytes);
}

// Joins the fixed part, the optional user part and the date part. The name is not checked here, so
// run Check_GSDML_User_Part on the user part first.
QString GSDML_File_Name(int product_type, const QString& user, const QDate& day)
{
    QString middle;
    // An underscore, not a dash, ties the user part to the family, so the number of dash-separated
    // fields stays the same. "plant" and "_plant" both give "_plant", and blanks alone add
    // nothing.
    if (!user.trimmed().isEmpty())
        middle = user.startsWith(QLatin1Char('_')) ? user : QLatin1Char('_') + user;
    return GSDML_Fixed_Part(product_type) + middle + GSDML_Date_Part(day);
}

// The error texts begin with "it is", "it holds" or "a label is" because Read_GSDML_Values sets
// them behind its own sentence and a colon. Tests run from total length to characters to labels,
// and the first failure is the one reported.
Outcome Check_Station_Name(const QString& name)
{
    const QString rule = QStringLiteral("a name of station holds lower-case letters, digits, '-' and '.', in labels "
                                        "of 1 to 63 characters between the dots, at most 240 characters in all");
    if (name.size() > 240)
        return Outcome::Error(QStringLiteral("it is %1 characters long: %2.").arg(name.size()).arg(rule));
    // Upper-case letters are refused, not converted, as are blanks, underscores and letters
    // outside a to z; the name is never altered here.
    for (const QChar c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.'))
            return Outcome::Error(QStringLiteral("it holds '%1': %2.").arg(c).arg(rule));
    // The split keeps empty parts, so "a..b", a leading dot and a trailing dot each yield a label
    // of length 0 and fail. An empty name is one empty label and fails in the same way.
    for (const QString& label : name.split(QLatin1Char('.')))
        if (label.isEmpty() || label.size() > 63)
            return Outcome::Error(QStringLiteral("a label is %1 characters long: %2.").arg(label.size()).arg(rule));
    return Outcome::Done();
}

// Unlike a failing load, a ParGen.xml that is absent or unusable is no error when the load itself
// returns Ok: the lengths keep the defaults of GSDML_Values and the station name falls back to the
// variant's. The lengths are taken as read; GSDML_Frame_Warning is what measures them against the
// frame limit. Use values only when the result is Ok, since a refused station name is left in it.
Export_Result Read_GSDML_Values(const Project& project, GSDML_Values& values)
{
    values = {};
    Xml_Load pargen;
    if (Export_Result r = Load_Export_ParGen(project, pargen); !r.Ok())
        return r;
    if (pargen.Ok()) {
        // Input and output are seen from the controller, so what the converter sends
        // (PROFINET_NB_OUT) is the input length. A missing key counts as 1439 bytes.
        values.Input_Len = Key_Int(pargen.Root, P::PROFINET_NB_OUT, 1439);
        // The M-Bus product uses a single length for both directions, and its PROFINET_NB_IN is
        // not looked at. With PROFINET_NB_OUT at 200 it gets 200 and 200, whereas the BACnet
        // product takes its output length from PROFINET_NB_IN.
        values.Output_Len = project.Product_Type == PT_PROFINET_MBus_Master
                                ? values.Input_Len
                                : Key_Int(pargen.Root, P::PROFINET_NB_IN, 1439);
        values.Station_Name = Key_Text(pargen.Root, P::PROFINET_NAME_STA, {});
    }
    // Sits outside the block above so that it covers a missing file, a missing key and a blank
    // name alike. The trim serves the test only: a name such as " plant" is kept with its blank
    // and then refused by the check below.
    if (values.Station_Name.trimmed().isEmpty())
        values.Station_Name = QString::fromLatin1(Variant_Of(project.Product_Type).Default_Station);
    // The name goes into the file as the device's DNS-compatible name, so a bad one stops the
    // export here, before anything is written.
    if (const Outcome checked = Check_Station_Name(values.Station_Name); !checked.Ok())
        return Export_Error(
            QStringLiteral("%1 of %2 is no PROFINET name of station: %3 No GSDML file was written.")
                .arg(QLatin1String(P::PROFINET_NAME_STA), project.File(Project_File::ParGen), checked.Text));
    return {};
}

// Builds the document as a list of lines and encodes it once at the end. The result depends on the
// arguments alone and nothing is validated, so the values should come from a successful
// Read_GSDML_Values.
QByteArray GSDML_Bytes(int product_type, const GSDML_Values& v, const Export_Settings& s)
{
    const GSDML_Variant& variant = Variant_Of(product_type);
    // The vendor ID is shared by both products; the device ID differs, and must match the variant
    // chosen above, or the file would describe one product under the other's identity.
    const uint16_t device_id =
        product_type == PT_PROFINET_MBus_Master ? s.GSDML_Device_ID_MBus : s.GSDML_Device_ID_BACnet;
    // Escaped before use because the names go into double-quoted attributes, where an '&' or a
    // quote in a setting would break the XML. The station name fills both ImplementationType and
    // DNS_CompatibleName.
    const QString station = Esc(v.Station_Name);
    const QString vendor = Esc(s.Maker_Web_Domain);
    const QString profile = QStringLiteral("http://www.profibus.com/GSDML/2003/11/DeviceProfile");
    QStringList l;
    // A single chained statement: an arg call binds to the literal directly before it, so keep the
    // two together when moving lines. IOConfigData states the frame limit, the same for each
    // project, and twice that limit for both directions together; the project's own lengths appear
    // only in the Input and Output DataItems of module IDM_1. IDs are cross-referenced by
    // ModuleItemTarget, ValueItemTarget, MenuTarget and ParameterTarget, and a changed ID must be
    // changed at its target too. The list stays open at PrimaryLanguage for the texts that follow.
    l << QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>")
      << QStringLiteral("<!-- A fieldbus integration example. -->")
      << QStringLiteral("<ISO15745Profile xmlns=\"%1\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                        "xsi:schemaLocation=\"%1 ..\\xsd\\GSDML-DeviceProfile-v2.31.xsd\">")
             .arg(profile)
      << QStringLiteral("\t<ProfileHeader>")
      << QStringLiteral("\t\t<ProfileIdentification>PROFINET Device Profile</ProfileIdentification>")
      << QStringLiteral("\t\t<ProfileRevision>1.00</ProfileRevision>")
      << QStringLiteral("\t\t<ProfileName>Device Profile for PROFINET Devices</ProfileName>")
      << QStringLiteral("\t\t<ProfileSource>PROFIBUS Nutzerorganisation e. V. (PNO)</ProfileSource>")
      << QStringLiteral("\t\t<ProfileClassID>Device</ProfileClassID>") << QStringLiteral("\t\t<ISO15745Reference>")
      << QStringLiteral("\t\t\t<ISO15745Part>4</ISO15745Part>")
      << QStringLiteral("\t\t\t<ISO15745Edition>1</ISO15745Edition>")
      << QStringLiteral("\t\t\t<ProfileTechnology>GSDML</ProfileTechnology>")
      << QStringLiteral("\t\t</ISO15745Reference>") << QStringLiteral("\t</ProfileHeader>")
      << QStringLiteral("\t<ProfileBody>")
      << QStringLiteral("\t\t<DeviceIdentity VendorID=\"0x%1\" DeviceID=\"0x%2\">")
             .arg(Hex4(s.GSDML_Vendor_ID), Hex4(device_id))
      << QStringLiteral("\t\t\t<InfoText TextId=\"IDT_INFO_Device\"/>")
      << QStringLiteral("\t\t\t<VendorName Value=\"%1\"/>").arg(vendor) << QStringLiteral("\t\t</DeviceIdentity>")
      << QStringLiteral("\t\t<DeviceFunction>")
      << QStringLiteral("\t\t\t<Family MainFamily=\"Gateway\" ProductFamily=\"%1\"/>")
             .arg(QLatin1String(variant.Product_Family))
      << QStringLiteral("\t\t</DeviceFunction>") << QStringLiteral("\t\t<ApplicationProcess>")
      << QStringLiteral("\t\t\t<DeviceAccessPointList>")
      << QStringLiteral("\t\t\t\t<DeviceAccessPointItem PNIO_Version=\"V2.3\" RequiredSchemaVersion=\"V2.25\" "
                        "ID=\"IDD_1\" PhysicalSlots=\"0..4\" ModuleIdentNumber=\"0x00000001\" "
                        "MinDeviceInterval=\"64\" ImplementationType=\"%1\" DNS_CompatibleName=\"%1\" "
                        "FixedInSlots=\"0\" ObjectUUID_LocalIndex=\"1\" MultipleWriteSupported=\"true\" "
                        "MaxSupportedRecordSize=\"8192\" ParameterizationSpeedupSupported=\"true\" "
                        "PowerOnToCommReady=\"350\" DeviceAccessSupported=\"true\" SharedDeviceSupported=\"true\" "
                        "CheckDeviceID_Allowed=\"false\" NameOfStationNotTransferable=\"true\">")
             .arg(station)
      << QStringLiteral("\t\t\t\t\t<ModuleInfo>") << QStringLiteral("\t\t\t\t\t\t<Name TextId=\"IDT_NAME_DAP1\"/>")
      << QStringLiteral("\t\t\t\t\t\t<InfoText TextId=\"IDT_INFO_DAP1\"/>")
      << QStringLiteral("\t\t\t\t\t\t<VendorName Value=\"%1\"/>").arg(vendor)
      << QStringLiteral("\t\t\t\t\t\t<OrderNumber Value=\"%1\"/>").arg(QLatin1String(variant.Order_Number))
      << QStringLiteral("\t\t\t\t\t</ModuleInfo>") << QStringLiteral("\t\t\t\t\t<SubslotList>")
      << QStringLiteral("\t\t\t\t\t\t<SubslotItem SubslotNumber=\"0\" TextId=\"IDT_SUBSLOT_1\"/>")
      << QStringLiteral("\t\t\t\t\t\t<SubslotItem SubslotNumber=\"32768\" TextId=\"IDT_SUBSLOT_Interface\"/>")
      << QStringLiteral("\t\t\t\t\t\t<SubslotItem SubslotNumber=\"32769\" TextId=\"IDT_SUBSLOT_Port1\"/>")
      << QStringLiteral("\t\t\t\t\t\t<SubslotItem SubslotNumber=\"32770\" TextId=\"IDT_SUBSLOT_Port2\"/>")
      << QStringLiteral("\t\t\t\t\t</SubslotList>")
      << QStringLiteral("\t\t\t\t\t<IOConfigData MaxInputLength=\"%1\" MaxOutputLength=\"%1\" "
                        "MaxDataLength=\"%2\"/>")
             .arg(GSDML_Max_Frame_Length)
             .arg(2 * GSDML_Max_Frame_Length)
      << QStringLiteral("\t\t\t\t\t<UseableModules>")
      << QStringLiteral("\t\t\t\t\t\t<ModuleItemRef ModuleItemTarget=\"IDM_1\" FixedInSlots=\"1\"/>")
      << QStringLiteral("\t\t\t\t\t</UseableModules>") << QStringLiteral("\t\t\t\t\t<VirtualSubmoduleList>")
      << QStringLiteral("\t\t\t\t\t\t<VirtualSubmoduleItem ID=\"IDS_V1\" SubmoduleIdentNumber=\"0x00000000\" >")
      << QStringLiteral("\t\t\t\t\t\t\t<IOData IOPS_Length=\"1\" IOCS_Length=\"1\"/>")
      << QStringLiteral("\t\t\t\t\t\t\t<ModuleInfo>")
      << QStringLiteral("\t\t\t\t\t\t\t\t<Name TextId=\"IDT_NAME_VS1\"/>")
      << QStringLiteral("\t\t\t\t\t\t\t\t<InfoText TextId=\"IDT_INFO_VS1\"/>")
      << QStringLiteral("\t\t\t\t\t\t\t</ModuleInfo>") << QStringLiteral("\t\t\t\t\t\t</VirtualSubmoduleItem>")
      << QStringLiteral("\t\t\t\t\t</VirtualSubmoduleList>") << QStringLiteral("\t\t\t\t\t<SystemDefinedSubmoduleList>")
      << QStringLiteral("\t\t\t\t\t\t<InterfaceSubmoduleItem ID=\"IDS_I\" SubmoduleIdentNumber=\"0x00000001\" "
                        "SubslotNumber=\"32768\" TextId=\"IDT_NAME_IS\" SupportedRT_Classes=\"RT_CLASS_1\" "
                        "SupportedProtocols=\"SNMP;LLDP\" SupportedMibs=\"MIB2\">")
      << QStringLiteral("\t\t\t\t\t\t\t<ApplicationRelations>")
      << QStringLiteral("\t\t\t\t\t\t\t\t<TimingProperties SendClock=\"32\" "
                        "ReductionRatio=\"1 2 4 8 16 32 64 128 256 512\"/>")
      << QStringLiteral("\t\t\t\t\t\t\t</ApplicationRelations>")
      << QStringLiteral("\t\t\t\t\t\t</InterfaceSubmoduleItem>")
      << QStringLiteral("\t\t\t\t\t\t<PortSubmoduleItem ID=\"IDS_P1\" SubmoduleIdentNumber=\"0x00000002\" "
                        "SubslotNumber=\"32769\" TextId=\"IDT_NAME_PS1\" MaxPortRxDelay=\"350\" "
                        "MaxPortTxDelay=\"160\"/>")
      << QStringLiteral("\t\t\t\t\t\t<PortSubmoduleItem ID=\"IDS_P2\" SubmoduleIdentNumber=\"0x00000002\" "
                        "SubslotNumber=\"32770\" TextId=\"IDT_NAME_PS2\" MaxPortRxDelay=\"350\" "
                        "MaxPortTxDelay=\"160\"/>")
      << QStringLiteral("\t\t\t\t\t</SystemDefinedSubmoduleList>")
      << QStringLiteral("\t\t\t\t\t<!-- This element tells the engineering tool that the DAP supports fieldbus "
                        "integration (slot clusters). -->")
      << QStringLiteral("\t\t\t\t\t<!-- FieldbusIntegrationSlots MaxSupported=\"127\" Range=\"100..9999\"/-->")
      << QStringLiteral("\t\t\t\t</DeviceAccessPointItem>") << QStringLiteral("\t\t\t</DeviceAccessPointList>")
      << QStringLiteral("\t\t\t<ModuleList>")
      << QStringLiteral("\t\t\t\t<!-- The \"normal\" module carrying the FAP. -->")
      << QStringLiteral("\t\t\t\t<ModuleItem ID=\"IDM_1\" ModuleIdentNumber=\"0x00000001\">")
      << QStringLiteral("\t\t\t\t\t<ModuleInfo>") << QStringLiteral("\t\t\t\t\t\t<Name TextId=\"IDT_NAME_M1\"/>")
      << QStringLiteral("\t\t\t\t\t\t<InfoText TextId=\"IDT_INFO_M1\"/>")
      << QStringLiteral("\t\t\t\t\t\t<OrderNumber Value=\"12345-0040-M\"/>")
      << QStringLiteral("\t\t\t\t\t</ModuleInfo>") << QStringLiteral("\t\t\t\t\t<VirtualSubmoduleList>")
      << QStringLiteral("\t\t\t\t\t\t<VirtualSubmoduleItem ID=\"IDM_1\" SubmoduleIdentNumber=\"0x00000001\" >")
      << QStringLiteral("\t\t\t\t\t\t\t<IOData IOPS_Length=\"1\" IOCS_Length=\"1\" >")
      << QStringLiteral("\t\t\t\t\t\t\t\t<Input> <DataItem DataType=\"OctetString\" Length=\"%1\" "
                        "TextId=\"IDT_Input_1\"/> </Input>")
             .arg(v.Input_Len)
      << QStringLiteral("\t\t\t\t\t\t\t\t<Output><DataItem DataType=\"OctetString\" Length=\"%1\" "
                        "TextId=\"IDT_Output_1\"/></Output>")
             .arg(v.Output_Len)
      << QStringLiteral("\t\t\t\t\t\t\t</IOData>") << QStringLiteral("\t\t\t\t\t\t\t<RecordDataList>")
      << QStringLiteral("\t\t\t\t\t\t\t\t<ParameterRecordDataItem Index=\"128\" Length=\"2\" >")
      << QStringLiteral("\t\t\t\t\t\t\t\t\t<Name TextId=\"IDT_NAME_M1_IDT_REF_channel\"/>")
      << QStringLiteral("\t\t\t\t\t\t\t\t\t<Const ByteOffset=\"0\" Data=\"0x00,0x00\"/>")
      << QStringLiteral("\t\t\t\t\t\t\t\t\t<Ref TextId=\"IDT_REF_reaction_to_cpu_stop\" Visible=\"true\" "
                        "DataType=\"BitArea\" ByteOffset=\"0\" BitOffset=\"0\" BitLength=\"2\" DefaultValue=\"2\" "
                        "AllowedValues=\"0..2\" ValueItemTarget=\"IDV_reaction_to_cpu_stop\" "
                        "ID=\"IDT_REF_reaction_to_cpu_stop\" />")
      << QStringLiteral("\t\t\t\t\t\t\t\t\t<MenuList>")
      << QStringLiteral("\t\t\t\t\t\t\t\t\t\t<MenuItem ID=\"IDT_NAME_M1_IDT_REF_channel\">")
      << QStringLiteral("\t\t\t\t\t\t\t\t\t\t\t<Name TextId=\"IDT_NAME_M1_IDT_REF_channel\"/>")
      << QStringLiteral("\t\t\t\t\t\t\t\t\t\t\t<MenuRef MenuTarget=\"IDT_NAME_M1_Base_Parameters\"/>")
      << QStringLiteral("\t\t\t\t\t\t\t\t\t\t</MenuItem>")
      << QStringLiteral("\t\t\t\t\t\t\t\t\t\t<MenuItem ID=\"IDT_NAME_M1_Base_Parameters\">")
      << QStringLiteral("\t\t\t\t\t\t\t\t\t\t\t<Name TextId=\"IDT_NAME_M1_Base_Parameters\"/>")
      << QStringLiteral("\t\t\t\t\t\t\t\t\t\t\t<ParameterRef ParameterTarget=\"IDT_REF_reaction_to_cpu_stop\"/>")
      << QStringLiteral("\t\t\t\t\t\t\t\t\t\t</MenuItem>") << QStringLiteral("\t\t\t\t\t\t\t\t\t</MenuList>")
      << QStringLiteral("\t\t\t\t\t\t\t\t</ParameterRecordDataItem>")
      << QStringLiteral("\t\t\t\t\t\t\t</RecordDataList>") << QStringLiteral("\t\t\t\t\t\t\t<ModuleInfo>")
      << QStringLiteral("\t\t\t\t\t\t\t\t<Name TextId=\"IDT_NAME_M1\"/>")
      << QStringLiteral("\t\t\t\t\t\t\t\t<InfoText TextId=\"IDT_INFO_M1\"/>")
      << QStringLiteral("\t\t\t\t\t\t\t</ModuleInfo>") << QStringLiteral("\t\t\t\t\t\t</VirtualSubmoduleItem>")
      << QStringLiteral("\t\t\t\t\t</VirtualSubmoduleList>") << QStringLiteral("\t\t\t\t</ModuleItem>")
      << QStringLiteral("\t\t\t</ModuleList>") << QStringLiteral("\t\t\t<ValueList>")
      << QStringLiteral("\t\t\t\t<ValueItem ID=\"IDV_reaction_to_cpu_stop\">")
      << QStringLiteral("\t\t\t\t\t<Assignments>")
      << QStringLiteral("\t\t\t\t\t\t<Assign TextId=\"IDT_ASSIGN_do_set_substitude_values\" Content=\"0\"/>")
      << QStringLiteral("\t\t\t\t\t\t<Assign TextId=\"IDT_ASSIGN_do_values_will_hold\" Content=\"1\"/>")
      << QStringLiteral("\t\t\t\t\t\t<Assign TextId=\"IDT_ASSIGN_do_continue_counting\" Content=\"2\"/>")
      << QStringLiteral("\t\t\t\t\t</Assignments>") << QStringLiteral("\t\t\t\t</ValueItem>")
      << QStringLiteral("\t\t\t</ValueList>") << QStringLiteral("\t\t\t<CategoryList>")
      << QStringLiteral("\t\t\t\t<CategoryItem ID=\"IDC_DI\" TextId=\"IDT_CATEGORY_DI\">")
      << QStringLiteral("\t\t\t\t\t<InfoText TextId=\"IDT_INFO_DI\"/>") << QStringLiteral("\t\t\t\t</CategoryItem>")
      << QStringLiteral("\t\t\t\t<CategoryItem ID=\"IDC_DO\" TextId=\"IDT_CATEGORY_DO\">")
      << QStringLiteral("\t\t\t\t\t<InfoText TextId=\"IDT_INFO_DO\"/>") << QStringLiteral("\t\t\t\t</CategoryItem>")
      << QStringLiteral("\t\t\t</CategoryList>") << QStringLiteral("\t\t\t<ExternalTextList>")
      << QStringLiteral("\t\t\t\t<PrimaryLanguage>");
    // Index of the first of the last three entries, the IDT_ASSIGN texts: with 40 entries it is
    // 37. Their rows put Value before TextId, which means the same in XML and changes only the
    // file's bytes.
    const int value_first_from = int(std::size(External_Texts)) - 3;
    for (int i = 0; i < int(std::size(External_Texts)); ++i) {
        const External_Text& t = External_Texts[i];
        const QString id = QLatin1String(t.Id);
        // The M-Bus text needs both the second column and an entry of its own: IDT_NAME_DAP1
        // becomes "MBmaster", while IDT_SUBSLOT_1 has nullptr there and stays "Subslot 1".
        const QString value = QLatin1String(variant.Text_Column == 2 && t.MBus ? t.MBus : t.BACnet);
        // In both layouts %1 is the id and %2 the text; only their places differ. The two-argument
        // arg fills them in one pass, so a text that held a percent sign and a digit would not be
        // taken for a placeholder.
        l << (i < value_first_from ? QStringLiteral("\t\t\t\t\t<Text TextId=\"%1\" Value=\"%2\"/>")
                                   : QStringLiteral("\t\t\t\t\t<Text Value=\"%2\" TextId=\"%1\"/>"))
                 .arg(id, value);
    }
    // Closes the elements still open, innermost first, from PrimaryLanguage out to the root.
    l << QStringLiteral("\t\t\t\t</PrimaryLanguage>") << QStringLiteral("\t\t\t</ExternalTextList>")
      << QStringLiteral("\t\t</ApplicationProcess>") << QStringLiteral("\t</ProfileBody>")
      << QStringLiteral("</ISO15745Profile>");
    // Puts the UTF-8 byte order mark in front, matching the encoding named in the XML declaration,
    // and ends each line with CR LF. The join sets line ends only between lines, so the last one
    // is added by hand.
    return "\xEF\xBB\xBF" + (l.join(QLatin1String("\r\n")) + QLatin1String("\r\n")).toUtf8();
}

// For values the caller already holds. They are written unchecked, and the content is saved as
// bytes because GSDML_Bytes has already fixed the encoding and the line ends.
Export_Result Write_GSDML_File(const QString& file, int product_type, const GSDML_Values& values,
                               const Export_Settings& settings)
{
    return Save_Export(file, GSDML_Bytes(product_type, values, settings));
}

// Reads the values from the project and hands them to the overload above, taking only the settings
// from the context. When reading fails, its error is returned and the file is not touched.
Export_Result Write_GSDML_File(const Project& project, const QString& file, const Export_Context& context)
{
    GSDML_Values values;
    if (Export_Result r = Read_GSDML_Values(project, values); !r.Ok())
        return r;
    return Write_GSDML_File(file, project.Product_Type, values, context.Settings);
}
