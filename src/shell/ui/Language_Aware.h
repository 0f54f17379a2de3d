#pragma once

// A window whose captions come from the text table. Set_Lang assigns them
// from their fixed text numbers; it runs when the window is made (so a window
// made after a language change starts in the new language) and again at
// every language change while the window exists.
class Language_Aware {
public:
    virtual void Set_Lang() = 0;

protected:
    Language_Aware() = default;
    Language_Aware(const Language_Aware&) = default;
    Language_Aware& operator=(const Language_Aware&) = default;
    ~Language_Aware() = default;
};
