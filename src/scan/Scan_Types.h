#pragma once

// Kind of the running scan: meters on the wires, or telegrams heard by the
// wireless converter's radio module.
enum TMBusType { mtWired = 0, mtWireless = 1 };
