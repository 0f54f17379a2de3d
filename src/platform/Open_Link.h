#pragma once

#include <QString>
#include <functional>

// Opens a web address in the user's browser (the desktop's "open" action).
// A failure is not reported. Tests install their own opener to see the
// address without starting a browser.
void Open_Link(const QString& address);

using Link_Opener = std::function<void(const QString&)>;
// An empty opener puts the desktop's back.
void Set_Link_Opener(Link_Opener opener);
