/*
 * Converts between the dialog's values and the elements of the XML file, driven by one key table
 * for both directions. Writing turns a control's value into its stored form; reading checks the
 * stored text and turns it back into what the control holds. A row's conditions see the same
 * values object that reading is filling, so rows set early can decide whether later rows are read
 * at all.
 */
#include "communication/ParGen_File.h"

#include "communication/ParGen_Keys.h"
#include "shell/Editions.h"
#include "shell/Parse_Int.h"
#include "shell/Xml_Write.h"

namespace {

QString Stored_Form(const ParGen_Key& k, int product_type, const Comm_Params& values)
{
    switch (k.Form) {
    case Key_Form::Text:
        return values.Text(k.Control);
    case Key_Form::Index:
        return QString::number(values.Index(k.Control));
    case Key_Form::Flag:
        return values.Flag(k.Control) ? QStringLiteral("1") : QStringLiteral("0");
    case Key_Form::List_Text: {
        const QStringList entries = Combo_Entries(k.Control, product_type);
        const int i = values.Index(k.Control);
        // No selection (-1) is stored as the first entry's text, so index 2 of the security levels
        // gives "Auth Priv" and -1 gives "NoAuth NoPriv".
        return entries.value(i >= 0 && i < entries.size() ? i : 0);
    }
    }
    return {};
}

QString Shown_Form(const ParGen_Key& k, int product_type, const QString& stored)
{
    switch (k.Form) {
    case Key_Form::Text:
        return stored;
    case Key_Form::Index: {
        const std::optional<int> i = Parse_Int(stored);
        const int count = int(Combo_Entries(k.Control, product_type).size());
        return i && *i >= 0 && *i < count ? QString::number(*i) : k.Missing;
    }
    case Key_Form::Flag:
        return stored == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
    case Key_Form::List_Text:
        return QString::number(k.Parse_List(stored));
    }
    return k.Missing;
}

}  // namespace

Outcome Write_ParGen(const QString& path, int product_type, const Comm_Params& values)
{
    Xml_Writer w(path, QString::fromLatin1(Formats::ParGen::Root), Firmware_Version(product_type));
    bool secret = false;
    for (const ParGen_Key& k : ParGen_Key_Table()) {
        if (!k.Written(product_type, values))
            continue;
        w.Text_Element(k.Element, Stored_Form(k, product_type, values));
        secret = secret || Is_Pass_Phrase(k.Control);
    }
    // The flag follows the rows written, not their content, so an empty pass phrase restricts the
    // file too. It has to be set before Commit.
    if (secret)
        w.Owner_Only();
    return w.Commit();
}

ParGen_Read Read_ParGen(const QString& path, int product_type, Comm_Params& values)
{
    const Xml_Load load = Load_Xml_File(path);
    ParGen_Read r{load.Result, load.Error};
    if (!load.Ok())
        return r;
    for (const ParGen_Key& k : ParGen_Key_Table()) {
        // A skipped row leaves its control's present value alone; it is not reset to the missing
        // value.
        if (!k.Read(product_type, values))
            continue;
        const QDomElement e = Child(load.Root, k.Element);
        if ((k.Fixed && k.Fixed(product_type, values)) || e.isNull())
            values.Set_Text(k.Control, k.Missing);
        else
            values.Set_Text(k.Control, Shown_Form(k, product_type, e.text()));
    }
    return r;
}
