#pragma once

#include <QByteArray>
#include <QString>

// What an export run ends with: an error stops it before anything is
// written; a notice tells the user something about a file that was written;
// File names the file written (empty when none was).
struct [[nodiscard]] Export_Result {
    QString Error;
    QString Notice;
    QString File;
    bool Ok() const { return Error.isEmpty(); }
};

inline Export_Result Export_Error(const QString& text) { return {text, {}, {}}; }

// A field's text with ';', CR and LF each made '_': inside a semicolon-
// separated line they would shift every later column for the importer.
QString Separators_Replaced(const QString& text);

// The text of an export file built line by line. Every line ends with CR LF;
// the file is written in Windows-1252 without a byte-order mark.
class Export_Text {
public:
    void Line(const QString& line = {});
    // A field of a semicolon-separated line: Separators_Replaced, and a text
    // holding '"' is quoted with its quotes doubled (RFC 4180), so that a CSV
    // reader reads back exactly the text. Give it the whole field.
    QString Field(const QString& text);
    // Set when Field changed a text.
    bool Fields_Changed() const { return Changed; }
    const QString& Text() const { return All; }
    QByteArray Ansi() const;

private:
    QString All;
    bool Changed = false;
};

// The notice of an export whose fields Field changed.
QString Changed_Fields_Notice(const QString& file);
// Two notices of one run as one text (either may be empty).
QString Joined_Notices(const QString& first, const QString& second);

// Writes the file through the checked save path; an existing file is
// replaced only when the whole new one is on the disk.
Export_Result Save_Export(const QString& file, const QByteArray& bytes);
Export_Result Save_Export_Text(const QString& file, const Export_Text& text);

// The name a save dialog's answer stands for: the extension (".csv") is
// appended unless the name already ends with it in any letter case.
QString With_Extension(const QString& chosen, const QString& extension);
QString With_CSV_Extension(const QString& chosen);

// What the user is told when an export has written its file: the file's name
// after the run's notice, if any.
QString Written_Message(const Export_Result& result);
