#pragma once

#include "shell/ui/Dialog_Panels.h"
#include "shell/ui/Language_Aware.h"
#include "tables/DeviceNet_Offsets.h"

#include <QDialog>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class List_Models;
class Table_Grid_Model;
class Table_Grid_View;

// The offsets of the DeviceNet slaves' bytes: the slaves of the network on
// top, the input and output bytes of the selected slave on two tab sheets
// below. The byte grids are views over the selected slave's tables, and the
// offset cells share one list editor, so no widget stands for a row.
class TFDefOffset final : public QDialog, public Language_Aware {
    Q_OBJECT
public:
    explicit TFDefOffset(QWidget* parent = nullptr);
    ~TFDefOffset() override;

    void Set_Lang() override;
    // The show event's work: slaves and offsets read, the first slave shown.
    void FormShow();
    // A click in the slave grid: its bytes in the byte grids.
    void ACG_DN_SlavesClick(int slave);
    // OK: checks the output bytes, saves and closes.
    void bitbtn1Click();

    DeviceNet_Offsets& Editor() const { return *Offsets; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<DeviceNet_Offsets> Offsets;
    Title_Panel Title;  // P_Title, L_SW_Code, L_SW_Desc
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    Table_Grid_View* ACG_DN_Slaves = nullptr;
    Table_Grid_View* ACG_ByteIN = nullptr;
    Table_Grid_View* ACG_ByteOUT = nullptr;
    Table_Grid_Model* Slave_Model = nullptr;
    Table_Grid_Model* In_Model = nullptr;
    Table_Grid_Model* Out_Model = nullptr;
    QTabWidget* PageControl1 = nullptr;
    Button_Panel Buttons;  // P_Button, Btn_OK, Btn_Cancel
    List_Models* Lists = nullptr;
};
