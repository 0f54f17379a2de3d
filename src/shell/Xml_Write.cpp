#include "shell/Xml_Write.h"

#include "shell/Program_State.h"

#include <QDomDocument>

Xml_Writer::Xml_Writer(const QString& path, const QString& root, Comment comment)
    : File_Path(path), File(path), With_Comment(comment)
{
    Open_Failed = !File.open(QIODevice::WriteOnly);
    Xml.setDevice(&File);
    // Formatting starts after the root tag, so the file begins with it.
    Xml.writeStartElement(root);
    Xml.setAutoFormatting(true);
    Xml.setAutoFormattingIndent(2);
}

bool Xml_Writer::Commit(QString* error)
{
    Xml.writeEndElement();
    if (With_Comment == Version_Comment)
        Xml.writeComment(QStringLiteral("SW_VERSION = ") + Firmware_Version());
    Xml.writeCharacters(QStringLiteral("\n"));
    if (Open_Failed || Xml.hasError() || !File.commit()) {
        if (error)
            *error = QStringLiteral("The file %1 could not be written: %2").arg(File_Path, File.errorString());
        File.cancelWriting();
        return false;
    }
    return true;
}

bool Save_Dom_Document(const QDomDocument& doc, const QString& path, QString* error)
{
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        const QByteArray bytes = doc.toByteArray(2);
        if (f.write(bytes) == bytes.size() && f.commit())
            return true;
    }
    if (error)
        *error = QStringLiteral("The file %1 could not be written: %2").arg(path, f.errorString());
    f.cancelWriting();
    return false;
}
