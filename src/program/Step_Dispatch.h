#pragma once

#include "shell/Main_Layout.h"

class Arvento_Program;

// What each step button does once the main window has let it through (the
// project check is the window's). Step_Dispatch.cpp holds the table.
void Dispatch_Step(Arvento_Program& program, Step_Button button);

// Scan & Decode, first: when the project already has an M-Bus network, asks
// whether a scan may go on (Txt::Scan_Replaces_Network_Question). True when it may.
bool Confirm_Scan_Decode();

// Scan & Decode: asks before a scan would replace the project's M-Bus
// network, tells the scan dialog what to scan and shows it.
void Scan_Decode(Arvento_Program& program);
// The M-Bus step: the network editor of the M-Bus to BACnet models.
void MBus_Step(Arvento_Program& program);

// New: the new-project dialog; on OK the project it created is open.
void Create_New_Project(Arvento_Program& program);
// Open: the project list; on OK the chosen project is open (none when the
// choice is empty).
void Open_Project(Arvento_Program& program);
