#pragma once

#include "shell/Prompts.h"

#include <QStringList>
#include <deque>

// Prompts for tests: records every text shown and answers from a script.
// Installed for its lifetime.
class Scripted_Prompts final : public Prompts {
public:
    Scripted_Prompts() { Set_Prompts(this); }
    ~Scripted_Prompts() override { Set_Prompts(nullptr); }

    QStringList Errors;
    QStringList Informations;
    QStringList Questions;
    std::deque<bool> Answers;  // Yes/No answers in order; No when empty
    std::deque<QString> File_Names;  // file dialog answers in order; cancel when empty
    std::deque<Reply> Replies;  // Yes/No/Cancel answers in order; Cancel when empty

    void Error(const QString& text) override { Errors.append(text); }
    void Information(const QString& text) override { Informations.append(text); }
    bool Ask_Yes_No(const QString& text) override
    {
        Questions.append(text);
        if (Answers.empty())
            return false;
        const bool a = Answers.front();
        Answers.pop_front();
        return a;
    }
    Reply Ask_Yes_No_Or_Cancel(const QString& text) override
    {
        Questions.append(text);
        if (Replies.empty())
            return Reply::Cancel;
        const Reply r = Replies.front();
        Replies.pop_front();
        return r;
    }
    QString Save_File_Name(const QString&, const QString&, const QString&, const QString&) override
    {
        return Next_File();
    }
    QString Open_File_Name(const QString&, const QString&, const QString&) override { return Next_File(); }

private:
    QString Next_File()
    {
        if (File_Names.empty())
            return {};
        QString f = File_Names.front();
        File_Names.pop_front();
        return f;
    }
};
