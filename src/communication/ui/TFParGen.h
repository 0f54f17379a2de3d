#pragma once

#include "communication/Comm_Layout.h"
#include "communication/Comm_Params.h"
#include "shell/ui/Language_Aware.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QRect>
#include <optional>

class QLabel;
class QPushButton;
class QScrollArea;
class QGroupBox;
class QToolButton;

// "Set Communication": both network sides of the converter, saved as the
// project's ParGen.xml. A view over Comm_Params: the boxes and rows come from
// the row table, their places from Compute_Layout, the checks and the file
// from the communication library.
class TFParGen final : public QDialog, public Language_Aware {
    Q_OBJECT
public:
    explicit TFParGen(QWidget* parent = nullptr);

    void Set_Lang() override;
    // Lays the boxes out for the product type and the current choices.
    void RePosition_Objects();

    Comm_Params Values() const;
    void Set_Values(const Comm_Params& values);

    // The input or label of that name (tests and the dot-key chains).
    QWidget* Control(const QString& name) const { return Controls.value(name); }
    QGroupBox* Box(Comm_Box box) const { return Boxes.value(int(box)); }
    QToolButton* Collapse_Button(Comm_Box box) const;
    QToolButton* Expand_Button(Comm_Box box) const;
    const Comm_Layout& Current_Layout() const { return Layout; }
    // The screen area the dialog fits itself into; the screen's own by default.
    void Set_Screen_Area(const QRect& area);

    bool Is_Change = false;
    Layout_State Expanded;  // kept across showings

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The parts of the dialog the constructor builds, in order.
    void Build_Title();
    void Build_Boxes();
    void Build_Buttons();
    void Set_Up_Controls();
    void Connect_Controls();

    void Form_Show();
    void Btn_OK_Click();
    void Btn_Cancel_Click();
    void On_Change(QObject* sender);
    void On_Click(QObject* sender, bool checked);
    void Build_Rows();
    void Place_Row(int row, int top);
    void Place_Beside(QWidget* label, QWidget* input, const QRect& label_place, const QRect& input_place);
    void Fill_Combo(const QString& control, const QStringList& entries);
    void Build_Chains();
    bool Dot_Key(QWidget* edit);

    struct Row_Widgets {
        const Row_Def* Def;
        QList<QWidget*> Labels;
        QList<QWidget*> Inputs;
    };
    QList<Row_Widgets> Rows;
    QHash<QString, QWidget*> Controls;
    QHash<QWidget*, QString> Full_Texts;  // label and check box texts before line breaks
    QHash<int, QGroupBox*> Boxes;
    QHash<int, std::pair<QToolButton*, QToolButton*>> Box_Buttons;
    QList<QStringList> Chains;  // address edits in dot-key order, active ones only
    QScrollArea* Scroll = nullptr;
    QWidget* Client = nullptr;
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
    Comm_Layout Layout;
    std::optional<QRect> Screen_Area;
    bool Loading = false;
    bool Loaded_Whole = true;  // false: the file shown was damaged, OK asks before replacing it
    QString Read_Error;        // why the file shown could not be read
};
