#include "form/form1.h"

namespace stelovir {

Form1::Form1(QWidget* parent) : QWidget(parent) { setWindowTitle("Стеловир"); }

} // namespace stelovir
