#pragma once

#include "shell/ui/Dialog_Panels.h"
#include "shell/ui/Language_Aware.h"
#include "tables/CAN_Byte_Maps.h"

#include <QDialog>
#include <array>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The byte maps of the CAN frames: the list of frames on the left, the eight
// bytes of the selected frame on the right, each with its BACnet byte or
// none; the bytes past the frame's Dimension are not in use. A view over its
// editor, which holds the maps and writes the file.
class CAN_Byte_Map_Dialog : public QDialog, public Language_Aware {
    Q_OBJECT
public:
    void Set_Lang() override;

    // The show event's work: frames and maps read, the first frame shown.
    void FormShow();
    void ListBox1Click();
    // Takes the text of byte n's edit into the selected frame's map; refused
    // text is told and the byte keeps its former position.
    void Take_Edit(int byte);
    // OK: checks, saves and closes.
    void bitbtn1Click();

    CAN_Byte_Maps& Editor() const { return *Maps; }

    // True when a map or a byte's edit changed since the dialog was opened.
    bool Is_Changed() const;
    // Escape and the window's close box: after a change, only once the user
    // agrees to lose it. Cancel closes without asking.
    void reject() override;

protected:
    CAN_Byte_Map_Dialog(CAN_Frames::Variant variant, const char* form_name, QWidget* parent);
    void showEvent(QShowEvent* event) override;

private:
    CAN_Frames::Variant Kind;
    std::unique_ptr<CAN_Byte_Maps> Maps;
    bool Filling = false;  // the edits are being filled from the map
    quint64 Opened_Revision = 0;  // the maps' revision as the opening left them
    Title_Panel Title;  // P_Title, L_SW_Code, L_SW_Desc
    QLabel* StaticText1 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QLabel* StaticText2 = nullptr;
    struct Byte_Panel {
        QFrame* Panel = nullptr;
        QLabel* Before = nullptr;  // "Byte n of frame CAN ..."
        QLineEdit* Edit = nullptr;
        QLabel* After = nullptr;  // "of BACnet"
        QLabel* Not_In_Use = nullptr;
    };
    std::array<Byte_Panel, 8> Bytes;
    Button_Panel Buttons;  // P_Button, Btn_OK, Btn_Cancel
    int Selected() const;
};
