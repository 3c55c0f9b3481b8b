#include "pixel_surface.h"

#include <cstddef>

namespace stelovir::web {

PixelSurface::PixelSurface(const PictureSize& size, double line_height_px)
    : stelovir::PixelSurface(size.pixels_per_mm)
    , size_(size)
    , line_height_px_(line_height_px)
    , pixels_(static_cast<std::size_t>(size.width_px) * static_cast<std::size_t>(size.height_px)) {
    Cls();
}

PixelView PixelSurface::writable_pixels() {
    return {.pixels = pixels_.data(),
            .stride = size_.width_px,
            .width = size_.width_px,
            .height = size_.height_px};
}

void PixelSurface::print_line(std::string_view text, int x, int y) {
    lines_.push_back({.x = double(x), .y = double(y), .text = std::string(text)});
}

} // namespace stelovir::web
