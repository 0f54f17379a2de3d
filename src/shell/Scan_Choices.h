#pragma once

#include "shell/Project.h"

// What the Scan & Decode dialog is told before it is shown, from the
// project's product type.

// Which ParGen.xml address keys the scan reads and which M-Bus network file
// variant it writes: 6 for the M-Bus model, 12 for the wireless one, else 0.
int Scan_XML_Code_Dev(const Project& project);

// 1 for a wireless scan (the wireless M-Bus model), 0 for a wired one.
int Scan_Form_Type(const Project& project);
