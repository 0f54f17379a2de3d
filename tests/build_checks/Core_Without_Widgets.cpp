// Compiled against a widget-free library only: the include must not resolve.
#include <QPushButton>
