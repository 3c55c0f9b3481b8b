#include "checking_surface.h"

#include <algorithm>
#include <cmath>

namespace stelovir::testing {

namespace {
std::string number(float v) {
    return std::to_string(v);
}
} // namespace

void CheckingSurface::report(std::string what) {
    if (fault_.empty())
        fault_ = std::move(what);
}

void CheckingSurface::finite(const char* call, const char* what, float v) {
    if (!std::isfinite(v))
        report(std::string(call) + ": " + what + " is " + number(v));
}

void CheckingSurface::point(const char* call, float x, float y) {
    finite(call, "x", x);
    finite(call, "y", y);
    if (std::isfinite(x) && std::isfinite(y))
        largest_coordinate_ =
            std::max({largest_coordinate_, std::fabs(double{x}), std::fabs(double{y})});
}

void CheckingSurface::radius(const char* call, float r) {
    finite(call, "radius", r);
    if (r < 0)
        report(std::string(call) + ": negative radius " + number(r));
}

void CheckingSurface::Cls() {
    ++calls_;
    ++clears_;
}

void CheckingSurface::Line(float x1, float y1, float x2, float y2) {
    ++calls_;
    point("Line", x1, y1);
    point("Line", x2, y2);
}

void CheckingSurface::Line(float x1, float y1, float x2, float y2, Colour) {
    Line(x1, y1, x2, y2);
}

void CheckingSurface::Circle(float x, float y, float r) {
    ++calls_;
    point("Circle", x, y);
    radius("Circle", r);
}

void CheckingSurface::Arc(float x, float y, float r, float start, float end) {
    ++calls_;
    point("Arc", x, y);
    radius("Arc", r);
    finite("Arc", "start angle", start);
    finite("Arc", "end angle", end);
}

void CheckingSurface::Ellipse(float x, float y, float r, float aspect) {
    ++calls_;
    point("Ellipse", x, y);
    radius("Ellipse", r);
    finite("Ellipse", "aspect", aspect);
    if (aspect < 0)
        report("Ellipse: negative aspect " + number(aspect));
}

void CheckingSurface::setting_changed(SurfaceSetting setting) {
    ++calls_;
    switch (setting) {
    case SurfaceSetting::fill_style:
        if (FillStyle() != fill_solid && FillStyle() != fill_transparent)
            report("FillStyle: unknown style " + std::to_string(FillStyle()));
        break;
    case SurfaceSetting::fill_color:
        if (FillColor() > 0xFFFFFF)
            report("FillColor: not a colour " + std::to_string(FillColor()));
        break;
    case SurfaceSetting::current_x:
        finite("CurrentX", "x", CurrentX());
        break;
    case SurfaceSetting::current_y:
        finite("CurrentY", "y", CurrentY());
        break;
    }
}

void CheckingSurface::Print(std::string_view text) {
    ++calls_;
    if (!is_valid_utf8(text))
        report("Print: text is not UTF-8");
}

bool is_valid_utf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        constexpr char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < shortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

} // namespace stelovir::testing
