// Every step button the M-Bus models show, pressed on a new project as a
// user does: each one answers with a dialog, a message or a file, and none
// with an error.

#include "program/Arvento_Program.h"
#include "shell/Main_Layout.h"
#include "shell/Product_Types.h"
#include "shell/Program_State.h"
#include "shell/ui/TFArventoreFirmWare.h"
#include "support/New_Project_Steps.h"
#include "support/Scripted_Prompts.h"
#include "support/Temp_Folder.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Closes every modal window that comes up while it lives, noting its class.
struct Modal_Closer {
    QStringList Seen;
    QTimer Timer;
    Modal_Closer()
    {
        Timer.setInterval(20);
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                Seen.append(QString::fromLatin1(modal->metaObject()->className()));
                modal->close();
            }
        });
        Timer.start();
    }
};

bool Leaves_The_Program(Step_Button b)
{
    // New and Open change the project, Close ends the program, Options may
    // look for an update on the network.
    return b == Step_Button::Btn_New || b == Step_Button::Btn_Open || b == Step_Button::Btn_Close ||
           b == Step_Button::Btn_Opz;
}

}  // namespace

TEST(MBus_Model_Steps, Every_Step_Button_Answers)
{
    for (const int type : {PT_MBus_BACnet, PT_MBus_BACnet_Customer, PT_wMBus_BACnet_Slave,
                           PT_BACnetIP_Slave_MBus_Master, PT_PROFINET_MBus_Master, PT_ModbusTCP_Slave_MBus_Master}) {
        SCOPED_TRACE(type);
        Temp_Folder folder;
        Scripted_Prompts prompts;
        Reset_State(type);
        auto program = std::make_unique<Arvento_Program>(folder.Path());
        TFArventoreFirmWare& w = program->Main_Window();
        w.show();
        New_Project_With_ParGen(w);

        for (int i = 0; i < Step_Button_Count; ++i) {
            const auto b = static_cast<Step_Button>(i);
            if (!w.Button(b) || !w.Button(b)->isVisible() || Leaves_The_Program(b))
                continue;
            SCOPED_TRACE(Button_Name(b));
            const QString file = folder.Path(QStringLiteral("out_%1.csv").arg(i));
            prompts.File_Names = {file};
            prompts.Errors.clear();
            prompts.Informations.clear();
            prompts.Questions.clear();
            Modal_Closer closer;
            w.Btn_Click(b);
            const bool told = !prompts.Informations.isEmpty() || !prompts.Questions.isEmpty();
            EXPECT_TRUE(!closer.Seen.isEmpty() || told || QFileInfo::exists(file))
                << "nothing opened, nothing told, nothing written";
            EXPECT_TRUE(prompts.Errors.isEmpty()) << qPrintable(prompts.Errors.join('\n'));
        }
    }
}
