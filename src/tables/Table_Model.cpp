/*
 * Keeps the text cells of one table section in a flat row-major list and tells which rows belong
 * to the table. Construction and each new capacity end in Reset, which sizes and refills Cells and
 * Origins together, so both match Rows. Callers count rows and columns from 1, while the lists
 * count from 0. Has_Key underlies Rows_In_Use and the keyed walk of Table_Rows.
 */
#include "tables/Table_Model.h"

#include <algorithm>

Column_Def Col(const QString& attribute, int header, const QString& fixed_header)
{
    Column_Def c;
    c.Attribute = attribute;
    c.Header_Text = header;
    c.Header_Fixed = fixed_header;
    return c;
}

Shared_List Number_List(int first, int last)
{
    auto list = std::make_shared<QStringList>();
    // A range with last below first reserves nothing and gives an empty list; 0 to 1438 reserves
    // 1439.
    list->reserve(last >= first ? last - first + 1 : 0);
    for (int i = first; i <= last; ++i)
        list->append(QString::number(i));
    return list;
}

Shared_List Text_List(const QStringList& texts) { return std::make_shared<const QStringList>(texts); }

// Only the address of section is kept, so the section must outlive the table.
Table_Model::Table_Model(const Formats::Section& section, QList<Column_Def> columns, int key_column)
    : Desc(&section), Section_Name(section.Element_Name()), Defs(std::move(columns)), Key(key_column)
{
    Set_Capacity(section.Capacity);
}

int Table_Model::Column_Of(QAnyStringView attribute) const
{
    for (int c = 1; c <= Column_Count(); ++c)
        if (Is(Column(c), attribute))
            return c;
    return 0;
}

QString Table_Model::Cell(int row, int col) const
{
    if (row < 1 || row > Rows || col < 1 || col > Column_Count())
        return {};
    // With 5 columns, row 3 column 2 is at 2 * 5 + 2 - 1 = 11.
    return Cells.at(qsizetype(row - 1) * Column_Count() + col - 1);
}

void Table_Model::Set_Cell(int row, int col, const QString& text)
{
    if (row < 1 || row > Rows || col < 1 || col > Column_Count())
        return;
    Cells[qsizetype(row - 1) * Column_Count() + col - 1] = text;
    // Counts even when the new text equals the old one.
    ++Changes;
}

bool Table_Model::Is_Check_Column(int col) const
{
    return col >= 1 && col <= Column_Count() && Defs.at(col - 1).Kind == Column_Kind::Check;
}

void Table_Model::Reset()
{
    const int cols = Column_Count();
    Cells.resize(qsizetype(Rows) * cols);
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < cols; ++c)
            Cells[qsizetype(r) * cols + c] = Defs.at(c).Reset_Value;
    Origins.resize(Rows);
    for (int r = 0; r < Rows; ++r)
        Origins[r] = r + 1;
    ++Changes;
}

void Table_Model::Row_Inserted(int n)
{
    if (n < 1 || n > Rows)
        return;
    // The cells are not touched here. Dropping the last entry keeps one origin per row: 1, 2, 3
    // with a row inserted at 2 becomes 1, 0, 2.
    Origins.insert(n - 1, 0);
    Origins.removeLast();
}

void Table_Model::Row_Deleted(int n)
{
    if (n < 1 || n > Rows)
        return;
    // Origins 1, 2, 3 become 1, 3, 0 when row 2 goes.
    Origins.remove(n - 1);
    Origins.append(0);
}

void Table_Model::Set_Capacity(int rows)
{
    Rows = rows < 0 ? 0 : rows;
    Reset();
}

bool Table_Model::Has_Key(int row) const
{
    // A table without a key column has no keyed rows, so it needs the Every_Row walk to yield any.
    if (row < 1 || row > Rows || Key < 1 || Key > Column_Count())
        return false;
    const QString& key = Cells.at(qsizetype(row - 1) * Column_Count() + Key - 1);
    if (Blank_Key)
        return !key.isEmpty();
    // Read in place: the walks ask every row of a table.
    return std::any_of(key.cbegin(), key.cend(), [](QChar c) { return !c.isSpace(); });
}

int Table_Model::Rows_In_Use() const
{
    int n = 0;
    // Stops at the first gap: keys in rows 1, 2 and 4 give 2, while the keyed walk still takes row
    // 4.
    while (n < Rows && Has_Key(n + 1))
        ++n;
    return n;
}

void Table_Model::Set_Placeholder()
{
    Placeholder = true;
    Set_Capacity(0);
}

qsizetype Table_Model::Table_Row_Count() const
{
    if (Walk == Row_Walk::Every_Row)
        return Rows;
    // Must count by the same test as Table_Rows, or the two disagree.
    qsizetype n = 0;
    for (int r = 1; r <= Rows; ++r)
        n += Has_Key(r) ? 1 : 0;
    return n;
}

QList<int> Table_Model::Table_Rows() const
{
    QList<int> rows;
    if (Walk == Row_Walk::Every_Row) {
        rows.reserve(Rows);
        for (int r = 1; r <= Rows; ++r)
            rows.append(r);
    } else {
        for (int r = 1; r <= Rows; ++r)
            if (Has_Key(r))
                rows.append(r);
    }
    return rows;
}
