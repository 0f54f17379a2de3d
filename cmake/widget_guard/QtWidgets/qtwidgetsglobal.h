// Stands in front of Qt's own header of that name for the widget-free
// libraries: every Qt Widgets header includes it first, so a widget header
// reached by its module path (<QtWidgets/QPushButton>) stops the build here.
#error "widget header in a widget-free library"
