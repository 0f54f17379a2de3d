#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

// A small file system of its own (tmpfs), mounted over a scratch folder for
// one test. The test puts its old files in, then Fill() takes the last free
// byte, so that every later write fails with "No space left on device" as on
// a real full disk. Mounting needs root (CI runs as root); where it is not
// permitted Mounted() is false and the test skips.
class Full_Disk {
public:
    explicit Full_Disk(const char* size = "size=256k")
    {
        Is_Mounted =
            Dir.isValid() && ::mount("tmpfs", QFile::encodeName(Dir.path()).constData(), "tmpfs", 0, size) == 0;
    }
    ~Full_Disk()
    {
        if (Is_Mounted)
            ::umount2(QFile::encodeName(Dir.path()).constData(), MNT_DETACH);
    }
    Full_Disk(const Full_Disk&) = delete;
    Full_Disk& operator=(const Full_Disk&) = delete;

    bool Mounted() const { return Is_Mounted; }
    QString Path(const QString& name = {}) const { return name.isEmpty() ? Dir.path() : Dir.filePath(name); }

    // Writes a filler file until the file system has no room left.
    void Fill() const
    {
        const int fd = ::open(QFile::encodeName(Dir.filePath(".filler")).constData(), O_WRONLY | O_CREAT, 0600);
        if (fd < 0)
            return;
        const QByteArray block(4096, 'f');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) { }
        while (::write(fd, "f", 1) > 0) { }
        ::close(fd);
    }

    // The names in a folder of the disk, the filler left out.
    QStringList Names(const QString& folder = {}) const
    {
        QStringList names = QDir(Path(folder)).entryList(QDir::Files | QDir::Hidden | QDir::System);
        names.removeAll(QStringLiteral(".filler"));
        return names;
    }

private:
    QTemporaryDir Dir;
    bool Is_Mounted = false;
};

// While it lives, no file of this process may grow past `bytes`: a write
// beyond fails with "File too large" at the moment the data goes to the file,
// as on a device that fails when the data is flushed. Needs no rights, so
// the failure is tested on every machine. SIGXFSZ is left as the process has
// it: the program's start-up (Ignore_File_Size_Signal) must keep it from
// ending the process.
class File_Size_Limit {
public:
    explicit File_Size_Limit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &Old);
        rlimit now = Old;
        now.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &now);
    }
    ~File_Size_Limit() { ::setrlimit(RLIMIT_FSIZE, &Old); }
    File_Size_Limit(const File_Size_Limit&) = delete;
    File_Size_Limit& operator=(const File_Size_Limit&) = delete;

private:
    rlimit Old{};
};
