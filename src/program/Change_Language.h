#pragma once

class Form_Table;

// Re-applies the texts of the dialogs after a language change, in the fixed
// order (the main window's own texts come first, from the window itself).
void Change_Language_Dialogs(const Form_Table& forms);
