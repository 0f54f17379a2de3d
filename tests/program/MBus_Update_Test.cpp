// The wireless M-Bus converter from end to end: a wired and a wireless meter
// entered in the network editor, Update Device, and the bank file read back.

#include "compiler/Image_Writer.h"
#include "mbus/ui/TFMeter_Bus.h"
#include "program/Arvento_Program.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "support/Child.h"
#include "support/Program_Project.h"
#include "support/When_Shown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

void Type(QWidget* d, const char* edit, const QString& text)
{
    auto* e = Child<QLineEdit>(d, edit);
    e->clear();
    QTest::keyClicks(e, text);
}
void Click(QWidget* d, const char* button) { QTest::mouseClick(Child<QPushButton>(d, button), Qt::LeftButton); }

// The key as the user types it: hexadecimal with "$" or "0x", or decimal.
QString Key_Text(int k)
{
    return k % 3 == 0   ? QStringLiteral("$%1").arg(0xA0 + k, 0, 16)
           : k % 3 == 1 ? QStringLiteral("0x%1").arg(k, 0, 16)
                        : QString::number(200 + k);
}
uint8_t Key_Byte(int k) { return uint8_t(k % 3 == 0 ? 0xA0 + k : k % 3 == 1 ? k : 200 + k); }

// Adds a variable to the selected node.
void Add_Variable(TFMeter_Bus* d, QTreeWidgetItem* node, const QString& name)
{
    Child<QTreeWidget>(d, "TW")->setCurrentItem(node);
    Type(d, "E_New_Var_Desc", name);
    Click(d, "btn_Add_Var");
}

void Enter_Network(TFMeter_Bus* d)
{
    QTreeWidgetItem* root = Child<QTreeWidget>(d, "TW")->topLevelItem(0);
    Type(d, "E_New_Node_Desc", "Meter");
    Type(d, "E_New_Node_ID_Pri", "5");
    Click(d, "btn_Add_Node");
    ASSERT_EQ(root->childCount(), 1);
    Add_Variable(d, root->child(0), "Energy");

    Child<QTreeWidget>(d, "TW")->setCurrentItem(root);
    Child<QComboBox>(d, "CB_MBus_Type")->setCurrentIndex(MBus_Type_Wireless);
    Type(d, "E_New_Node_Desc", "Radio");
    Type(d, "E_wMBus_ManID", "$2C2D");
    Type(d, "E_wMBus_Add", "0x80000001");
    Type(d, "E_wMBus_Ver", "1");
    Type(d, "E_wMBus_DevType", "7");
    for (int k = 1; k <= 16; ++k)
        Type(d, QStringLiteral("E_wMBus_K%1").arg(k).toLatin1().constData(), Key_Text(k));
    Child<QCheckBox>(d, "CB_wMBus_En_Key")->setChecked(true);
    Click(d, "btn_Add_Node");
    ASSERT_EQ(root->childCount(), 2);
    Add_Variable(d, root->child(1), "Volume");
    Click(d, "LbButton2");  // OK
}

// What the image tells of a meter.
struct Meter {
    uint32_t ID = 0;
    QStringList Values;  // the object names of its values
    bool operator==(const Meter&) const = default;
};

constexpr qsizetype Areas_At = 0x10800;  // device address 0x60000: the areas count from here

QByteArray Name_At(const QByteArray& image, uint32_t address)
{
    const qsizetype at = qsizetype(address) - 0x4F800;
    return image.mid(at, image.indexOf('\0', at) - at);
}

// The meters of node records from at: their addresses and the names of the
// objects at their values' data offsets.
std::vector<Meter> Decode_Meters(const QByteArray& image, qsizetype at, int count)
{
    std::vector<Meter> meters;
    for (int n = 0; n < count; ++n, at += 23) {
        Meter m;
        for (int i = 1; i <= 4; ++i)
            m.ID = m.ID << 8 | uint8_t(image[at + i]);
        const qsizetype vars = Areas_At + qsizetype(Get_U32(image, at + 7));
        for (int v = 0; v < Get_U16(image, at + 5); ++v) {
            const uint16_t offset = Get_U16(image, vars + 24 * v + 3);
            for (int e = 0; e < 2048 && Get_U32(image, 16 * e + 8) != 0; ++e)
                if (Get_U32(image, 16 * e) == offset && uint8_t(image[16 * e + 7]) == 0)
                    m.Values << QString::fromLatin1(Name_At(image, Get_U32(image, 16 * e + 8)));
        }
        meters.push_back(m);
    }
    return meters;
}

}  // namespace

TEST(MBus_Update, NetworkEnteredInTheEditorComesBackFromTheBankFile)
{
    Program_Project p(PT_wMBus_BACnet_Slave);
    QFile pargen(State().File(Project_File::ParGen));
    ASSERT_TRUE(pargen.open(QIODevice::WriteOnly));
    pargen.write("<Par_Gen><Sel_Dev_MBus_Present>1</Sel_Dev_MBus_Present><Meter_Baud>3</Meter_Baud>"
                 "<Meter_Par>2</Meter_Par><Meter_Req_Delay>500</Meter_Req_Delay></Par_Gen>");
    pargen.close();
    When_Shown<TFMeter_Bus>(Enter_Network);
    p.Program->Main_Window().Btn_Click(Step_Button::Btn_MBus);
    ASSERT_TRUE(p.Prompts.Errors.isEmpty()) << qPrintable(p.Prompts.Errors.join('\n'));

    When_Shown<QDialog>([](QDialog* d) { d->close(); }, Other_Window::Closed);  // the update dialog
    p.Program->Main_Window().Btn_Click(Step_Button::Btn_CreateBin);
    ASSERT_TRUE(p.Prompts.Errors.isEmpty()) << qPrintable(p.Prompts.Errors.join('\n'));

    QFile bank1(State().Project_Dir + "/bin/bank1.bin");
    ASSERT_TRUE(bank1.open(QIODevice::ReadOnly));
    const QByteArray image = bank1.readAll();
    ASSERT_EQ(image.size(), 0x28780);
    EXPECT_FALSE(bank1.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther));

    // The wired area: its trailer counts the wired meters.
    const qsizetype wired = Areas_At + qsizetype(Get_U32(image, 0x19000 + 1));
    const qsizetype trailer = Areas_At + qsizetype(Get_U32(image, 0x19000 + 5));
    EXPECT_EQ(Decode_Meters(image, wired, uint8_t(image[trailer + 5])), (std::vector<Meter>{{5, {"Energy"}}}));
    const int wireless = uint8_t(image[0x18800 + 564]);
    EXPECT_EQ(Decode_Meters(image, Areas_At, wireless), (std::vector<Meter>{{0x80000001u, {"Volume"}}}));

    const QByteArray key = image.mid(0x18400, 32);
    EXPECT_EQ(Get_U16(key, 0), 0x2C2D);
    EXPECT_EQ(Get_U32(key, 2), 0x80000001u);
    EXPECT_EQ(uint8_t(key[6]), 1);
    EXPECT_EQ(uint8_t(key[7]), 7);
    for (int k = 1; k <= 16; ++k)
        EXPECT_EQ(uint8_t(key[7 + k]), Key_Byte(k)) << k;
    EXPECT_EQ(uint8_t(key[24]), 1);  // the key is enabled
}
