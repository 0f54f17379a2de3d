#pragma once

#include "program/Form_Table.h"

#include <QString>
#include <memory>

class TFArventoreFirmWare;

// The whole program: the main window, whose creation is the start-up, and
// its dialogs, each made when first needed, with the step dispatch and the
// language change plugged into the window.
class Arvento_Program {
public:
    // The program state must hold the product type (Reset_State) first.
    explicit Arvento_Program(const QString& app_dir);
    ~Arvento_Program();

    TFArventoreFirmWare& Main_Window() { return *Main; }
    Form_Table& Forms() { return Table; }
    const Form_Table& Forms() const { return Table; }

private:
    std::unique_ptr<TFArventoreFirmWare> Main;
    Form_Table Table;
};

// Runs the whole program for one product type until the main window closes.
// App_Dir is the folder of the executable.
int Run_Arvento(int argc, char** argv, int product_type);
