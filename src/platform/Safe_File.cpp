/*
 * Reads and replaces files only where Find_Place allows it, and turns each failure into a text.
 * Find_Place resolves links and compares real paths; Read_File_In then opens the resolved path and
 * checks the open file again. Saving runs in a fixed order on one QSaveFile: open, write, flush to
 * disk, commit, so the old file is replaced only after the new data has been synced. The steps
 * report through Outcome, and Save_File stops at the first that is not Ok. Moving a file without
 * overwriting another stands apart from both.
 */
#include "platform/Safe_File.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString System_Text(int error_number) { return QString::fromLocal8Bit(std::strerror(error_number)); }

// The absolute path with all links resolved, or an empty string when some part of it does not
// exist or cannot be reached. realpath allocates its result, hence the free.
QString Real_Path(const QString& path)
{
    char* real = ::realpath(QFile::encodeName(path).constData(), nullptr);
    if (!real)
        return {};
    const QString result = QFile::decodeName(real);
    std::free(real);
    return result;
}

QString What_It_Is(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("it is a FIFO");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("it is a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("it is a socket");
    return QStringLiteral("it is no regular file");
}

// Starts as Missing, which Find_Place returns unchanged for a path where a new file may be made.
struct Place {
    File_Place::Status Result = File_Place::Missing;
    QString Reason;
    QString Real;  // Usable: the file with its links resolved
};

// Sorts a path into Missing, Refused or Usable. Without a folder, the one the path names is the
// limit, so a link in that folder may lead to a file in it or below it, but not beside it.
Place Find_Place(const QString& path, const QString& folder)
{
    Place p;
    const QString file = QFileInfo(path).absoluteFilePath();
    const QString dir = folder.isEmpty() ? QFileInfo(file).absolutePath() : QFileInfo(folder).absoluteFilePath();
    struct stat st { };
    // The added slash keeps "/a/data2/x" from passing as inside "/a/data". A folder that could not
    // be resolved is empty here and contains nothing.
    const auto inside = [](const QString& real, const QString& real_dir) {
        return !real_dir.isEmpty() && (real == real_dir || real.startsWith(real_dir + QLatin1Char('/')));
    };
    // lstat looks at the entry itself, so a link that leads nowhere counts as present and is
    // refused further down, not taken for a missing file.
    if (::lstat(QFile::encodeName(file).constData(), &st) != 0) {
        if (errno != ENOENT && errno != ENOTDIR) {
            p.Result = File_Place::Refused;
            p.Reason = System_Text(errno);
            return p;
        }
        // A new file is made where its folder really is, which must be in
        // the folder too.
        const QString real_parent = Real_Path(QFileInfo(file).absolutePath());
        // A parent that does not exist resolves to nothing and leaves the result at Missing;
        // opening a file there then fails with the system's own reason.
        if (!real_parent.isEmpty() && !inside(real_parent, Real_Path(dir))) {
            p.Result = File_Place::Refused;
            p.Reason = QStringLiteral("its folder leads to %1, outside the folder %2")
                           .arg(QDir::toNativeSeparators(real_parent), QDir::toNativeSeparators(dir));
        }
        return p;
    }
    // The entry exists: from here each early return is a refusal, and only the last lines make it
    // Usable.
    p.Result = File_Place::Refused;
    const QString real = Real_Path(file);
    if (real.isEmpty()) {
        p.Reason = S_ISLNK(st.st_mode) ? QStringLiteral("it is a link that leads to no file") : System_Text(errno);
        return p;
    }
    const QString real_dir = Real_Path(dir);
    // inside() also accepts the folder itself, so that case, such as a link to ".", is ruled out
    // separately.
    if (real == real_dir || !inside(real, real_dir)) {
        p.Reason = QStringLiteral("it leads to %1, outside its folder %2")
                       .arg(QDir::toNativeSeparators(real), QDir::toNativeSeparators(dir));
        return p;
    }
    // Replaces the lstat data, which may describe a link, with that of the resolved file.
    if (::stat(QFile::encodeName(real).constData(), &st) != 0) {
        p.Reason = System_Text(errno);
        return p;
    }
    if (!S_ISREG(st.st_mode)) {
        p.Reason = What_It_Is(st.st_mode);
        return p;
    }
    p.Result = File_Place::Usable;
    p.Real = real;
    return p;
}

// Reads an open regular file to its end, at most max_bytes + 1 bytes.
bool Read_Fd(int fd, qint64 max_bytes, QByteArray& bytes, int& error_number)
{
    constexpr qint64 Chunk = 1 << 16;
    for (;;) {
        // The one byte beyond the limit shows the caller that a file is too large: with max_bytes
        // 100 reading stops at 101 bytes, while a file of exactly 100 ends by itself.
        const qint64 room = std::min<qint64>(Chunk, max_bytes + 1 - bytes.size());
        if (room <= 0)
            return true;
        const qsizetype at = bytes.size();
        bytes.resize(at + room);
        const ssize_t n = ::read(fd, bytes.data() + at, size_t(room));
        if (n < 0 && errno == EINTR) {
            // Takes back the room added for this read, so that bytes holds only what was really
            // read.
            bytes.resize(at);
            continue;
        }
        if (n < 0) {
            error_number = errno;
            bytes.resize(at);
            return false;
        }
        bytes.resize(at + n);
        if (n == 0)
            return true;
    }
}

Outcome Fail(QSaveFile& file, const QString& why)
{
    // A cancelled commit removes the temporary file at once.
    if (file.isOpen()) {
        file.cancelWriting();
        file.commit();
    }
    return Outcome::Error(why);
}

}  // namespace

QString File_Error_Reason(const QString& device_error, int error_number)
{
    // "Unknown error" is the text Qt gives when a device has set none, so errno tells more.
    if (!device_error.isEmpty() && device_error != QLatin1String("Unknown error"))
        return device_error;
    if (error_number != 0)
        return System_Text(error_number);
    return QStringLiteral("the data did not reach the disk");
}

File_Place Check_File_Place(const QString& path, const QString& folder)
{
    const Place p = Find_Place(path, folder);
    return {p.Result, p.Reason};
}

File_Bytes Read_File_In(const QString& path, qint64 max_bytes, const QString& folder)
{
    File_Bytes r;
    const Place p = Find_Place(path, folder);
    const auto refuse = [&](const QString& reason) {
        r.Result = File_Bytes::Refused;
        r.Bytes.clear();
        r.Error = QStringLiteral("The file %1 cannot be read: %2").arg(QDir::toNativeSeparators(path), reason);
        return r;
    };
    // Missing is not an error: the result goes back with no bytes and no error text.
    if (p.Result == File_Place::Missing)
        return r;
    if (p.Result == File_Place::Refused)
        return refuse(p.Reason);
    // Non-blocking and not through a link: should the file have been swapped
    // for a FIFO or a link since it was looked at, the open still cannot hang.
    const int fd =
        ::open(QFile::encodeName(p.Real).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return refuse(System_Text(errno));
    struct stat st { };
    int error_number = 0;
    // Asks the open descriptor, not the path, so type and size are those of the very file that is
    // read.
    bool ok = ::fstat(fd, &st) == 0;
    if (!ok)
        error_number = errno;
    QString reason;
    if (ok && !S_ISREG(st.st_mode))
        reason = What_It_Is(st.st_mode);
    else if (ok && st.st_size > max_bytes)
        reason = QStringLiteral("it holds %1 bytes, more than the %2 bytes a file of its kind may hold")
                     .arg(qint64(st.st_size))
                     .arg(max_bytes);
    if (ok && reason.isEmpty()) {
        r.Bytes.reserve(qsizetype(st.st_size) + 1);
        ok = Read_Fd(fd, max_bytes, r.Bytes, error_number);
        // The size was taken before reading; a file that grew since, or whose reported size is too
        // small, is caught here.
        if (ok && r.Bytes.size() > max_bytes)
            reason = QStringLiteral("it holds more than the %1 bytes a file of its kind may hold").arg(max_bytes);
    }
    ::close(fd);
    if (!ok)
        return refuse(System_Text(error_number));
    if (!reason.isEmpty())
        return refuse(reason);
    r.Result = File_Bytes::Read;
    return r;
}

Outcome Open_Save_File(QSaveFile& file, const QString& folder)
{
    const Place p = Find_Place(file.fileName(), folder);
    // Missing goes on as well, since a first save creates the file.
    if (p.Result == File_Place::Refused)
        return Outcome::Error(p.Reason);
    // Unbuffered: every write reaches the file at once and is checked there,
    // none is left to a flush whose failure would go unseen.
    errno = 0;
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Outcome::Done();
    return Outcome::Error(File_Error_Reason(file.errorString(), errno));
}

Outcome Write_All(QSaveFile& file, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        // Cleared before the call so that an errno left by something earlier is not reported as
        // the reason; zero makes File_Error_Reason fall back on its fixed text.
        errno = 0;
        const qint64 n = file.write(bytes.data() + done, bytes.size() - done);
        // A short write is tried again for the rest: the next one fails with
        // the reason.
        if (n <= 0)
            return Fail(file, File_Error_Reason(file.errorString(), errno));
        done += qsizetype(n);
    }
    return Outcome::Done();
}

Outcome Finish_Save_File(QSaveFile& file)
{
    if (!file.isOpen())
        return Fail(file, File_Error_Reason(file.errorString(), 0));
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return Fail(file, File_Error_Reason(file.errorString(), errno));
    // Some file systems tell a full disk only when the data goes to it.
    const int fd = file.handle();
    // EINVAL and EROFS mean that this kind of file cannot be synced, not that data was lost, so
    // they do not fail the save.
    if (fd >= 0 && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        return Fail(file, System_Text(errno));
    return Outcome::Done();
}

Outcome Commit_Save_File(QSaveFile& file)
{
    // Syncs first, so a caller need not call Finish_Save_File itself. Were the rename to come
    // first, a crash could leave the new name on data that never reached the disk.
    if (Outcome finished = Finish_Save_File(file); !finished.Ok())
        return finished;
    errno = 0;
    if (file.commit())
        return Outcome::Done();
    return Outcome::Error(File_Error_Reason(file.errorString(), errno));
}

void Ignore_File_Size_Signal() { std::signal(SIGXFSZ, SIG_IGN); }

Move_Result Move_Without_Replacing(const QString& path, const QString& new_path, QString* reason)
{
    const QByteArray from = QFile::encodeName(path);
    const QByteArray to = QFile::encodeName(new_path);
    // The kernel checks and renames in one step, so no entry made in between is overwritten.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return Move_Result::Moved;
    if (errno == EEXIST)
        return Move_Result::Taken;
    // lstat makes a link at the new name count as Taken even when it leads nowhere. Other errors
    // skip this and are reported as they are.
    if (errno == EINVAL || errno == ENOSYS) {
        // A file system without the no-replace rename: looked at first.
        struct stat st { };
        if (::lstat(to.constData(), &st) == 0)
            return Move_Result::Taken;
        if (::rename(from.constData(), to.constData()) == 0)
            return Move_Result::Moved;
    }
    // errno comes from the last rename tried; callers that need no reason pass a null pointer.
    if (reason)
        *reason = System_Text(errno);
    return Move_Result::Failed;
}

Outcome Save_File(QSaveFile& file, QByteArrayView bytes, bool owner_only, const QString& folder)
{
    Outcome saved = Open_Save_File(file, folder);
    if (saved.Ok()) {
        // Needs the open file to act on, and comes ahead of the content.
        if (owner_only)
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        saved = Write_All(file, bytes);
    }
    if (saved.Ok())
        saved = Commit_Save_File(file);
    if (saved.Ok())
        return saved;
    // Open, write and commit give only the bare reason; the file's name is added here, once for
    // all of them.
    return Outcome::Error(QStringLiteral("The file %1 could not be written: %2")
                              .arg(QDir::toNativeSeparators(file.fileName()), saved.Text));
}

Outcome Save_File(const QString& path, QByteArrayView bytes, const QString& folder)
{
    // Should a step fail, the destructor of this local QSaveFile discards whatever was not
    // committed.
    QSaveFile file(path);
    return Save_File(file, bytes, false, folder);
}
