#pragma once

#include "mbus/Template_Tables.h"
#include "shell/ui/Language_Aware.h"

#include <QDialog>
#include <QList>
#include <functional>

class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class Table_Grid_Model;
class Table_Grid_View;
class List_Models;
class TFNew_Project;

// "Template Creation": the BACnet objects and the M-Bus requests of a new
// device template in two grids, filled by typing (objects only), CSV import
// and the row routines; "Create Template" checks both tables, asks a new
// template name and writes the file into the template folder. A view over
// Template_Tables, which holds the cells and the checks.
class TFTemplate_Creation final : public QDialog, public Language_Aware {
    Q_OBJECT
public:
    explicit TFTemplate_Creation(QWidget* parent = nullptr);
    ~TFTemplate_Creation() override;

    void Set_Lang() override;

    // The show event's work: both tables emptied, the objects' sheet shown.
    void FormShow();
    void Btn_Create_TemplateClick();
    void Btn_DelRowClick();
    void Btn_InsRowClick();
    void Btn_CopyRowClick();
    void Btn_PasteRowClick();
    void Btn_ImportClick();
    void Btn_EraseClick();

    // Controllo_dati ("data check"): the checks of both tables into
    // List_BACnet and List_MBus; false (and the first failure shown) when a
    // rule fails.
    bool Controllo_dati();
    // Writes List_BACnet and List_MBus as a template file at that path.
    bool Create_Template_XML_File(const QString& file_Template);
    void Delete_Lists();

    Template_Tables& Tables() { return Editor; }
    Table_Grid_View* Grid(int table) const { return Grids.at(table); }
    // The table of the sheet shown.
    int Active_Table() const;
    // The current row of the grid shown, from 1.
    int Current_Row() const;

    bool Do_Copy_BACnet = false;
    bool Do_Copy_MBus = false;
    QList<TStruct_BACnet> List_BACnet;
    QList<TStruct_MBus> List_MBus;

    // Shows the new-name dialog in its template mode; true on OK. Tests put
    // their own in its place.
    std::function<bool(TFNew_Project& dialog)> Show_Name;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TFNew_Project* Name_Dialog();
    void Refresh(int table, int row);

    Template_Tables Editor;
    QFrame* P_Title = nullptr;
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QFrame* P_Button = nullptr;
    QPushButton* Btn_Create_Template = nullptr;
    QPushButton* Btn_Cancel = nullptr;
    QPushButton* Btn_DelRow = nullptr;
    QPushButton* Btn_InsRow = nullptr;
    QPushButton* Btn_CopyRow = nullptr;
    QPushButton* Btn_PasteRow = nullptr;
    QPushButton* Btn_Import = nullptr;
    QPushButton* Btn_Erase = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QList<Table_Grid_View*> Grids;  // ACG_BACnet, ACG_MBus
    QList<Table_Grid_Model*> Models;
    List_Models* Lists = nullptr;
};

// The program's editor (made on first use through the maker the program
// sets), or nullptr when there is none.
TFTemplate_Creation* FTemplate_Creation();
void Set_Template_Creation_Maker(std::function<TFTemplate_Creation*()> maker);
