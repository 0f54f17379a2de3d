/*
 * Finds, reads, caches and writes device templates, and takes object names apart and puts them
 * together again. A request to Template_Cache::Template goes through Find, which turns the name
 * into a path with Find_Template and the path into data with Read_Device_Template, keeping both
 * results for the next request. Values stay text from file to file; Template_Number turns them
 * into numbers for whoever needs one. Split_Object_Name yields four pieces in the order in which
 * Object_Name joins them with the three address texts.
 */
#include "devices/Device_Template.h"

#include "formats/Device_Template.h"
#include "shell/Parse_Int.h"
#include "shell/Projects.h"
#include "shell/Xml_Read.h"
#include "shell/Xml_Write.h"

#include "platform/Safe_File.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace T = Formats::Device_Template;

namespace {

using Formats::Str;

// The text of the first child of that name; empty when there is none.
QString Text_Of(const QDomElement& parent, Formats::Name name) { return Child(parent, Str(name)).text(); }

// Child elements are taken whatever their name, and their order is the byte order of the frame.
QStringList Frame_Bytes(const QDomElement& parent)
{
    QStringList bytes;
    for (const QDomElement& b : Child_Elements(Child(parent, Str(T::Frame))))
        bytes.append(b.text());
    return bytes;
}

Template_Variable Read_Variable(const QDomElement& v)
{
    Template_Variable t;
    t.FrameNumber = Text_Of(v, T::FrameNumber);
    t.PositionInFrame = Text_Of(v, T::PositionInFrame);
    t.Dimension = Text_Of(v, T::Dimension);
    t.UsedInMoreVars = Text_Of(v, T::UsedInMoreVars);
    t.ObjectType = Text_Of(v, T::ObjectType);
    t.PostOperation = Text_Of(v, T::PostOperation);
    t.LengthWriteFrame = Text_Of(v, T::LengthWriteFrame);
    t.Frame = Frame_Bytes(v);
    t.Units = Text_Of(v, T::Units);
    t.Options = Text_Of(v, T::Options);
    t.ObjectName = Text_Of(v, T::ObjectName);
    for (int i = 0; i < 4; ++i)
        t.ON_Split[i] = Text_Of(v, T::ON_Split[i]);
    t.Description = Text_Of(v, T::Description);
    return t;
}

Template_Request Read_Request(const QDomElement& r)
{
    Template_Request t;
    t.Step = Text_Of(r, T::Step);
    t.FrameNumber = Text_Of(r, T::FrameNumber);
    t.FrameLength = Text_Of(r, T::FrameLength);
    t.Frame = Frame_Bytes(r);
    t.ByteToChange = Text_Of(r, T::ByteToChange);
    t.Reply = Text_Of(r, T::Reply);
    t.NextStep = Text_Of(r, T::NextStep);
    t.VariablesForFrame = Text_Of(r, T::VariablesForFrame);
    return t;
}

void Write_Frame(Xml_Writer& w, const QStringList& bytes)
{
    w.Start(Str(T::Frame));
    for (const QString& b : bytes)
        w.Text_Element(Str(T::Byte_Frame), b);
    w.End();
}

// Returns a string of its own, so a result does not depend on the text the view was cut from.
QString Trimmed(QStringView text) { return Trim_Blanks(text).toString(); }

}  // namespace

int Template_Number(const QString& text, int fallback) { return Parse_Int_Or(text, fallback); }

// QDir::filePath returns an absolute name unchanged, which would lead out of the template folder,
// hence the second test.
bool Is_Template_File_Name(const QString& name) { return Is_Plain_Name(name) && !QDir::isAbsolutePath(name); }

// Three outcomes: Error set for a refused name, both Error and Path empty when nothing matches,
// Path set for a match.
Template_Lookup Find_Template(const QString& template_dir, const QString& name)
{
    Template_Lookup found;
    if (!Is_Template_File_Name(name)) {
        found.Error = QStringLiteral("the template name \"%1\" is no plain file name in the template folder").arg(name);
        return found;
    }
    // QDir takes an empty path as the current folder, so without this test templates would be
    // sought there.
    if (template_dir.isEmpty())
        return found;
    const QDir dir(template_dir);
    // A folder of that name is found too, so that its reading names it as a
    // folder rather than the template being missing.
    const QFileInfo exact(dir.filePath(name));
    // An exact match goes ahead of the search that ignores case, so with a.xml and A.xml side by
    // side the one asked for is found.
    if (exact.isFile() || exact.isDir()) {
        found.Path = dir.filePath(name);
        return found;
    }
    // Projects come from systems that ignore the case of file names.
    const QStringList names =
        dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    // The list is sorted by name, so among several matches the pick does not depend on the order
    // the file system gives.
    for (const QString& n : names) {
        if (n.compare(name, Qt::CaseInsensitive) == 0) {
            found.Path = dir.filePath(n);
            break;
        }
    }
    return found;
}

QStringList List_Templates(const QString& template_dir)
{
    if (template_dir.isEmpty())
        return {};
    const QDir dir(template_dir);
    QStringList names;
    // The extension in any case, as the systems the templates come from match
    // it; a read-only file (by its own bits, whoever runs the program) is left out.
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (f.fileName().endsWith(QLatin1String(".xml"), Qt::CaseInsensitive) &&
            f.permission(QFileDevice::WriteOwner) &&
            Check_File_Place(f.filePath(), template_dir).Result == File_Place::Usable)
            names.append(f.fileName());
    }
    // Ignoring case puts abc.xml before Bcd.xml, where plain character order would put the capital
    // first.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

Template_Read Read_Device_Template(const QString& path)
{
    Template_Read read;
    const Xml_Load load = Load_Xml_File(path);
    if (load.Result == Xml_Load::Missing) {
        read.Error = QStringLiteral("The template %1 does not exist.").arg(path);
        return read;
    }
    if (!load.Ok()) {
        read.Result = Template_Read::Damaged;
        read.Error = load.Error;
        return read;
    }
    read.Result = Template_Read::Loaded;
    for (const QDomElement& v : Child_Elements(Child(load.Root, Str(T::List_Variables))))
        read.Template.Variables.append(Read_Variable(v));
    for (const QDomElement& r : Child_Elements(Child(load.Root, Str(T::List_Requests))))
        read.Template.Requests.append(Read_Request(r));
    read.Template.Type = Text_Of(Child(load.Root, Str(T::Device_Type)), T::Type);
    return read;
}

Template_Cache::Found Template_Cache::Find(const QString& name)
{
    // Failed lookups are kept too, so a template that turns up later is not seen by this cache.
    auto lookup = Lookups.find(name);
    if (lookup == Lookups.end())
        lookup = Lookups.insert(name, Find_Template(Dir, name));
    Found found{*lookup, nullptr};
    if (!found.Lookup.Found())
        return found;
    // Keyed by path, not by name, so two spellings that lead to one file share a single read.
    auto read = Reads.find(found.Lookup.Path);
    if (read == Reads.end())
        read = Reads.emplace(found.Lookup.Path, Read_Device_Template(found.Lookup.Path)).first;
    // Points into Reads, so what Template returns must not outlive the cache.
    found.Read = &read->second;
    return found;
}

const Device_Template* Template_Cache::Template(const QString& name, QString* why)
{
    // The order of the tests matters: Read is null when no path was found, so it is tested before
    // Ok is called on it. why must point to a string, and is left untouched on success.
    const Found found = Find(name);
    if (!found.Lookup.Error.isEmpty()) {
        *why = found.Lookup.Error;
        return nullptr;
    }
    if (!found.Read) {
        *why = QStringLiteral("the template %1 is missing").arg(name);
        return nullptr;
    }
    if (!found.Read->Ok()) {
        *why = found.Read->Error;
        return nullptr;
    }
    return &found.Read->Template;
}

Outcome Write_Device_Template(std::unique_ptr<QSaveFile> file, const Device_Template& t)
{
    Xml_Writer w(std::move(file), Str(T::Root), Xml_Writer::No_Version_Comment);
    w.Start(Str(T::List_Variables));
    for (const Template_Variable& v : t.Variables) {
        w.Start(Str(T::Var));
        w.Text_Element(Str(T::FrameNumber), v.FrameNumber);
        w.Text_Element(Str(T::PositionInFrame), v.PositionInFrame);
        w.Text_Element(Str(T::Dimension), v.Dimension);
        w.Text_Element(Str(T::UsedInMoreVars), v.UsedInMoreVars);
        w.Text_Element(Str(T::ObjectType), v.ObjectType);
        w.Text_Element(Str(T::PostOperation), v.PostOperation);
        w.Text_Element(Str(T::LengthWriteFrame), v.LengthWriteFrame);
        Write_Frame(w, v.Frame);
        w.Text_Element(Str(T::Units), v.Units);
        w.Text_Element(Str(T::Options), v.Options);
        w.Text_Element(Str(T::ObjectName), v.ObjectName);
        for (int i = 0; i < 4; ++i)
            w.Text_Element(Str(T::ON_Split[i]), v.ON_Split[i]);
        w.Text_Element(Str(T::Description), v.Description);
        w.End();
    }
    w.End();
    w.Start(Str(T::List_Requests));
    for (const Template_Request& r : t.Requests) {
        w.Start(Str(T::Request));
        w.Text_Element(Str(T::Step), r.Step);
        w.Text_Element(Str(T::FrameNumber), r.FrameNumber);
        w.Text_Element(Str(T::FrameLength), r.FrameLength);
        Write_Frame(w, r.Frame);
        w.Text_Element(Str(T::ByteToChange), r.ByteToChange);
        w.Text_Element(Str(T::Reply), r.Reply);
        w.Text_Element(Str(T::NextStep), r.NextStep);
        w.Text_Element(Str(T::VariablesForFrame), r.VariablesForFrame);
        w.End();
    }
    w.End();
    w.Start(Str(T::Device_Type));
    w.Text_Element(Str(T::Type), t.Type);
    w.End();
    return w.Commit();
}

Outcome Write_Device_Template(const QString& template_dir, const QString& name, const Device_Template& t)
{
    // Tested before the QSaveFile exists, so a refused name opens nothing; an empty folder would
    // otherwise mean the current one.
    if (!Is_Template_File_Name(name) || template_dir.isEmpty())
        return Outcome::Error(QStringLiteral("The template \"%1\" was not written: it is no plain file name in the "
                                             "template folder %2")
                                  .arg(name, template_dir));
    return Write_Device_Template(std::make_unique<QSaveFile>(QDir(template_dir).filePath(name)), t);
}

// Each marker is searched for in what follows the one before, so they must come in the order xx',
// yy', zzz'. Failed_Split is the number of the first marker not found. "M xx'S yy'T zzz'E" gives
// the pieces M, 'S, 'T and 'E.
Name_Split Split_Object_Name(const QString& pattern)
{
    Name_Split split;
    const QString n = Trimmed(pattern);
    const qsizetype x = n.indexOf(QLatin1String("xx'"));
    if (x < 0) {
        split.Failed_Split = 1;
        return split;
    }
    // Skips two characters, not three, so the quote stays at the head of the next piece.
    const QString r1 = Trimmed(QStringView(n).mid(x + 2));
    const qsizetype y = r1.indexOf(QLatin1String("yy'"));
    if (y < 0) {
        split.Failed_Split = 2;
        return split;
    }
    const QString r2 = Trimmed(QStringView(r1).mid(y + 2));
    const qsizetype z = r2.indexOf(QLatin1String("zzz'"));
    if (z < 0) {
        split.Failed_Split = 3;
        return split;
    }
    split.Pieces = {Trimmed(QStringView(n).left(x)), Trimmed(QStringView(r1).left(y)), Trimmed(QStringView(r2).left(z)),
                    Trimmed(QStringView(r2).mid(z + 3))};
    return split;
}

// Pads the text and does not read it as a number: "7" to length 2 gives "07", an empty text "00",
// and a longer one such as "123" stays whole.
QString Add_Zero_Str(const QString& text, int min_len)
{
    return text.size() >= min_len ? text : QString(min_len - text.size(), u'0') + text;
}

// With the pieces M, 'S, 'T, 'E and the texts 1, 2 and 3 the name is M01'S02'T003'E.
QString Object_Name(const std::array<QString, 4>& pieces, const QString& msb, const QString& sst,
                    const QString& third_field)
{
    return pieces[0] + Add_Zero_Str(msb, 2) + pieces[1] + Add_Zero_Str(sst, 2) + pieces[2] +
           Add_Zero_Str(third_field, 3) + pieces[3];
}
