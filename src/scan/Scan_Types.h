#pragma once

// Kind of the running scan: meters on the wires, or telegrams heard by the
// wireless converter's radio module.
enum TMBusType { mtWired = 0, mtWireless = 1 };

// Wired scan kind: every primary address 0..250, or a wildcard search over
// the 8-digit secondary address.
enum TScanType { saPrimaryAddress = 0, saSecondaryAddress = 1 };

// Transport of a scan: UDP to the converter, or a serial port on the line.
enum TSelectHard { shEthernet = 0, shSerial = 1 };

// Radio module the wireless converter reports.
enum TRadioModule { rmTelit = 0, rmRadioCrafts = 1 };
