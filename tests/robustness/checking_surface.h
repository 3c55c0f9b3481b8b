#pragma once

#include "surface/surface.h"

#include <cstddef>
#include <string>

namespace stelovir::testing {

// A Surface that checks every call the program makes: coordinates, angles
// and aspects finite, radii finite and not negative, fill styles known and
// printed text valid UTF-8. It draws nothing. The first bad call is kept as
// a description; the largest coordinate magnitude seen is kept as a figure.
class CheckingSurface final : public Surface {
public:
    // The first bad call since the last clear_fault(), or empty.
    const std::string& fault() const { return fault_; }
    void clear_fault() { fault_.clear(); }

    // The largest |x| or |y| handed over for a point, over all calls.
    double largest_coordinate() const { return largest_coordinate_; }
    std::size_t clears() const { return clears_; }
    std::size_t calls() const { return calls_; }

    void Cls() override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Colour colour) override;
    void Circle(float x, float y, float r) override;
    void Arc(float x, float y, float r, float start, float end) override;
    void Ellipse(float x, float y, float r, float aspect) override;
    void Print(std::string_view text) override;

protected:
    // Checks each setting as a call: a known fill style, a colour, a finite
    // text position.
    void setting_changed(SurfaceSetting setting) override;

private:
    void point(const char* call, float x, float y);
    void radius(const char* call, float r);
    void finite(const char* call, const char* what, float v);
    void report(std::string what);

    std::string fault_;
    double largest_coordinate_ = 0;
    std::size_t clears_ = 0;
    std::size_t calls_ = 0;
};

// Whether text is well-formed UTF-8 (no stray, overlong or surrogate codes).
bool is_valid_utf8(std::string_view text);

} // namespace stelovir::testing
