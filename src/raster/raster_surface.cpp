#include "raster/raster_surface.h"

#include "pixels/coverage_mask.h"

#include <cstdint>

namespace stelovir {

RasterSurface::RasterSurface(const PictureSize& size)
    : PixelSurface(size.pixels_per_mm)
    , image_(size.width_px, size.height_px, QImage::Format_RGB32)
    , view_{.pixels = nullptr,
            .stride = static_cast<int>(image_.bytesPerLine() / sizeof(std::uint32_t)),
            .width = image_.width(),
            .height = image_.height()}
    , text_cache_(size.pixels_per_mm) {
    Cls();
}

// The picture's size never changes, only where its pixels are once a shared
// copy is detached.
PixelView RasterSurface::writable_pixels() {
    if (image_.isNull())
        return {};
    PixelView view = view_;
    view.pixels = reinterpret_cast<std::uint32_t*>(image_.bits());
    return view;
}

void RasterSurface::print_line(std::string_view text, int x, int y) {
    const std::uint32_t ink = pixel_mask(foreground);
    const CoverageMask& mask = text_cache_.mask(text, pixel_mask(background), ink);
    blend_coverage(writable_pixels(), x, y, mask, ink);
}

} // namespace stelovir
