/*
 * Sets up a project whose files live in a temporary folder: tests put input texts in, run an
 * export and read its output back.
 */
#pragma once

#include "shell/Project.h"
#include "shell/Project_Files.h"
#include "support/Temp_Folder.h"

#include <QFileInfo>

// A project of one product type in a scratch folder, for the exports.
struct Export_Project {
    Temp_Folder Folder;
    Project Value;
    explicit Export_Project(int product_type, const QString& name = QStringLiteral("Plant"))
    {
        Value.Product_Type = product_type;
        Value.Project_Name = name;
        Value.Project_Dir = Folder.Path();
        Set_Files(Value);
    }
    // Only the file name of the project's path is used, so the text lands directly in Folder.
    void Put(Project_File f, const QByteArray& text) const { Folder.Write(QFileInfo(Value.File(f)).fileName(), text); }
    QString Out(const QString& name = QStringLiteral("out.csv")) const { return Folder.Path(name); }
    QByteArray Read(const QString& name = QStringLiteral("out.csv")) const { return Folder.Read(name); }
};
