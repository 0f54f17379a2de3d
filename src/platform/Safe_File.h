#pragma once

#include "platform/Outcome.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QSaveFile;

// The files of the program (project, settings, template and language files)
// are used only when they are regular files inside their own folder. A link
// is followed when it ends on a regular file inside that folder; a link that
// leads out of it or to nothing, a device, a FIFO or a folder is refused, and
// nothing is opened that could block.

struct [[nodiscard]] File_Place {
    enum Status { Missing, Refused, Usable };
    Status Result = Missing;
    QString Error;  // Refused: names the file and says what it is
};

// Whether path may be read or replaced; folder is where it must stay (empty:
// the folder path names).
File_Place Check_File_Place(const QString& path, const QString& folder = {});

struct [[nodiscard]] File_Bytes {
    enum Status { Missing, Refused, Read };
    Status Result = Missing;
    QByteArray Bytes;
    QString Error;  // Refused: names the file and the reason
};

// The whole of a file that Check_File_Place allows and that holds at most
// max_bytes bytes; a larger one is refused unread.
File_Bytes Read_File_In(const QString& path, qint64 max_bytes, const QString& folder = {});

// The one way a file is replaced. Open_Save_File opens the save file (its
// data goes to a temporary file beside it) when the place allows it;
// Write_All writes bytes and checks that all of them were written;
// Finish_Save_File flushes the data to the disk and checks that too, and
// Commit_Save_File then puts the new file in place of the old one. On any
// failure the error is the system's reason, the temporary file is removed
// and the old file stays as it was.
Outcome Open_Save_File(QSaveFile& file, const QString& folder = {});
Outcome Write_All(QSaveFile& file, QByteArrayView bytes);
Outcome Finish_Save_File(QSaveFile& file);
Outcome Commit_Save_File(QSaveFile& file);

// Open, write, finish and commit in one; the error then reads "The file <path>
// could not be written: <reason>". owner_only: the new file is readable and
// writable by its owner only (it holds a secret of the user's).
Outcome Save_File(QSaveFile& file, QByteArrayView bytes, bool owner_only = false, const QString& folder = {});
Outcome Save_File(const QString& path, QByteArrayView bytes, const QString& folder = {});

// A write past the process's file-size limit (ulimit -f) fails with "File too
// large", which the checked save reports, instead of ending the program with
// SIGXFSZ. The program's start-up calls it.
void Ignore_File_Size_Signal();

// Gives path the name new_path, whatever kind of entry it is (a link itself is
// moved, not what it leads to), unless an entry of that name exists (Taken).
enum class Move_Result { Moved, Taken, Failed };
Move_Result Move_Without_Replacing(const QString& path, const QString& new_path, QString* reason);

// The reason of a failed file operation: the device's own text, or the
// system's for errno when the device has none.
QString File_Error_Reason(const QString& device_error, int error_number);
