#pragma once

#include "shell/Editions.h"
#include "update/Updater_Products.h"

#include <QDir>
#include <QFile>

// Stand-ins for the firmware images the maker ships in MASTER, for every
// edition: the files are handed to the updaters, never read by the program.
inline void Write_Master_Images(const QString& master_dir)
{
    QDir().mkpath(master_dir);
    QStringList names{QString::fromLatin1(Serial_Updater_Firmware)};
    for (const Edition& e : Edition_Table())
        if (const Updater_Product* p = Find_Updater_Product(e.Product_Type))
            for (const char* image : {p->Main_Firmware, p->K64_Firmware, p->ESP32_Firmware, p->New_Board_Firmware})
                if (*image)
                    names << QString::fromLatin1(image);
    for (const QString& name : names) {
        QFile f(QDir(master_dir).filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write("firmware image");
    }
}
