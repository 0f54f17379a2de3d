/*
 * Turns the images of a finished compile run into named files in the project's bin folder.
 * Save_Banks looks up the writer of the product type, Bank_Files_Of pairs images with file names
 * for that writer, and Write_Bank_Files stores them in two passes: temporary files first, then the
 * replacements. An error in the first pass leaves the old files alone, because a QSaveFile
 * destroyed without a commit discards its temporary.
 */
#include "compiler/Bank_Files.h"

#include "compiler/ParGen_Reader.h"
#include "compiler/templates/Template_Images.h"
#include "platform/Safe_File.h"

#include <QDir>
#include <QSaveFile>
#include <memory>

namespace {

Compile_Error Write_Error(const QString& path, const QString& reason)
{
    Compile_Error e;
    e.File = path;
    e.Message = QStringLiteral("The bank file %1 could not be written: %2").arg(QDir::toNativeSeparators(path), reason);
    return e;
}

}  // namespace

std::vector<Bank_File> Bank_Files_Of(const Project& project, const Compile_Run& run, Bank_Writer writer)
{
    const Bank_Images& i = run.Images;
    // Holds_Secrets belongs to the run and not to one image, so each file built through this
    // helper gets the same Owner_Only flag.
    const auto file = [&run](const char* name, const Bank_Image& image) {
        return Bank_File{QString::fromLatin1(name), image.Bytes(), run.Holds_Secrets};
    };
    switch (writer) {
    case Bank_Writer::K64_ESP32:
        // File and image numbers are shifted here: bank1_K64.bin comes from Bank2 and
        // bank2_K64.bin from Bank3.
        return {file("bank1.bin", i.Bank1), file("bank1_K64.bin", i.Bank2), file("bank2_K64.bin", i.Bank3),
                file("bank1_ESP32.bin", i.ESP32_1), file("bank2_ESP32.bin", i.ESP32_2)};
    case Bank_Writer::Bank1_Only:
        return {file("bank1.bin", i.Bank1)};
    case Bank_Writer::MBus: {
        std::vector<Bank_File> files = {file("bank1.bin", i.Bank1)};
        if (ParGen_BACnet_Type(project) == 0)  // bank2.bin serves BACnet/IP only; an older one stays
            files.push_back(file("bank2.bin", i.Bank2));
        files.push_back(file("bank3.bin", i.Bank3));
        files.push_back(file("bank1_ESP32.bin", i.ESP32_1));
        files.push_back(file("bank2_ESP32.bin", i.ESP32_2));
        return files;
    }
    case Bank_Writer::MBus_Customer:
        return {file("bank1.bin", i.Bank1), file("bank2.bin", i.Bank2), file("bank3.bin", i.Bank3)};
    case Bank_Writer::wMBus:
        // bank1.bin takes Bank3 for this writer. The explicit length 4 is needed because the
        // literal holds zero bytes; without it the array would end after the first byte.
        return {file("bank1.bin", i.Bank3), Bank_File{QStringLiteral("bank_T.bin"), QByteArray("\x01\x00\x00\x00", 4)}};
    case Bank_Writer::Template:
        if (Template_Writes_Objects(project.Product_Type))
            return {file("bank3.bin", i.Template_Bank3), file("bank4.bin", i.Template_Bank4)};
        return {file("bank3.bin", i.Template_Bank3)};
    case Bank_Writer::None:
        return {};
    }
    return {};
}

[[nodiscard]] Compile_Status Write_Bank_Files(const QString& project_dir, const std::vector<Bank_File>& files)
{
    // An empty path has to be refused, since QDir would take it as the current directory and the
    // bin folder would appear there.
    if (project_dir.isEmpty())
        return Write_Error(QStringLiteral("bin"), QStringLiteral("no project is open"));
    // Returning before mkpath means that a product with no files does not get an empty bin folder.
    if (files.empty())
        return Compile_Ok;
    const QString bin = QDir(project_dir).filePath(QStringLiteral("bin"));
    if (!QDir().mkpath(bin))
        return Write_Error(bin, QStringLiteral("the folder cannot be created"));

    // Every file goes to its temporary file and to the disk first; only when
    // all of them are there do they replace the old ones.
    std::vector<std::unique_ptr<QSaveFile>> pending;
    for (const Bank_File& f : files) {
        auto out = std::make_unique<QSaveFile>(QDir(bin).filePath(f.Name));
        if (const Outcome opened = Open_Save_File(*out, project_dir); !opened.Ok())
            return Write_Error(out->fileName(), opened.Text);
        // The permissions go on before the content, so that secrets are not first written under
        // wider ones.
        if (f.Owner_Only)
            out->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Outcome written = Write_All(*out, f.Bytes);
        if (written.Ok())
            written = Finish_Save_File(*out);
        if (!written.Ok())
            return Write_Error(out->fileName(), written.Text);
        pending.push_back(std::move(out));
    }
    // A failure here stops the loop: if the second of three commits fails, the first file is new
    // while the second and third remain old.
    for (const std::unique_ptr<QSaveFile>& out : pending)
        if (const Outcome committed = Commit_Save_File(*out); !committed.Ok())
            return Write_Error(out->fileName(), committed.Text);
    return Compile_Ok;
}

[[nodiscard]] Compile_Status Save_Banks(const Project& project, const Compile_Run& run)
{
    // Ok here does not mean that files were written; whether the compile itself failed is told by
    // Compile_Result::Error.
    if (!run.Compiled)
        return Compile_Ok;
    return Write_Bank_Files(project.Project_Dir,
                            Bank_Files_Of(project, run, Find_Product_Compile(project.Product_Type).Writer));
}
