#include "resources/generator/art.h"
#include "resources/generator/art_colours.h"

#include <array>
#include <string_view>

namespace stelovir {

namespace {

constexpr int glyph_size = 15;

// The up arrow pixel by pixel: '#' black, '+' the grey that softens the
// slanted edges, '.' background.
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

constexpr QRgb edge_grey = qRgb(128, 128, 128);

enum class Turn { none, half, left, right };

// The up arrow turned: each pixel (x, y) of the map is put where the turn
// takes it, so the four glyphs are one arrow pixel for pixel.
QImage turned_arrow(Turn turn) {
    QImage image(glyph_size, glyph_size, QImage::Format_Indexed8);
    image.setColorTable({image_background, qRgb(0, 0, 0), edge_grey});
    constexpr int last = glyph_size - 1;
    for (int y = 0; y < glyph_size; ++y) {
        for (int x = 0; x < glyph_size; ++x) {
            const char c = up_arrow[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            const uint index = c == '#' ? 1 : c == '+' ? 2 : 0;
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

QImage draw_arrow_up() {
    return turned_arrow(Turn::none);
}
QImage draw_arrow_down() {
    return turned_arrow(Turn::half);
}
QImage draw_arrow_left() {
    return turned_arrow(Turn::left);
}
QImage draw_arrow_right() {
    return turned_arrow(Turn::right);
}

} // namespace stelovir
