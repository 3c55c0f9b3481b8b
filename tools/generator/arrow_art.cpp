#include "generator/art.h"
#include "generator/art_colours.h"
#include "generator/glyph_ink.h"

#include <array>
#include <cmath>
#include <string_view>

namespace stelovir {

namespace {

constexpr int glyph_size = 15;

// The up arrow at 1x pixel by pixel: '#' black, '+' black half covering the
// pixel, which softens the slanted edges (grey on a light face), '.' clear.
constexpr std::array<std::string_view, glyph_size> up_arrow{
    "...............", //
    "......+#+......", //
    ".....+###+.....", //
    "....+#####+....", //
    "...+#######+...", //
    "..+#########+..", //
    ".+###########+.", //
    "+#############+", //
    "....#######....", //
    "....#######....", //
    "....#######....", //
    "....#######....", //
    "....#######....", //
    "....#######....", //
    "...............", //
};

constexpr QRgb soft_edge = qRgba(0, 0, 0, 118);

// The up arrow at 1x, from the map.
QImage mapped_up_arrow() {
    QImage image(glyph_size, glyph_size, QImage::Format_Indexed8);
    image.setColorTable({clear_ground, qRgb(0, 0, 0), soft_edge});
    for (int y = 0; y < glyph_size; ++y) {
        for (int x = 0; x < glyph_size; ++x) {
            const char c = up_arrow[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            image.setPixel(x, y, c == '#' ? 1 : c == '+' ? 2 : 0);
        }
    }
    return image;
}

// The same arrow as a shape, for finer pixels: the head's slanted edges run
// through the middle of the map's grey pixels, the stem is its middle seven
// columns.
bool inside_up_arrow(double x, double y) {
    constexpr double middle = glyph_size / 2.0;
    const bool head = y >= 0.5 && y <= 8 && std::abs(x - middle) <= y - 0.5;
    const bool stem = y >= 8 && y <= 14 && x >= 4 && x <= 11;
    return head || stem;
}

QImage up_arrow_at(double scale) {
    return scale == 1.0 ? mapped_up_arrow() : inked_glyph(glyph_size, scale, inside_up_arrow);
}

enum class Turn { none, half, left, right };

// The up arrow turned: each pixel (x, y) is put where the turn takes it, so
// the four glyphs are one arrow pixel for pixel.
QImage turned_arrow(Turn turn, double scale) {
    const QImage up = up_arrow_at(scale);
    QImage image(up.size(), QImage::Format_Indexed8);
    image.setColorTable(up.colorTable());
    const int last = up.width() - 1;
    for (int y = 0; y <= last; ++y) {
        for (int x = 0; x <= last; ++x) {
            const int index = up.pixelIndex(x, y);
            switch (turn) {
            case Turn::none:
                image.setPixel(x, y, index);
                break;
            case Turn::half:
                image.setPixel(last - x, last - y, index);
                break;
            case Turn::left:
                image.setPixel(y, last - x, index);
                break;
            case Turn::right:
                image.setPixel(last - y, x, index);
                break;
            }
        }
    }
    return image;
}

} // namespace

QImage draw_arrow_up(double scale) {
    return turned_arrow(Turn::none, scale);
}
QImage draw_arrow_down(double scale) {
    return turned_arrow(Turn::half, scale);
}
QImage draw_arrow_left(double scale) {
    return turned_arrow(Turn::left, scale);
}
QImage draw_arrow_right(double scale) {
    return turned_arrow(Turn::right, scale);
}

} // namespace stelovir
