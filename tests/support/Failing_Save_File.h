#pragma once

#include <QSaveFile>

// A save file whose device takes only so many bytes and then fails as a full
// disk does.
class Failing_Save_File : public QSaveFile {
public:
    Failing_Save_File(const QString& path, qint64 budget) : QSaveFile(path), Budget(budget) { }

protected:
    qint64 writeData(const char* data, qint64 len) override
    {
        if (Budget < len) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        Budget -= len;
        return QSaveFile::writeData(data, len);
    }

private:
    qint64 Budget;
};
