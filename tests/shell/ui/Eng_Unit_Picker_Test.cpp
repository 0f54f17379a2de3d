#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "shell/ui/TFBACnet_Eng_Unit.h"
#include "support/Child.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Runs the picker protocol; while the dialog is up, does what the user does.
bool Pick(QString& code, const std::function<void(TFBACnet_Eng_Unit&)>& user)
{
    QTimer::singleShot(0, [user] {
        TFBACnet_Eng_Unit* p = FBACnet_Eng_Unit();
        user(*p);
    });
    return Pick_Eng_Unit(code);
}

void Choose(QComboBox* box, int index)
{
    box->setCurrentIndex(index);
    emit box->activated(index);
}

}  // namespace

TEST(Eng_Unit_Picker, The_Button_Takes_The_Unit_Of_The_Chosen_Category)
{
    Reset_State(0);
    Load_Default_Texts();
    TFBACnet_Eng_Unit picker;
    EXPECT_EQ(picker.windowTitle(), "Select the BACnet Engineering Unit");
    EXPECT_EQ(Child<QComboBox>(&picker, "CB_Select_Type")->count(), 23);
    EXPECT_EQ(Child<QComboBox>(&picker, "CB_Select_Unit")->currentText(), "meters-per-second-per-second");

    QString code = "95";
    QString label_at_show;
    EXPECT_TRUE(Pick(code, [&](TFBACnet_Eng_Unit& p) {
        label_at_show = Child<QLabel>(&p, "Label5")->text();
        Choose(Child<QComboBox>(&p, "CB_Select_Type"), 22);  // Other
        Choose(Child<QComboBox>(&p, "CB_Select_Unit"), 29);  // its 30th unit
        EXPECT_EQ(Child<QLineEdit>(&p, "E_Selected_EU")->text(), "95");  // the lists alone change nothing
        QTest::mouseClick(Child<QPushButton>(&p, "Btn_Select_Eng_Unit"), Qt::LeftButton);
        EXPECT_EQ(Child<QLabel>(&p, "Label5")->text(), "-> per-mille");
        QTest::mouseClick(Child<QPushButton>(&p, "Btn_OK"), Qt::LeftButton);
    }));
    EXPECT_EQ(label_at_show, "-> no-units");
    EXPECT_EQ(code, "207");

    // An empty cell: "-> unknown", OK without the button gives it back empty.
    // The category of the last showing stays, its first unit selected.
    code = "";
    EXPECT_TRUE(Pick(code, [&](TFBACnet_Eng_Unit& p) {
        EXPECT_EQ(Child<QLabel>(&p, "Label5")->text(), "-> unknown");
        EXPECT_EQ(Child<QComboBox>(&p, "CB_Select_Type")->currentText(), "Other");
        EXPECT_EQ(Child<QComboBox>(&p, "CB_Select_Unit")->currentIndex(), 0);
        Choose(Child<QComboBox>(&p, "CB_Select_Type"), 3);  // Electrical
        Choose(Child<QComboBox>(&p, "CB_Select_Unit"), 11);
        EXPECT_EQ(Child<QComboBox>(&p, "CB_Select_Unit")->currentText(), "ohm-meters");
        QTest::mouseClick(Child<QPushButton>(&p, "Btn_OK"), Qt::LeftButton);
    }));
    EXPECT_EQ(code, "");

    // Cancel keeps the old value.
    code = "62";
    EXPECT_FALSE(Pick(code, [&](TFBACnet_Eng_Unit& p) {
        QTest::mouseClick(Child<QPushButton>(&p, "Btn_Select_Eng_Unit"), Qt::LeftButton);
        QTest::mouseClick(Child<QPushButton>(&p, "Btn_Cancel"), Qt::LeftButton);
    }));
    EXPECT_EQ(code, "62");
}
