#pragma once

#include <QString>

// What the About dialog shows for an edition.
struct About_Info {
    enum Logo { Maker_Logo, Dorvane_Logo, Pelmora_Logo };
    QString Title;  // "Software Arvento "
    QString Description;
    QString SW_Code;
    QString Version;  // converter firmware
    QString Manual_Code;  // empty: the document code line is hidden
    QString Web_Caption;  // empty: no web address is shown
    QString Web_Address;  // the page the logo and the address open; empty: nothing
    Logo Shown_Logo = Maker_Logo;
};

// The edition of the product type; sw_code is the software code its web
// page is asked for with (Link_Label_Address).
About_Info About_Edition(int product_type, const QString& sw_code);

// Code of the user manual of a product type; empty when it has none.
QString Manual_Code(int product_type);
