#pragma once

#include "pixels/pixel_view.h"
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

    void Cls() override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Colour colour) override;
    void Circle(float x, float y, float r) override;
    void Arc(float x, float y, float r, float start, float end) override;
    void Ellipse(float x, float y, float r, float aspect) override;

    void FillStyle(int style) override { fill_style_ = style; }
    int FillStyle() const override { return fill_style_; }
    void FillColor(Colour colour) override { fill_color_ = colour; }
    Colour FillColor() const override { return fill_color_; }

    void CurrentX(float x) override { current_x_ = x; }
    float CurrentX() const override { return current_x_; }
    void CurrentY(float y) override { current_y_ = y; }
    float CurrentY() const override { return current_y_; }

    void Print(std::string_view text) override;

private:
    PixelView view();
    void line_px(float x1, float y1, float x2, float y2, Colour colour);
    void ellipse_px(float x, float y, double rx, double ry);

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
    int fill_style_ = fill_solid;
    Colour fill_color_ = colours::black;
    float current_x_ = 0;
    float current_y_ = 0;
    std::optional<DrawnEllipse> last_ellipse_;
};

} // namespace stelovir::web
