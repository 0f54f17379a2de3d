#pragma once

#include "communication/Comm_Params.h"
#include "platform/Outcome.h"
#include "shell/Project.h"
#include "shell/Xml_Read.h"

// What the Set Communication dialog does with its values, without widgets.

// What the dialog shows: every control back to its default, then the
// project's ParGen.xml over it when it exists; with the automatic byte count
// of type 1002 ticked, the output bytes are those the device list uses
// (templates in template_dir). A damaged file leaves the defaults, is not
// loaded whole and gives the error naming it, for the dialog to show.
struct Comm_Show {
    Comm_Params Values;
    bool Loaded_Whole = true;
    QString Error;
};
Comm_Show Load_For_Show(const Project& project, const QString& template_dir);

// The automatic byte count was ticked or unticked: ticked puts the bytes
// used into the output byte field, unticked keeps the field's text.
void Auto_Calc_Changed(const Project& project, const QString& template_dir, Comm_Params& values, bool ticked);

// OK: the checks, then the file. When the file shown was damaged (not
// loaded_whole) Txt::Overwrite_Question is asked before it is replaced,
// unless the user agreed already; the question gives read_error, the
// reader's error of that file (Comm_Show::Error). A failed check or a file
// that cannot be written is the error; nothing is written then.
Outcome Save_Comm_Params(const Project& project, const Comm_Params& values, bool loaded_whole, bool agreed,
                         const QString& read_error = {});
