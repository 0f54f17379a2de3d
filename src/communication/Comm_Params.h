#pragma once

#include <QHash>
#include <QString>

// What the Set Communication dialog shows, by control name: the text of an
// edit, the selected entry of a drop-down list (decimal, -1 for none) or the
// state of a check box ("1" ticked, "0" not). The dialog is a view over it;
// ParGen.xml is written from it and read into it.
class Comm_Params {
public:
    QString Text(const QString& control) const { return Values.value(control); }
    int Index(const QString& control) const;
    bool Flag(const QString& control) const { return Values.value(control) == QLatin1String("1"); }

    void Set_Text(const QString& control, const QString& text) { Values.insert(control, text); }
    void Set_Index(const QString& control, int index) { Values.insert(control, QString::number(index)); }
    void Set_Flag(const QString& control, bool on)
    {
        Values.insert(control, on ? QStringLiteral("1") : QStringLiteral("0"));
    }

    bool Has(const QString& control) const { return Values.contains(control); }
    const QHash<QString, QString>& All() const { return Values; }
    bool operator==(const Comm_Params&) const = default;

private:
    QHash<QString, QString> Values;
};
