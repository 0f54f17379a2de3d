#pragma once

#include <QString>

// Everything that asks the user something or tells them something modally
// goes through here, so tests can answer in place of a person.
class Prompts {
public:
    virtual ~Prompts() = default;
    virtual void Error(const QString& text) = 0;
    virtual void Information(const QString& text) = 0;
    // Yes/No confirmation; anything but Yes is false.
    virtual bool Ask_Yes_No(const QString& text) = 0;
    // The same question with Yes, No and Cancel; only Yes is true.
    virtual bool Ask_Yes_No_Cancel(const QString& text) { return Ask_Yes_No(text); }
    // The same question where No and Cancel lead to different things.
    enum class Reply { Yes, No, Cancel };
    virtual Reply Ask_Yes_No_Or_Cancel(const QString& text) { return Ask_Yes_No(text) ? Reply::Yes : Reply::No; }
    // Empty when the user cancels.
    virtual QString Save_File_Name(const QString& caption, const QString& folder, const QString& filter,
                                   const QString& suggested) = 0;
    virtual QString Open_File_Name(const QString& caption, const QString& folder, const QString& filter) = 0;
};

// The prompts in use. Until a window layer installs its own, errors go to the
// log and every question is answered No.
Prompts& Ask();
void Set_Prompts(Prompts* prompts);
