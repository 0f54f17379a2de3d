#pragma once

#include "shell/ui/Dialog_Panels.h"
#include "shell/ui/Language_Aware.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <cstdint>

class QCheckBox;
class QTableWidget;

// The first register of each meter of the scan, with the node-state and
// identification-number registers. Keeps its content between showings.
class TFModbusStartAdd_SD final : public QDialog, public Language_Aware, private Field_Dialog_Widgets {
    Q_OBJECT
public:
    explicit TFModbusStartAdd_SD(QWidget* parent = nullptr);

    void Set_Lang() override;
    bool Check_Data();
    void Btn_OKClick();

    // One row per meter: its "M-Bus ID" text, start register "1".
    void Fill(const QStringList& meter_ids);
    // The start registers of the rows as the save takes them (1 for a text
    // that is no number).
    QList<int32_t> Start_Registers() const;
    bool En_NodeState() const;
    bool En_IdeNum() const;

private:
    QCheckBox* CB_En_NodeState = nullptr;
    QCheckBox* CB_En_IndNum = nullptr;
    QTableWidget* sga = nullptr;
};
