#pragma once

#include "surface/number_text.h"

#include <QLineEdit>

namespace stelovir {

// The number in a text box, read as the program reads every typed number.
inline double number_in(const QLineEdit* box) {
    return read_number(box->text().toStdString());
}

// An integral value as a text box shows it: "400".
inline QString as_text(int value) {
    return QString::fromStdString(integer_text(value));
}

} // namespace stelovir
