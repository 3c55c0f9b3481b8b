/*
 * Builds the SVG document as one string: a header, the ground as a rectangle, then a group holding
 * one element for each mark in painting order. The group carries the pen and font settings, which
 * its elements inherit, and an element states its own fill or stroke where the group's would not
 * do. Lengths pass through number, and free text through escaped.
 */
#include "vector/svg_drawing.h"

#include "surface/arc_sweep.h"

#include <QPainterPath>

#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace stelovir {

namespace {

// A length in millimetres to a ten-thousandth, without trailing zeros.
std::string number(double value) {
    // Such values round to zero at four decimals; a small negative one would otherwise come out as
    // "-0".
    if (std::fabs(value) < 5e-5)
        return "0";
    // to_chars writes a decimal point whatever the locale, as SVG requires.
    char digits[64];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 4).ptr;
    std::string text(digits, end);
    // 12.5000 becomes 12.5. The point stops the loop, so 100.0000 loses its decimals but keeps the
    // zeros of 100; the point itself goes next.
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::string colour_text(Colour c) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint32_t channel : {red_of(c), green_of(c), blue_of(c)}) {
        // Upper four bits, then lower four: 200 gives 12 and 8, written "c8". A channel above 255
        // would index past the table.
        text += hex[channel >> 4];
        text += hex[channel & 15];
    }
    return text;
}

std::string escaped(const QString& text) {
    std::string out;
    // The string is UTF-8, where every byte of a multi-byte character is above 127, so none is
    // mistaken for markup. Going character by character also keeps the ampersands added here from
    // being escaped again.
    for (const char c : text.toStdString()) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string point(QPointF p) {
    return number(p.x()) + ' ' + number(p.y());
}

// The path's outline as SVG path data.
std::string path_data(const QPainterPath& path) {
    std::string d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            d += 'M' + point(e);
        } else if (e.isLineTo()) {
            d += 'L' + point(e);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            // QPainterPath stores a cubic curve as three elements, the first control point, the
            // second and the end point, so one C command takes all three and the index skips the
            // other two. No closing command is written, since filling closes each subpath by
            // itself.
            d += 'C' + point(e) + ' ' + point(path.elementAt(i + 1)) + ' ' +
                 point(path.elementAt(i + 2));
            i += 2;
        }
    }
    return d;
}

std::string element(const Mark& m) {
    const std::string colour = colour_text(m.colour);
    switch (m.kind) {
    case Mark::Kind::line:
        return "<line x1=\"" + number(m.a.x()) + "\" y1=\"" + number(m.a.y()) + "\" x2=\"" +
               number(m.b.x()) + "\" y2=\"" + number(m.b.y()) + "\" stroke=\"" + colour + "\"/>";
    case Mark::Kind::ellipse_outline:
    case Mark::Kind::ellipse_fill: {
        const bool fill = m.kind == Mark::Kind::ellipse_fill;
        const std::string paint =
            fill ? "fill=\"" + colour + "\" stroke=\"none\"" : "stroke=\"" + colour + "\"";
        const std::string centre = "cx=\"" + number(m.a.x()) + "\" cy=\"" + number(m.a.y());
        if (m.rx == m.ry)
            return "<circle " + centre + "\" r=\"" + number(m.rx) + "\" " + paint + "/>";
        return "<ellipse " + centre + "\" rx=\"" + number(m.rx) + "\" ry=\"" + number(m.ry) +
               "\" " + paint + "/>";
    }
    case Mark::Kind::arc: {
        const std::string centre = "cx=\"" + number(m.a.x()) + "\" cy=\"" + number(m.a.y());
        // SVG leaves out an arc whose two end points coincide, so a full turn has to be written as
        // a circle.
        if (m.sweep >= arc_full_turn)
            return "<circle " + centre + "\" r=\"" + number(m.rx) + "\" stroke=\"" + colour +
                   "\"/>";
        // The sine is subtracted because y runs down: at pi/2 the point lies one radius above the
        // centre.
        const auto at = [&](double t) {
            return QPointF(m.a.x() + m.rx * std::cos(t), m.a.y() - m.rx * std::sin(t));
        };
        // Counter-clockwise on the page, y down: the negative sweep direction.
        const std::string large = m.sweep > std::numbers::pi ? "1" : "0";
        // Two arcs can join the same points in this direction with this radius, one on each of two
        // circles; the large flag picks the longer. A sweep of 3 pi / 2 sets it to 1, pi / 2 to 0.
        return "<path d=\"M" + point(at(m.start)) + "A" + number(m.rx) + ' ' + number(m.rx) +
               " 0 " + large + " 0 " + point(at(m.start + m.sweep)) + "\" stroke=\"" + colour +
               "\"/>";
    }
    case Mark::Kind::region: {
        // The rule must be written out: SVG assumes nonzero, while a Qt path starts with odd-even,
        // and the wrong one could fill holes.
        const char* rule = m.region.fillRule() == Qt::OddEvenFill ? "evenodd" : "nonzero";
        return "<path d=\"" + path_data(m.region) + "\" fill=\"" + colour + "\" fill-rule=\"" +
               rule + "\" stroke=\"none\"/>";
    }
    case Mark::Kind::text:
        return "<text x=\"" + number(m.a.x()) + "\" y=\"" + number(m.a.y()) + "\" fill=\"" +
               colour + "\" stroke=\"none\" xml:space=\"preserve\">" + escaped(m.text) + "</text>";
    }
    return {};
}

} // namespace

QByteArray svg_drawing(const VectorPicture& picture, const QString& title) {
    const std::string width = number(picture.size_mm.width());
    const std::string height = number(picture.size_mm.height());
    // Width and height appear both in millimetres and in the viewBox, which makes one user unit
    // one millimetre, so coordinates need no conversion.
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                      width + "mm\" height=\"" + height + "mm\" viewBox=\"0 0 " + width + ' ' +
                      height + "\">\n<title>" + escaped(title) + "</title>\n";
    svg += "<rect width=\"" + width + "\" height=\"" + height + "\" fill=\"" +
           colour_text(picture.ground) + "\"/>\n";
    // Without fill="none" SVG would fill outlines and arcs with black. The pen width of 25.4 / 96
    // is written as 0.2646.
    svg += "<g fill=\"none\" stroke-width=\"" + number(pen_width_mm) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\" "
           "font-family=\"DejaVu Sans, sans-serif\" font-size=\"" +
           number(text_size_mm) + "\" style=\"white-space:pre\">\n";
    for (const Mark& mark : picture.marks)
        svg += element(mark) + '\n';
    svg += "</g>\n</svg>\n";
    return QByteArray::fromStdString(svg);
}

} // namespace stelovir
