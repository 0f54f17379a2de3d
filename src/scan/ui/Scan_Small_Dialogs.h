#pragma once

#include "shell/ui/Dialog_Panels.h"
#include "shell/ui/Language_Aware.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTableWidget;

// The key of an encrypted wireless meter, typed as 32 hexadecimal
// characters. The field is emptied each time the dialog opens, so a key typed
// before is never shown again; the key is not kept once Key() is taken.
class TFInsertKeyWireless final : public QDialog, public Language_Aware {
    Q_OBJECT
public:
    explicit TFInsertKeyWireless(QWidget* parent = nullptr);

    void Set_Lang() override;
    bool Check_Data(const QString& key);
    void Btn_OKClick();
    // The accepted key as bytes, first byte first; the field is emptied.
    std::array<uint8_t, 16> Take_Key();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* Label1 = nullptr;
    QLineEdit* E_Key = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
};

// The first register of the Modbus numbering when a scan is added to a file.
class TFScanModbusStart final : public QDialog, public Language_Aware, private Field_Dialog_Widgets {
    Q_OBJECT
public:
    explicit TFScanModbusStart(QWidget* parent = nullptr);

    void Set_Lang() override;
    void Btn_OKClick();

    int StartModAdd = 1;

private:
    QLineEdit* E_StartModAdd = nullptr;
};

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
