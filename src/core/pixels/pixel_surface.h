#pragma once

#include "pixels/pixel_view.h"
#include "surface/colour.h"
#include "surface/drawable_calls.h"
#include "surface/surface.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace stelovir {

// A Surface over 32-bit pixels (0xAARRGGBB) at any number of pixels to the
// millimetre: lines, circles, arcs, ellipses and fills one pixel wide, without
// antialiasing, each pixel written as the AND of colour and pixel. Coordinates
// that are not finite or lie far outside the picture are clipped or skipped:
// they never crash, hang or allocate.
//
// A face keeps the pixels and writes the text: the window's through its
// toolkit into the same pixels, the page's by handing each line to the
// browser.
class PixelSurface : public Surface {
public:
    static constexpr Colour foreground = colours::black;
    static constexpr Colour background = colours::face;

    double pixels_per_mm() const { return pixels_per_mm_; }

    // Fills every pixel with one word and forgets the text: Cls fills with the
    // background; white gives a picture that records, for each pixel, the AND
    // of every mask drawn on it.
    void fill(std::uint32_t word);

    void Cls() final;
    void Line(float x1, float y1, float x2, float y2) final;
    void Line(float x1, float y1, float x2, float y2, Colour colour) final;
    void Circle(float x, float y, float r) final;
    void Arc(float x, float y, float r, float start, float end) final;
    void Ellipse(float x, float y, float r, float aspect) final;
    // Hands the line to the face at the pixel of the text position, unless
    // that lies too far off to show, and moves down one of the face's lines.
    void Print(std::string_view text) final;

protected:
    explicit PixelSurface(double pixels_per_mm)
        : pixels_per_mm_(pixels_per_mm) {}

    // The picture's pixels for writing: a face whose picture a copy shares
    // parts them first. Empty when there are none.
    virtual PixelView writable_pixels() = 0;
    // Writes one line of UTF-8 text in the foreground colour, no background,
    // its top-left corner at pixel (x, y).
    virtual void print_line(std::string_view text, int x, int y) = 0;
    // How far Print moves down, in pixels.
    virtual double line_height_px() = 0;
    // Called when the picture is filled: a face that keeps its text beside
    // the pixels forgets it.
    virtual void text_cleared() {}

private:
    void line_px(float x1, float y1, float x2, float y2, Colour colour);
    void ellipse_px(const std::optional<EllipseCall>& ellipse);

    // The last circle or ellipse drawn since the picture was filled or text
    // was printed, in pixels, with its fill.
    struct DrawnEllipse {
        double cx, cy, rx, ry;
        std::optional<std::uint32_t> fill;
        bool operator==(const DrawnEllipse&) const = default;
    };

    double pixels_per_mm_;
    std::optional<DrawnEllipse> last_ellipse_;
};

} // namespace stelovir
