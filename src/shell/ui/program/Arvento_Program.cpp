/*
 * Sets up state, texts and prompts for one product type, then shows a window and returns the event
 * loop's exit code.
 */
#include "shell/ui/program/Arvento_Program.h"

#include "shell/Lang_Texts.h"
#include "shell/Program_State.h"
#include "shell/ui/Widget_Prompts.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int Run_Arvento(int argc, char** argv, int product_type)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Arvento"));
    Reset_State(product_type);
    Load_Default_Texts();
    Widget_Prompts prompts;
    Set_Prompts(&prompts);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Arvento"));
    window.setCentralWidget(new QLabel(Lang_Text(9)));
    window.show();
    const int rc = app.exec();
    // The prompts object lives in this function, so its pointer is withdrawn before it goes.
    Set_Prompts(nullptr);
    return rc;
}
