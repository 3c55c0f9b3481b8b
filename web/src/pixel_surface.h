#pragma once

#include "pixels/pixel_view.h"
#include "surface/drawable_calls.h"
#include "surface/surface.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stelovir::web {

// One line of text the picture asked for, left to the browser's font: where
// its line starts, in pixels, and what it says.
struct PrintedLine {
    double x = 0;
    double y = 0;
    std::string text;
};

// A Surface whose pixels live in plain memory (0xAARRGGBB words), drawn with
// the core's rasterisers exactly as the desktop picture is: one pixel wide,
// the mask pen, no antialiasing. Text is not drawn but kept as lines for the
// page to write with its own font.
class PixelSurface final : public Surface {
public:
    PixelSurface(int width_px, int height_px, double pixels_per_mm, double line_height_px);

    int width() const { return width_; }
    int height() const { return height_; }
    double pixels_per_mm() const { return pixels_per_mm_; }
    const std::vector<std::uint32_t>& pixels() const { return pixels_; }
    const std::vector<PrintedLine>& lines() const { return lines_; }
    void set_line_height(double line_height_px) { line_height_px_ = line_height_px; }
    // Fills the picture with one word and forgets its lines: white gives a
    // picture that records, for each pixel, the AND of every mask drawn on it.
    void fill(std::uint32_t word);

    // The picture cleared; a line of text kept, for the page to write.
    void Cls() override;
    void Print(std::string_view text) override;
    // Outlines, one pixel wide.
    void Line(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Colour colour) override;
    void Arc(float x, float y, float r, float start, float end) override;
    // Outlines filled while FillStyle is solid.
    void Circle(float x, float y, float r) override;
    void Ellipse(float x, float y, float r, float aspect) override;

private:
    PixelView view();
    void line_px(float x1, float y1, float x2, float y2, Colour colour);
    void ellipse_px(const std::optional<EllipseCall>& ellipse);

    struct DrawnEllipse {
        double cx, cy, rx, ry;
        std::optional<std::uint32_t> fill;
        bool operator==(const DrawnEllipse&) const = default;
    };

    int width_;
    int height_;
    double pixels_per_mm_;
    double line_height_px_;
    std::vector<std::uint32_t> pixels_;
    std::vector<PrintedLine> lines_;
    std::optional<DrawnEllipse> last_ellipse_;
};

} // namespace stelovir::web
