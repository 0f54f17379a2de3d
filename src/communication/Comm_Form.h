#pragma once

#include "communication/Comm_Params.h"
#include "shell/Xml_Read.h"

// What the Set Communication dialog does with its values, without widgets.

// Showing: every control back to its default, then ParGen.xml (State().
// File_ParGen) over it when it exists; with the automatic byte count of type
// 1002 ticked, the output bytes are those the device list uses. A damaged
// file is told in an error box naming it, and the defaults stay; then
// *loaded_whole is false (true otherwise).
Comm_Params Load_For_Show(int product_type, bool* loaded_whole = nullptr);

// The automatic byte count was ticked or unticked: ticked puts the bytes
// used into the output byte field, unticked keeps the field's text.
void Auto_Calc_Changed(Comm_Params& values, bool ticked);

// OK: the checks, then the file. When the file shown was damaged (not
// loaded_whole) language text 21 asks before it is replaced. False (after a
// message) when a check fails, the answer is No or the file cannot be
// written; nothing is written then.
bool Save_Comm_Params(int product_type, const Comm_Params& values, bool loaded_whole = true);
