#pragma once

#include "shell/ui/Language_Aware.h"
#include "tables/Table_Editor.h"

#include <QDialog>
#include <QList>
#include <QTableView>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class List_Models;
class Table_Grid_Model;

// One grid of a table dialog. Enter never leaves the grid (it moves on when
// the user's option says so and the dialog allows it); a double click on a
// cell goes to the dialog's handler instead of opening an editor; Insert and
// Delete do what the dialog's row buttons do, where it has them.
class Table_Grid_View final : public QTableView {
    Q_OBJECT
public:
    explicit Table_Grid_View(QWidget* parent = nullptr);
    bool Enter_Moves = false;
    std::function<bool(const QModelIndex&)> On_Double_Click;  // true: handled
    std::function<void()> On_Insert_Key;  // none: the key does nothing
    std::function<void()> On_Delete_Key;
    using QTableView::edit;

    void setModel(QAbstractItemModel* model) override;
    // The first data cell current, scrolled to the top left.
    void Go_Home();
    // A cell current (row and column from 1), in view, with the focus.
    void Go_To(int row, int col);
    // Column widths for the table's headers and contents in a room of that
    // many pixels: every column in view when they fit, else each wide enough
    // for its header, the last ones reached by scrolling. A column of a width
    // of its own takes that width where its header fits in it and the room
    // allows. Returns the room the columns need for that.
    int Fit_Columns(const Table_Model& table, int room);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
};

// The table dialog of every access table: title panel, one grid per table
// (on tab sheets when there are several), the button row. A thin view over
// its editor, which holds the cells, the rules and the file.
class Table_Dialog : public QDialog, public Language_Aware {
    Q_OBJECT
public:
    // Grid and tab-sheet object names follow the tables' order.
    Table_Dialog(std::unique_ptr<Table_Editor> editor, const QStringList& grid_names, const QStringList& sheet_names,
                 QWidget* parent);
    ~Table_Dialog() override;

    void Set_Lang() override;

    // The show event's work, also callable directly: reset, load, select.
    void FormShow();
    // The OK button: check, save, close; a failing rule's cell is made current.
    void Btn_OK_Click();
    void Btn_DelRow_Click();
    void Btn_InsRowClick();
    void Btn_CopyRowClick();
    void Btn_PasteRowClick();

    // The grid of the active tab sheet (the only grid when there are no tabs).
    int Active_Table() const;
    Table_Grid_View* Grid(int table) const { return Grids.at(table); }
    Table_Grid_Model* Grid_Model(int table) const { return Models.at(table); }
    // The current row of the active grid, from 1.
    int Current_Row() const;

    Table_Editor& Editor() const { return *Owned_Editor; }

    // The engineering-unit picker; tests put their own in its place.
    std::function<bool(QString& code_text)> Pick_Unit;

    bool Do_Copy = false;

    // True when a table changed since the dialog was opened.
    bool Is_Changed() const;
    // Escape and the window's close box: after a change, only once the user
    // agrees to lose it. Cancel closes without asking.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The parts of the dialog the constructor builds, in order.
    void Build_Title_Panel(QVBoxLayout* layout);
    void Build_Grids(QVBoxLayout* layout, const QStringList& grid_names, const QStringList& sheet_names,
                     const Table_Features& features, const Table_Texts& texts);
    void Build_Button_Panel(QVBoxLayout* layout, const Table_Features& features, const Table_Texts& texts);
    void Connect_Controls();

    QList<quint64> Opened_Revisions;  // each table's revision as the opening left it
    QFrame* P_Title = nullptr;
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QFrame* P_Button = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
    QPushButton* Btn_DelRow = nullptr;
    QPushButton* Btn_InsRow = nullptr;
    QPushButton* Btn_CopyRow = nullptr;
    QPushButton* Btn_PasteRow = nullptr;

    std::unique_ptr<Table_Editor> Owned_Editor;
    QList<Table_Grid_View*> Grids;
    QList<Table_Grid_Model*> Models;
    List_Models* Lists = nullptr;
    bool Unit_Double_Click(int table, const QModelIndex& index);
    void Refresh_Grids();
};

// The show event's reading of an editor's file: prepare, read, and tell the
// user when the reading stopped early. True when the whole file was read.
bool Open_Table_Editor_Shown(Table_Editor& editor);

// Escape in a table dialog: true when it may close, nothing having changed or
// the user agreeing to lose the change (Exit_Without_Saving_Question).
bool May_Leave_Unsaved(bool changed);

// A table dialog over one kind of editor, named as its form.
template <class Editor_Kind>
class Editor_Dialog : public Table_Dialog {
public:
    Editor_Kind& Edited() const { return static_cast<Editor_Kind&>(Editor()); }

protected:
    Editor_Dialog(std::unique_ptr<Editor_Kind> editor, const char* form_name, const QStringList& grid_names,
                  const QStringList& sheet_names, QWidget* parent)
        : Table_Dialog(std::move(editor), grid_names, sheet_names, parent)
    {
        setObjectName(QString::fromLatin1(form_name));
    }
};
