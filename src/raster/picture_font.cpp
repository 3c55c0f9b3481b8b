#include "raster/picture_font.h"

namespace stelovir {

namespace {
constexpr double font_points_at_96_dpi = 8.0;
} // namespace

QFont picture_font(double scale) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(font_points_at_96_dpi * scale);
    font.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

} // namespace stelovir
