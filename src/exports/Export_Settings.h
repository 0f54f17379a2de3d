#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// What the device descriptions say of the maker and of the device that the
// project files do not hold; fixed when the program is built. Every export
// takes them from here.
struct Export_Settings {
    QString Maker_Web_Domain = QStringLiteral("arvento.example");
    // The maker's name, then three lines of postal address, telephone, fax
    // and e-mail, as the PROFIBUS file's header box shows them.
    QStringList Maker_Identity = {QStringLiteral("Arvento Devices"),
                                  QStringLiteral("1 Example Road"),
                                  QStringLiteral("00000 Example Town"),
                                  QStringLiteral("Example Land"),
                                  QStringLiteral("Tel.:  +00 000 000000"),
                                  QStringLiteral("Fax:   +00 000 000001"),
                                  QStringLiteral("Email: info@arvento.example")};
    uint16_t GSD_Ident_Number = 0x0B5E;
    // The maker's private enterprise number, the root of its SNMP objects.
    uint32_t MIB_Enterprise_Number = 99999;
    // The converter's CANopen product number, as the EDS file writes it.
    QString EDS_Product_Number = QStringLiteral("0x94218");
    // The maker's PROFINET vendor ID and the device IDs of the two PROFINET models.
    uint16_t GSDML_Vendor_ID = 0x0A1E;
    uint16_t GSDML_Device_ID_BACnet = 0x0219;
    uint16_t GSDML_Device_ID_MBus = 0x0236;
};

const Export_Settings& Build_Export_Settings();

// What one export run is given besides the project: the build settings, the
// clock its time stamps come from and the folder of the device templates of
// the template-based M-Bus masters.
struct Export_Context {
    Export_Settings Settings = Build_Export_Settings();
    std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };
    QString Template_Dir;
};
