#pragma once

#include <QFont>

namespace stelovir {

// The window's own font, 8 points: Liberation Sans, else DejaVu Sans.
QFont window_font();

// The font of the "-/+" signs, 12 points: MS Sans Serif, else DejaVu Sans.
QFont sign_font();

} // namespace stelovir
