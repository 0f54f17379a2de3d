#pragma once

class Arvento_Program;
class TFArventoreFirmWare;

// "Update Device": compiles the project, writes its bank files and then opens
// the update dialog of the product type.
void Update_Device_Step(Arvento_Program& program);

// The broadcast distribution table button of the CANopen model follows the
// project's BACnet side; other models' buttons are left alone.
void Apply_Enable_BDT_Table(TFArventoreFirmWare& main);
