#pragma once

#include "communication/Comm_Params.h"
#include "platform/Outcome.h"
#include "shell/Xml_Read.h"

#include <QString>

// Writes ParGen.xml for the product type from the values: root Par_Gen, the
// keys of the product type in table order, the version comment behind the
// root. The previous file is replaced whole, and only when the write has
// succeeded; a file holding SNMPv3 pass phrases is readable by its owner only.
Outcome Write_ParGen(const QString& path, int product_type, const Comm_Params& values);

// Sets the values of the product type's keys from ParGen.xml, in table order;
// a missing key, or an index that is no number or lies outside its list,
// takes the key's "missing" value. A missing or damaged file changes nothing;
// the result tells which, and for a damaged file names it.
struct ParGen_Read {
    Xml_Load::Status Result = Xml_Load::Missing;
    QString Error;
};
ParGen_Read Read_ParGen(const QString& path, int product_type, Comm_Params& values);
