// Compiled with a widget-free library's settings: the module path of a widget
// header must stop the build too.
#include <QtWidgets/QPushButton>
