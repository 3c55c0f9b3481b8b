#include "generator/pen_lettering.h"

#include <QPainterPath>

#include <array>
#include <locale>
#include <sstream>
#include <string>

namespace stelovir {

namespace {

// Strokes in a box whose top is 0 and whose base line is 1 (descenders go
// below 1); x runs from 0 to `width`. M moves, L draws a line, Q a quadratic
// curve (control point, end point).
struct Glyph {
    char32_t letter;
    double width;
    const char* strokes;
};

constexpr std::array glyphs{
    Glyph{U' ', 0.30, ""},
    Glyph{U't', 0.45, "M .18 .12 L .18 .88 Q .2 1.02 .42 .94 M 0 .42 L .4 .42"},
    Glyph{U'g', 0.55,
          "M .5 .5 Q .3 .38 .12 .5 Q 0 .65 .1 .85 Q .3 1 .5 .78 "
          "M .5 .42 L .5 1.1 Q .45 1.35 .12 1.28"},
    Glyph{U'α', 0.70,
          "M .62 .42 Q .55 .95 .25 .98 Q 0 .98 .02 .72 Q .06 .42 .3 .42 "
          "Q .52 .44 .6 .85 L .7 1"},
    Glyph{U'=', 0.50, "M .02 .55 L .48 .55 M .02 .78 L .48 .78"},
    Glyph{U'H', 0.60, "M .02 0 L .02 1 M .56 0 L .56 1 M .02 .5 L .56 .5"},
    Glyph{U'/', 0.45, "M .42 0 L .02 1.05"},
    Glyph{U'L', 0.50, "M .02 0 L .02 1 L .48 1"},
    Glyph{U'V', 0.60, "M 0 0 L .3 1 L .6 0"},
    Glyph{U'·', 0.25, "M .1 .68 L .13 .7"},
    Glyph{U'c', 0.45, "M .45 .5 Q .3 .4 .15 .45 Q 0 .55 .02 .75 Q .05 1 .25 1 Q .38 1 .45 .92"},
    Glyph{U'o', 0.50,
          "M .25 .42 Q .02 .42 .02 .71 Q .02 1 .25 1 Q .48 1 .48 .71 Q .48 .42 .25 .42"},
    Glyph{U's', 0.42,
          "M .4 .47 Q .25 .38 .1 .45 Q .02 .55 .12 .65 L .3 .75 Q .42 .85 .34 .95 "
          "Q .2 1.04 .02 .94"},
    Glyph{U'i', 0.20, "M .1 .45 L .1 1 M .1 .2 L .11 .22"},
    Glyph{U'n', 0.55, "M .03 .42 L .03 1 M .03 .6 Q .12 .42 .3 .42 Q .5 .42 .5 .62 L .5 1"},
    Glyph{U'°', 0.30, "M .14 0 Q .02 0 .02 .13 Q .02 .26 .14 .26 Q .26 .26 .26 .13 Q .26 0 .14 0"},
    Glyph{U'+', 0.50, "M .02 .68 L .48 .68 M .25 .45 L .25 .91"},
    Glyph{U'-', 0.50, "M .04 .68 L .46 .68"},
    Glyph{U'×', 0.50, "M .06 .48 L .44 .88 M .44 .48 L .06 .88"},
    Glyph{U'0', 0.55, "M .27 0 Q .02 0 .02 .5 Q .02 1 .27 1 Q .52 1 .52 .5 Q .52 0 .27 0"},
    Glyph{U'1', 0.40, "M .05 .22 L .28 0 L .28 1"},
    Glyph{U'2', 0.55, "M .04 .22 Q .12 0 .3 0 Q .52 0 .5 .25 Q .48 .45 .03 1 L .52 1"},
    Glyph{U'3', 0.50,
          "M .04 .1 Q .2 0 .3 0 Q .5 .02 .48 .24 Q .45 .45 .2 .47 Q .5 .5 .5 .74 "
          "Q .48 1 .25 1 Q .1 1 .02 .9"},
    Glyph{U'4', 0.55, "M .4 1 L .4 0 L .02 .68 L .54 .68"},
    Glyph{U'5', 0.50,
          "M .48 0 L .1 0 L .06 .44 Q .2 .36 .3 .38 Q .5 .42 .5 .68 Q .5 1 .24 1 "
          "Q .1 1 .02 .9"},
    Glyph{U'6', 0.52,
          "M .45 .05 Q .35 0 .28 0 Q .03 .04 .03 .6 Q .03 1 .27 1 Q .5 1 .5 .7 "
          "Q .5 .42 .27 .42 Q .1 .42 .04 .58"},
    Glyph{U'7', 0.50, "M .02 0 L .5 0 L .18 1"},
    Glyph{U'8', 0.52,
          "M .26 .46 Q .05 .42 .06 .22 Q .08 0 .26 0 Q .45 0 .46 .22 Q .47 .42 .26 .46 "
          "Q .02 .5 .03 .74 Q .04 1 .26 1 Q .48 1 .49 .74 Q .5 .5 .26 .46"},
    Glyph{U'9', 0.52,
          "M .07 .95 Q .17 1 .24 1 Q .49 .96 .49 .4 Q .49 0 .25 0 Q .02 0 .02 .3 "
          "Q .02 .58 .25 .58 Q .42 .58 .48 .42"},
};

constexpr double letter_gap = 0.12;
constexpr double superscript_size = 0.55;
constexpr double superscript_rise = 0.45;

const Glyph* find_glyph(char32_t letter) {
    for (const Glyph& g : glyphs) {
        if (g.letter == letter) {
            return &g;
        }
    }
    return nullptr;
}

// Builds the glyph's strokes placed with its box top-left at `origin`.
QPainterPath glyph_path(const Glyph& glyph, QPointF origin, double height, double slant) {
    const auto place = [&](double x, double y) {
        return QPointF(origin.x() + (x + slant * (1.0 - y)) * height, origin.y() + y * height);
    };
    QPainterPath path;
    std::istringstream in{std::string(glyph.strokes)};
    in.imbue(std::locale::classic());
    std::string op;
    while (in >> op) {
        double x = 0;
        double y = 0;
        if (op == "M") {
            in >> x >> y;
            path.moveTo(place(x, y));
        } else if (op == "L") {
            in >> x >> y;
            path.lineTo(place(x, y));
        } else if (op == "Q") {
            double cx = 0;
            double cy = 0;
            in >> cx >> cy >> x >> y;
            path.quadTo(place(cx, cy), place(x, y));
        }
    }
    return path;
}

} // namespace

double draw_pen_text(QPainter& painter, QPointF baseline, double height, std::u32string_view text,
                     double slant) {
    double x = baseline.x();
    bool raise_next = false;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    for (const char32_t letter : text) {
        if (letter == U'^') {
            raise_next = true;
            continue;
        }
        const Glyph* glyph = find_glyph(letter);
        if (glyph == nullptr) {
            continue;
        }
        const double size = raise_next ? height * superscript_size : height;
        const double top = baseline.y() - size - (raise_next ? height * superscript_rise : 0.0);
        painter.drawPath(glyph_path(*glyph, QPointF(x, top), size, slant));
        x += (glyph->width + letter_gap) * size;
        raise_next = false;
    }
    painter.restore();
    return x;
}

} // namespace stelovir
