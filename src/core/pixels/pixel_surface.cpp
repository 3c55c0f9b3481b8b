#include "pixels/pixel_surface.h"

#include "pixels/ellipse_raster.h"
#include "pixels/line_raster.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace stelovir {

namespace {

// How far off the picture a text may start and still be placed exactly; any
// text further out is invisible anyway.
constexpr double text_reach_px = 1 << 20;

// Every redraw starts with a fill of the whole picture. On x86-64 it runs
// with AVX2 where the processor has it, four vectors a step, as fast as the
// toolkit's own fill; the baseline's 16-byte stores take twice as long.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
__attribute__((target_clones("avx2", "default"))) void
fill_words(std::uint32_t* words, std::ptrdiff_t count, std::uint32_t word) {
#pragma GCC unroll 4
    for (std::ptrdiff_t i = 0; i < count; ++i)
        words[i] = word;
}
#else
void fill_words(std::uint32_t* words, std::ptrdiff_t count, std::uint32_t word) {
    std::fill_n(words, count, word);
}
#endif

} // namespace

void PixelSurface::fill(std::uint32_t word) {
    const PixelView view = writable_pixels();
    if (view.stride == view.width)
        fill_words(view.pixels, static_cast<std::ptrdiff_t>(view.width) * view.height, word);
    else
        for (int y = 0; y < view.height; ++y)
            fill_words(view.pixels + static_cast<std::ptrdiff_t>(y) * view.stride, view.width,
                       word);
    last_ellipse_.reset();
    text_cleared();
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
    draw_line(writable_pixels(), x1 * s, y1 * s, x2 * s, y2 * s, pixel_mask(colour));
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
    // The mask pen makes drawing the same shape again a no-op, whatever lines
    // were drawn in between: the moving-target dot comes once per outline
    // segment, all at one place.
    const DrawnEllipse shape{.cx = e.cx, .cy = e.cy, .rx = e.rx, .ry = e.ry, .fill = fill_mask};
    if (last_ellipse_ == shape)
        return;
    draw_ellipse(writable_pixels(), e, pixel_mask(foreground), fill_mask);
    last_ellipse_ = shape;
}

void PixelSurface::Arc(float x, float y, float r, float start, float end) {
    if (!arc_drawable(x, y, r, start, end))
        return;
    const double s = pixels_per_mm_;
    outline_arc(writable_pixels(), {.cx = x * s, .cy = y * s, .rx = r * s, .ry = r * s}, start, end,
                pixel_mask(foreground));
}

void PixelSurface::Print(std::string_view text) {
    const double x = CurrentX() * pixels_per_mm_;
    const double y = CurrentY() * pixels_per_mm_;
    if (text_position_within(x, y, text_reach_px)) {
        print_line(text, static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
        // Text is not masked: a shape drawn again after it is no longer a
        // no-op.
        last_ellipse_.reset();
    }
    move_text_position(0, static_cast<float>(CurrentY() + line_height_px() / pixels_per_mm_));
}

} // namespace stelovir
