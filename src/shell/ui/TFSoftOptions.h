#pragma once

#include "shell/ui/Language_Aware.h"

#include <QDialog>
#include <QStringList>
#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;
class TFArventoreFirmWare;
class Version_Check;

// "Software Options": the language among the files of the LANGUAGE folder,
// six to a page with their flags; the internet connection and the check for
// a new version, also by hand; two behaviours of the table grids. The
// options change on OK only; a confirmed language applies to every window
// at once but becomes the saved one only with OK.
//
// Made with the main window as its parent, it changes the language of every
// window through it and shares its version check.
class TFSoftOptions : public QDialog, public Language_Aware {
    Q_OBJECT
public:
    explicit TFSoftOptions(QWidget* parent = nullptr);

    void Set_Lang() override;

    // The language files of the folder, sorted; page 1 drawn.
    void Create_Lang_List();
    // Draws language page p (from 1) of the list.
    void Update_Lang_Page(int p);
    // The update box follows the internet box, the button both.
    void Update_CheckBox();

    static constexpr int Slots = 6;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void Btn_NextClick(bool next);
    void LangClick(int slot);
    void Btn_OKClick();
    void Btn_Check_UpdateClick();
    void LL_Check_UpdateLinkClick(const QString& link);
    int Page_Count() const;

    TFArventoreFirmWare* Main = nullptr;  // the parent, when it is the main window
    Version_Check* Checker = nullptr;  // the main window's, or the dialog's own

    int Show_Page = 1;
    QStringList SL_Languages;  // file names with their extension
    QString Language_In_Use;

    QFrame* P_Title = nullptr;
    QLabel* L_SW_Code = nullptr;
    QLabel* L_SW_Desc = nullptr;
    QTabWidget* PC_Options = nullptr;
    QWidget* TS_Language = nullptr;
    QWidget* TS_Con_Options = nullptr;
    QWidget* TS_Soft_Settings = nullptr;
    QLabel* L_Sel_Lang = nullptr;
    std::array<QLabel*, Slots> I_L{};
    std::array<QLabel*, Slots> L_L{};
    QLabel* L_Page_Lang = nullptr;
    QPushButton* Btn_Prev = nullptr;
    QPushButton* Btn_Next = nullptr;
    QCheckBox* CB_En_Con = nullptr;
    QCheckBox* CB_Update = nullptr;
    QPushButton* Btn_Check_Update = nullptr;
    QLabel* LL_Check_Update = nullptr;
    QCheckBox* CB_Soft_Set_Jump_Table = nullptr;
    QCheckBox* CB_DoubleClick_Auto_Size = nullptr;
    QFrame* P_Button = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
};
