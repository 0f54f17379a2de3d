/*
 * Puts the Prompts interface on Qt's widgets, so that code asking through Prompts needs no window
 * of its own; an object adds no state and must live as long as it is registered.
 */
#pragma once

#include "shell/Prompts.h"

// Modal message boxes and file dialogs on the active window.
class Widget_Prompts final : public Prompts {
public:
    void Error(const QString& text) override;
    void Information(const QString& text) override;
    bool Ask_Yes_No(const QString& text) override;
    bool Ask_Yes_No_Cancel(const QString& text) override;
    Reply Ask_Yes_No_Or_Cancel(const QString& text) override;
    QString Save_File_Name(const QString& caption, const QString& folder, const QString& filter,
                           const QString& suggested) override;
    QString Open_File_Name(const QString& caption, const QString& folder, const QString& filter) override;
};
