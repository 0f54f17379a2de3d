#pragma once

#include "shell/ui/Dialog_Panels.h"
#include "shell/ui/Language_Aware.h"

#include <QDialog>

class QLineEdit;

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
