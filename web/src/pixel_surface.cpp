#include "pixel_surface.h"

#include "pixels/ellipse_raster.h"
#include "pixels/line_raster.h"

#include <cmath>

namespace stelovir::web {

namespace {

constexpr Colour foreground = colours::black;
constexpr Colour background = colours::face;

// How far off the picture a line of text may start and still be kept; any
// text further out cannot show.
constexpr double text_reach_px = 1 << 20;

} // namespace

PixelSurface::PixelSurface(int width_px, int height_px, double pixels_per_mm, double line_height_px)
    : width_(width_px)
    , height_(height_px)
    , pixels_per_mm_(pixels_per_mm)
    , line_height_px_(line_height_px)
    , pixels_(static_cast<std::size_t>(width_px) * static_cast<std::size_t>(height_px)) {
    Cls();
}

PixelView PixelSurface::view() {
    return {.pixels = pixels_.data(), .stride = width_, .width = width_, .height = height_};
}

void PixelSurface::fill(std::uint32_t word) {
    std::fill(pixels_.begin(), pixels_.end(), word);
    lines_.clear();
    last_ellipse_.reset();
}

void PixelSurface::Cls() {
    fill(pixel_mask(background));
}

void PixelSurface::Line(float x1, float y1, float x2, float y2) {
    line_px(x1, y1, x2, y2, foreground);
}

void PixelSurface::Line(float x1, float y1, float x2, float y2, Colour colour) {
    line_px(x1, y1, x2, y2, colour);
}

void PixelSurface::line_px(float x1, float y1, float x2, float y2, Colour colour) {
    if (!line_drawable(x1, y1, x2, y2))
        return;
    const double s = pixels_per_mm_;
    draw_line(view(), x1 * s, y1 * s, x2 * s, y2 * s, pixel_mask(colour));
}

void PixelSurface::Circle(float x, float y, float r) {
    ellipse_px(circle_call(x, y, r));
}

void PixelSurface::Ellipse(float x, float y, float r, float aspect) {
    ellipse_px(ellipse_call(x, y, r, aspect));
}

void PixelSurface::ellipse_px(const std::optional<EllipseCall>& ellipse) {
    if (!ellipse)
        return;
    const double s = pixels_per_mm_;
    const PixelEllipse e{
        .cx = ellipse->x * s, .cy = ellipse->y * s, .rx = ellipse->rx * s, .ry = ellipse->ry * s};
    std::optional<std::uint32_t> fill_mask;
    if (FillStyle() == fill_solid)
        fill_mask = pixel_mask(FillColor());
    // The mask pen makes drawing the same shape again a no-op.
    const DrawnEllipse shape{.cx = e.cx, .cy = e.cy, .rx = e.rx, .ry = e.ry, .fill = fill_mask};
    if (last_ellipse_ == shape)
        return;
    draw_ellipse(view(), e, pixel_mask(foreground), fill_mask);
    last_ellipse_ = shape;
}

void PixelSurface::Arc(float x, float y, float r, float start, float end) {
    if (!arc_drawable(x, y, r, start, end))
        return;
    const double s = pixels_per_mm_;
    outline_arc(view(), {.cx = x * s, .cy = y * s, .rx = r * s, .ry = r * s}, start, end,
                pixel_mask(foreground));
}

void PixelSurface::Print(std::string_view text) {
    const double x = CurrentX() * pixels_per_mm_;
    const double y = CurrentY() * pixels_per_mm_;
    if (text_position_within(x, y, text_reach_px)) {
        lines_.push_back({.x = std::floor(x), .y = std::floor(y), .text = std::string(text)});
        // Text drawn over the picture makes a shape drawn again no longer a no-op.
        last_ellipse_.reset();
    }
    move_text_position(0, static_cast<float>(CurrentY() + line_height_px_ / pixels_per_mm_));
}

} // namespace stelovir::web
