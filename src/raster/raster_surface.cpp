#include "raster/raster_surface.h"

#include "pixels/coverage_mask.h"
#include "pixels/ellipse_raster.h"
#include "pixels/line_raster.h"

#include <cmath>

namespace stelovir {

namespace {

QRgb to_qrgb(Colour c) {
    return qRgb(red_of(c), green_of(c), blue_of(c));
}

// How far off the picture a text may start and still be placed exactly; any
// text further out is invisible anyway.
constexpr double text_reach_px = 1 << 20;

} // namespace

RasterSurface::RasterSurface(int width_px, int height_px, double pixels_per_mm)
    : image_(width_px, height_px, QImage::Format_RGB32)
    , pixels_per_mm_(pixels_per_mm)
    , view_{.pixels = nullptr,
            .stride = static_cast<int>(image_.bytesPerLine() / sizeof(std::uint32_t)),
            .width = image_.width(),
            .height = image_.height()}
    , text_cache_(pixels_per_mm) {
    Cls();
}

// The picture's size never changes, only where its pixels are once a shared
// copy is detached.
PixelView RasterSurface::pixels() {
    if (image_.isNull())
        return {};
    PixelView view = view_;
    view.pixels = reinterpret_cast<std::uint32_t*>(image_.bits());
    return view;
}

// A plain fill: every redraw starts with it.
void RasterSurface::Cls() {
    image_.fill(to_qrgb(background_));
    last_ellipse_.reset();
}

void RasterSurface::Line(float x1, float y1, float x2, float y2) {
    line_px(x1, y1, x2, y2, foreground_);
}

void RasterSurface::Line(float x1, float y1, float x2, float y2, Colour colour) {
    line_px(x1, y1, x2, y2, colour);
}

void RasterSurface::line_px(float x1, float y1, float x2, float y2, Colour colour) {
    if (!line_drawable(x1, y1, x2, y2))
        return;
    const double s = pixels_per_mm_;
    draw_line(pixels(), x1 * s, y1 * s, x2 * s, y2 * s, pixel_mask(colour));
}

void RasterSurface::Circle(float x, float y, float r) {
    ellipse_px(circle_call(x, y, r));
}

void RasterSurface::Ellipse(float x, float y, float r, float aspect) {
    ellipse_px(ellipse_call(x, y, r, aspect));
}

void RasterSurface::ellipse_px(const std::optional<EllipseCall>& ellipse) {
    if (!ellipse)
        return;
    const double s = pixels_per_mm_;
    const PixelEllipse e{
        .cx = ellipse->x * s, .cy = ellipse->y * s, .rx = ellipse->rx * s, .ry = ellipse->ry * s};
    std::optional<std::uint32_t> fill;
    if (FillStyle() == fill_solid)
        fill = pixel_mask(FillColor());
    // The mask pen makes drawing the same shape again a no-op, whatever lines
    // were drawn in between: the moving-target dot comes once per outline
    // segment, all at one place.
    const DrawnEllipse shape{.cx = e.cx, .cy = e.cy, .rx = e.rx, .ry = e.ry, .fill = fill};
    if (last_ellipse_ == shape)
        return;
    draw_ellipse(pixels(), e, pixel_mask(foreground_), fill);
    last_ellipse_ = shape;
}

void RasterSurface::Arc(float x, float y, float r, float start, float end) {
    if (!arc_drawable(x, y, r, start, end))
        return;
    const double s = pixels_per_mm_;
    outline_arc(pixels(), {.cx = x * s, .cy = y * s, .rx = r * s, .ry = r * s}, start, end,
                pixel_mask(foreground_));
}

void RasterSurface::Print(std::string_view text) {
    const double x = CurrentX() * pixels_per_mm_;
    const double y = CurrentY() * pixels_per_mm_;
    if (text_position_within(x, y, text_reach_px)) {
        const std::uint32_t ink = pixel_mask(foreground_);
        const CoverageMask& mask = text_cache_.mask(text, pixel_mask(background_), ink);
        blend_coverage(pixels(), static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)),
                       mask, ink);
        // Text is blended, not masked: a shape drawn again after it is no
        // longer a no-op.
        last_ellipse_.reset();
    }
    move_text_position(
        0, static_cast<float>(CurrentY() + text_cache_.line_height_px() / pixels_per_mm_));
}

} // namespace stelovir
