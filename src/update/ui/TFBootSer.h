#pragma once

#include "shell/ui/Language_Aware.h"
#include "update/ui/Boot_Form_Parts.h"

#include <QStringList>
#include <functional>

class QComboBox;

// The serial update dialog of the M-Bus converters 1 and 20: page 1 walks the
// user through putting the converter in boot mode and choosing the serial
// port, page 2 chooses the update steps and runs the serial update program.
class TFBootSer : public Boot_Dialog, public Language_Aware {
    Q_OBJECT
public:
    explicit TFBootSer(QWidget* parent = nullptr);

    void Set_Lang() override;
    // Every show: the port list refreshed, page 1.
    void Form_Show() override;
    // Refills the port list and selects its first port.
    void update_ComPort();

    void Btn_NextClick();
    void Btn_UpdateClick();  // Execute

    // The serial ports present, by their system names.
    std::function<QStringList()> Port_List;

private:
    std::vector<QWidget*> Page1() const override;

    QLabel* L_Steps1 = nullptr;
    QLabel* L_Steps2 = nullptr;
    QLabel* L_Steps3 = nullptr;
    QLabel* L_Steps4 = nullptr;
    QLabel* L_Steps5 = nullptr;
    QComboBox* CB_Com = nullptr;
    QPushButton* Btn_COM_List = nullptr;
};
