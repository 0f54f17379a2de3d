#pragma once

#include <QAbstractItemModel>
#include <QIcon>
#include <memory>
#include <vector>

class TScan_Lists;
struct TSlave_MBus;
struct TSlave_wMBus;

// A result tree of the Scan & Decode dialog: a line per meter, under it a
// line per record and under each record its twelve detail lines. Nothing is
// made per line: each text is written from the meter when the view asks for
// it, which it does for the lines on screen only, under the lists' lock. A
// tick on a meter's or a record's line sets its Enable. One icon per level.
class Scan_Result_Model final : public QAbstractItemModel {
public:
    struct Icons {
        QIcon Meter, Record, Detail;
    };
    Scan_Result_Model(std::shared_ptr<TScan_Lists> lists, Icons icons, QObject* parent = nullptr);

    // Shows the wired meters, or one wireless meter, in place of what was shown.
    void Show_Wired(std::vector<std::shared_ptr<TSlave_MBus>> meters);
    void Show_Wireless(std::shared_ptr<TSlave_wMBus> meter);
    void Clear();
    // The shown wireless meter, or null.
    std::shared_ptr<TSlave_wMBus> Wireless_Meter() const { return Wireless; }
    // The shown wireless meter has heard another telegram: its lines are
    // written again (and made again when its number of records changed).
    void Wireless_Meter_Changed();

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;

private:
    struct Line {
        int Level = -1;  // 0 meter, 1 record, 2 detail
        int Meter = -1;
        int Record = -1;
        int Detail = -1;
    };
    Line Line_Of(const QModelIndex& index) const;
    int Meters() const { return int(Record_Counts.size()); }
    std::vector<int> Counts_Now() const;

    std::shared_ptr<TScan_Lists> Lists;
    Icons Images;
    std::vector<std::shared_ptr<TSlave_MBus>> Wired;
    std::shared_ptr<TSlave_wMBus> Wireless;
    // Records per shown meter, as the view was told.
    std::vector<int> Record_Counts;
};
