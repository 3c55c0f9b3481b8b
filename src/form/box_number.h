#pragma once

#include "surface/number_text.h"

#include <QLineEdit>

namespace stelovir {

// The number in a text box, read as the program reads every typed number.
inline double number_in(const QLineEdit* box) {
    return read_number(box->text().toStdString());
}

} // namespace stelovir
