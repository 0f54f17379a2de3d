#pragma once

#include "shell/ui/Language_Aware.h"
#include "update/ui/Boot_Form_Parts.h"

#include <memory>

class Echo_Client;
class QLineEdit;

// The Ethernet update dialog, a two-page wizard in one window: page 1 takes
// the converter's address and checks it answers a ping, page 2 chooses the
// update steps and runs the update program.
class TFBootTCP : public Boot_Dialog, public Language_Aware {
    Q_OBJECT
public:
    // echo: the ICMP client of the ping (the system's when null); not owned.
    explicit TFBootTCP(QWidget* parent = nullptr, Echo_Client* echo = nullptr);
    ~TFBootTCP() override;

    void Set_Lang() override;
    // Every show: page 1, the address of the last update, a new ping needed.
    void Form_Show() override;

    void LbButton1Click();  // Ping
    void LbButton2Click();  // Next
    void LbButton4Click();  // Execute
    void Address_Edited();  // an octet typed during or after the ping

    // The project's BACnet variant, set by Update_Device before it shows the
    // dialog (1 BACnet MS/TP); keeps its value otherwise.
    int BACnetType = 0;
    int ping_ = 0;  // 0 no reply yet, 1 the last reply had data, 2 it had none
    bool Esegui_Ping = false;  // "ping done": the address typed answered; Next needs it

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString Address() const;
    std::vector<QWidget*> Page1() const override;

    QLabel* L_IP_Address = nullptr;
    QLineEdit* E_IP1 = nullptr;
    QLineEdit* E_IP2 = nullptr;
    QLineEdit* E_IP3 = nullptr;
    QLineEdit* E_IP4 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* L_Ping = nullptr;
    QPushButton* Btn_Ping = nullptr;
    QLabel* LPing = nullptr;

    std::unique_ptr<Echo_Client> Own_Echo;
    Echo_Client* Echo = nullptr;
    bool Ping_Running = false;
    bool Edited_During_Run = false;  // an octet typed while the ping ran
};
