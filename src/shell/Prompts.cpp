/*
 * Ask() follows one pointer, which starts at a silent fallback and is never null.
 */
#include "shell/Prompts.h"

#include <QDebug>

namespace {
class Silent_Prompts final : public Prompts {
public:
    void Error(const QString& text) override { qWarning().noquote() << text; }
    void Information(const QString& text) override { qInfo().noquote() << text; }
    bool Ask_Yes_No(const QString&) override { return false; }
    QString Save_File_Name(const QString&, const QString&, const QString&, const QString&) override { return {}; }
    QString Open_File_Name(const QString&, const QString&, const QString&) override { return {}; }
};

Silent_Prompts Fallback;
Prompts* Current = &Fallback;
}  // namespace

Prompts& Ask() { return *Current; }

// Takes no ownership: the object must stay alive until another is set, and null brings the
// fallback back.
void Set_Prompts(Prompts* prompts) { Current = prompts ? prompts : &Fallback; }
