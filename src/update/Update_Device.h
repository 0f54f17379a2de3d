#pragma once

#include "shell/Project.h"

#include <QString>
#include <QStringList>
#include <optional>

// "Update Device" without its windows: compile a project, write its bank
// files, then tell which update dialog comes next. Nothing here shows a
// message: the caller shows the error it is given.

enum class Update_Dialog { Ethernet, Serial };

struct Update_Plan {
    Update_Dialog Dialog = Update_Dialog::Ethernet;
    // Given for the products whose Ethernet dialog takes the project's BACnet
    // variant (its BACnetType); empty where the dialog keeps its own value.
    std::optional<int> BACnet_Type;
    // Set when nothing was compiled for the product: what to tell the user
    // before the dialog opens, as it sends the bank files already in bin.
    QString Nothing_Compiled;
    // What the compile let pass but the user should know, one text each, to
    // be shown before the dialog opens.
    QStringList Warnings;
};

// The notice for a product whose compile makes no bank file: the update will
// send whatever lies in the project's bin folder, named with its bank files.
QString Nothing_Compiled_Notice(const QString& project_dir);

// BACnet_Type of the project's ParGen.xml; 0 when missing or not a number.
int Get_Type_BACnet(const Project& project);

// How a product type's update starts after the save.
enum class Update_Start {
    By_BACnet_Type,  // the serial dialog, or the Ethernet one for BACnet/IP and the second port
    Ethernet_Given_BACnet_Type,  // the Ethernet dialog, told the project's BACnet variant
    Ethernet,  // the Ethernet dialog, which keeps its own BACnet variant
};

// The row of a product type; empty for a type the program does not know.
std::optional<Update_Start> Update_Start_For(int product_type);

// The dialog that follows the save for the project's product type.
Update_Plan Plan_Update_Dialog(const Project& project);

// What an update comes to: the plan of the dialog that follows, or the error
// that stopped it. No update dialog may open without a plan.
struct Update_Outcome {
    std::optional<Update_Plan> Plan;
    QString Error;  // set when there is no plan, to be shown as an error
    explicit operator bool() const { return Plan.has_value(); }
};

// Compiles and saves. A compile or write failure, or no open project ("Error!
// Project not Valid"), gives its message and no plan.
Update_Outcome Update_Device(const Project& project, const QString& template_dir = {});

// The broadcast distribution table step of the CANopen model: enabled unless
// ParGen.xml gives a BACnet_Type other than exactly "0". Empty for every other
// product type, whose button this leaves alone.
std::optional<bool> Enable_BDT_Table(const Project& project);
