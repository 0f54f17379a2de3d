/*
 * Feeds a Qt item view a tree of meters, records and detail lines straight from the scan's meter
 * objects; the only thing kept per line is a packed id in its QModelIndex. Line_Of unpacks that
 * id, and the other index-taking methods build on it. The tree's shape comes from Record_Counts, a
 * snapshot taken inside each model reset, while texts and ticks are read from the live lists under
 * the lock. The two can differ for a while, so record numbers are checked again there. Wired and
 * Wireless exclude each other: showing one empties the other.
 */
#include "scan/ui/Scan_Result_Model.h"

#include "scan/Scan_View.h"
#include "scan/Slave_MBus.h"
#include "shell/Scan_Lists.h"

namespace {
// A record's line names its meter in the upper half of its id, a detail's
// line its meter and record; both count from 1, so that a meter's line is 0.
quintptr Id_Of_Records(int meter) { return quintptr(meter + 1) << 32; }
// Meter 2, record 4 gives 3 in the upper half and 5 in the lower, 0x0000000300000005; the record
// lines of that meter carry 0x0000000300000000.
quintptr Id_Of_Details(int meter, int record) { return Id_Of_Records(meter) | quintptr(record + 1); }
}  // namespace

Scan_Result_Model::Scan_Result_Model(std::shared_ptr<TScan_Lists> lists, Icons icons, QObject* parent)
    : QAbstractItemModel(parent), Lists(std::move(lists)), Images(std::move(icons))
{
    static_assert(sizeof(quintptr) >= 8, "a line's id holds a meter and a record");
}

// The position in the result is the meter's row. A wireless meter lands at 0, because Wired is
// empty whenever Wireless is set.
std::vector<int> Scan_Result_Model::Counts_Now() const
{
    std::vector<int> counts;
    TScan_Lists::Locked l = Lists->Lock();
    for (const std::shared_ptr<TSlave_MBus>& m : Wired)
        counts.push_back(int(m->List_Var.size()));
    if (Wireless)
        counts.push_back(int(Wireless->List_Var.size()));
    return counts;
}

void Scan_Result_Model::Show_Wired(std::vector<std::shared_ptr<TSlave_MBus>> meters)
{
    beginResetModel();
    Wireless.reset();
    Wired = std::move(meters);
    // The snapshot has to change between begin and end of the reset, since rowCount answers from
    // it as soon as the view asks again.
    Record_Counts = Counts_Now();
    endResetModel();
}

void Scan_Result_Model::Show_Wireless(std::shared_ptr<TSlave_wMBus> meter)
{
    beginResetModel();
    Wired.clear();
    Wireless = std::move(meter);
    Record_Counts = Counts_Now();
    endResetModel();
}

void Scan_Result_Model::Clear()
{
    beginResetModel();
    Wired.clear();
    Wireless.reset();
    Record_Counts.clear();
    endResetModel();
}

void Scan_Result_Model::Wireless_Meter_Changed()
{
    if (!Wireless)
        return;
    // A reset makes the view drop its expanded lines and selection, so it is done only when the
    // number of records differs, say 5 before and 6 now. With equal counts dataChanged is enough.
    if (Counts_Now() != Record_Counts) {
        Show_Wireless(Wireless);
        return;
    }
    const QModelIndex meter = index(0, 0);
    emit dataChanged(meter, meter);
    const int records = Record_Counts[0];
    if (records == 0)
        return;
    // One dataChanged may only span lines of the same parent, hence a signal for the records and
    // one more per record for its details.
    emit dataChanged(index(0, 0, meter), index(records - 1, 0, meter));
    for (int r = 0; r < records; ++r) {
        const QModelIndex record = index(r, 0, meter);
        emit dataChanged(index(0, 0, record), index(Record_Detail_Lines - 1, 0, record));
    }
}

Scan_Result_Model::Line Scan_Result_Model::Line_Of(const QModelIndex& index) const
{
    Line line;
    if (!index.isValid())
        return line;
    const quintptr id = index.internalId();
    const int upper = int(id >> 32);
    const int lower = int(id & 0xFFFFFFFFu);
    // The id names the parent and the row gives the line's own place: id 0x0000000300000005 with
    // row 7 is meter 2, record 4, detail 7. Zero is tested first because its lower half is 0 too.
    if (id == 0) {
        line.Level = 0;
        line.Meter = index.row();
    } else if (lower == 0) {
        line.Level = 1;
        line.Meter = upper - 1;
        line.Record = index.row();
    } else {
        line.Level = 2;
        line.Meter = upper - 1;
        line.Record = lower - 1;
        line.Detail = index.row();
    }
    return line;
}

QModelIndex Scan_Result_Model::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0 || row >= rowCount(parent))
        return {};
    const Line p = Line_Of(parent);
    switch (p.Level) {
    case -1:
        return createIndex(row, 0, quintptr(0));
    case 0:
        return createIndex(row, 0, Id_Of_Records(p.Meter));
    case 1:
        return createIndex(row, 0, Id_Of_Details(p.Meter, p.Record));
    default:
        return {};
    }
}

QModelIndex Scan_Result_Model::parent(const QModelIndex& child) const
{
    const Line c = Line_Of(child);
    switch (c.Level) {
    case 1:
        return createIndex(c.Meter, 0, quintptr(0));
    case 2:
        // The id must equal the one index() gave the record's line, as Qt compares indexes by row,
        // column, id and model.
        return createIndex(c.Record, 0, Id_Of_Records(c.Meter));
    default:
        return {};
    }
}

int Scan_Result_Model::rowCount(const QModelIndex& parent) const
{
    const Line p = Line_Of(parent);
    switch (p.Level) {
    case -1:
        return Meters();
    case 0:
        // Answers from the snapshot and not from List_Var, because the view must learn of a new
        // number of rows through a reset.
        return p.Meter >= 0 && p.Meter < Meters() ? Record_Counts[size_t(p.Meter)] : 0;
    case 1:
        return Record_Detail_Lines;
    default:
        return 0;
    }
}

int Scan_Result_Model::columnCount(const QModelIndex&) const { return 1; }

bool Scan_Result_Model::hasChildren(const QModelIndex& parent) const { return rowCount(parent) > 0; }

Qt::ItemFlags Scan_Result_Model::flags(const QModelIndex& index) const
{
    const Line line = Line_Of(index);
    if (line.Level < 0)
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (line.Level < 2)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

QVariant Scan_Result_Model::data(const QModelIndex& index, int role) const
{
    const Line line = Line_Of(index);
    if (line.Level < 0 || line.Meter < 0 || line.Meter >= Meters())
        return {};
    // Icons need nothing from the meter, so they are answered before the lock is taken.
    if (role == Qt::DecorationRole)
        return line.Level == 0 ? Images.Meter : line.Level == 1 ? Images.Record : Images.Detail;
    if (role != Qt::DisplayRole && role != Qt::CheckStateRole)
        return {};
    if (role == Qt::CheckStateRole && line.Level == 2)
        return {};
    const auto check = [](bool on) { return QVariant(on ? Qt::Checked : Qt::Unchecked); };
    // Held until the return, so that the record stays in place while its text is written.
    TScan_Lists::Locked l = Lists->Lock();
    // Wireless decides which list applies; Wired must not be indexed while it is set.
    const TSlave_MBus* wired = Wireless ? nullptr : Wired[size_t(line.Meter)].get();
    const TVariable_MBus_List& records = wired ? wired->List_Var : Wireless->List_Var;
    if (line.Level == 0) {
        if (role == Qt::CheckStateRole)
            return check(wired ? wired->Enable : Wireless->Enable);
        return wired ? Wired_Meter_Text(*wired) : Wireless_Meter_Text(*Wireless);
    }
    // A wireless meter's records are those of its latest telegram.
    if (line.Record < 0 || size_t(line.Record) >= records.size())
        return {};
    const TVariable_MBus& record = *records[size_t(line.Record)];
    if (line.Level == 2)
        return Record_Detail(record, line.Detail);
    if (role == Qt::CheckStateRole)
        return check(record.Enable);
    return wired ? Record_Text(record) : Wireless_Record_Text(record);
}

bool Scan_Result_Model::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const Line line = Line_Of(index);
    if (role != Qt::CheckStateRole || line.Level < 0 || line.Level > 1 || line.Meter < 0 || line.Meter >= Meters())
        return false;
    // Qt::Checked is 2, so a partial tick (1) counts as off.
    const bool on = value.toInt() == Qt::Checked;
    {
        // The inner block releases the lock before dataChanged is emitted, since a view answering
        // that signal may call data(), which takes the lock itself.
        TScan_Lists::Locked l = Lists->Lock();
        TSlave_MBus* wired = Wireless ? nullptr : Wired[size_t(line.Meter)].get();
        if (line.Level == 0) {
            (wired ? wired->Enable : Wireless->Enable) = on;
        } else {
            const TVariable_MBus_List& records = wired ? wired->List_Var : Wireless->List_Var;
            if (line.Record < 0 || size_t(line.Record) >= records.size())
                return false;
            records[size_t(line.Record)]->Enable = on;
        }
    }
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}
