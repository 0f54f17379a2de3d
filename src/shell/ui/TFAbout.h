#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// Which edition is running: description, software code, converter firmware
// and manual code, with the maker's logo and web address, or a partner's
// logo for the two partner editions. Its texts are not language texts.
class TFAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFAbout(QWidget* parent = nullptr);

    // Opens the edition's web page (nothing for the Dorvane edition).
    void Label4Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();

    QLabel* Image2 = nullptr;  // maker's logo
    QLabel* I_Dorvane = nullptr;  // partner logos, hidden unless their edition runs
    QLabel* I_Pelmora = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label12 = nullptr;
    QPushButton* LbButton1 = nullptr;
};
