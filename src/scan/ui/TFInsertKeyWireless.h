#pragma once

#include "shell/ui/Language_Aware.h"

#include <QDialog>
#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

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
