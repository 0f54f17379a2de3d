#pragma once

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// "FMBus_Custom": an early layout of the template-based device list, kept
// as an inactive form. Nothing in the program shows it: it holds the
// controls of that layout with their fixed captions, and no data.
class TFMBus_Custom final : public QDialog {
    Q_OBJECT
public:
    explicit TFMBus_Custom(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Object Name and Description share what columns 0 to 2 leave of the
    // grid's width (less 4), once more than 164 pixels are left.
    void ACGResize();

    QFrame* PList_Device = nullptr;
    QComboBox* CB_Add_Template = nullptr;
    QPushButton* Btn_Add_Template = nullptr;
    QListWidget* LB = nullptr;
    QTableWidget* ACG = nullptr;
    QLabel* L_MBus_NumByte = nullptr;
    QPushButton* Btn_OK = nullptr;
    QPushButton* Btn_Cancel = nullptr;
    QPushButton* Btn_Import_Network = nullptr;
};
