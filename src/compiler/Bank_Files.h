#pragma once

#include "compiler/Compile_Banks.h"

#include <QByteArray>
#include <QString>
#include <vector>

struct Bank_File {
    QString Name;  // under the bin folder: "bank1.bin" ...
    QByteArray Bytes;
    bool Owner_Only = false;  // it carries secrets: readable by its owner only
};

// The files a writer makes of a compile run of the project, in the order they
// are written.
std::vector<Bank_File> Bank_Files_Of(const Project& project, const Compile_Run& run, Bank_Writer writer);

// Writes the files into Project_Dir/bin (created when missing). Every file is
// written in full before any replaces its older version; a file that cannot be
// written is reported by name and the files not yet replaced stay as they were.
[[nodiscard]] Compile_Status Write_Bank_Files(const QString& project_dir, const std::vector<Bank_File>& files);

// The writer of the project's product type over a finished compile, into the
// project's bin folder. A product without a driver, or a run that stopped,
// writes nothing.
[[nodiscard]] Compile_Status Save_Banks(const Project& project, const Compile_Run& run);
