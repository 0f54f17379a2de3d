#pragma once

// The rules of a table that are data rather than code. A failing rule's
// message is the table's row prefix text, the row number and the rule's text,
// in some rules followed by a limit.

// An integer a cell must hold, read as Parse_Int reads it.
struct Int_Range {
    int Min = 0;
    int Max = 0;
    int Text = -1;  // the message when the cell lies outside
    bool Show_Max = false;  // the message ends with Max
    int Fallback = -1;  // the value of a text that is no integer
    bool Blank_Allowed = false;  // a blank cell is left to the other rules
    const char* Fixed_Text = nullptr;  // the message where Text is -1
};

// The rule of every table over the process image: the row's first byte, in
// the Position column, lies in the image (the message ends with the last byte
// of the image), and the row's bytes from there end inside it.
struct Image_Rule {
    int Position = 0;  // the column of the first byte; 0: the table has no such rule
    int Position_Text = -1;
    int End_Text = -1;  // "Too many bytes ..." when the row's last byte lies past the image
    int End_After = 0;  // the end is checked right after the rules of this column
    bool End_Shows_Size = false;  // the end's message ends with the image's size
    // Messages the language table has no entry for, used where the text number is -1.
    const char* Position_Fixed = nullptr;
    const char* End_Fixed = nullptr;
};

// What a table's rows are checked against beyond their columns' own rules.
struct Table_Rules {
    int Row_Prefix = -1;  // the "Error row " text of the table's messages
    Image_Rule Image;
};
