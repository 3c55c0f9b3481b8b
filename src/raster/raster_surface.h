#pragma once

#include "pixels/pixel_surface.h"
#include "pixels/pixel_view.h"
#include "raster/text_mask_cache.h"
#include "surface/picture_size.h"

#include <QImage>

#include <string_view>

namespace stelovir {

// The pixel surface whose picture is a QImage (Format_RGB32), with its text
// drawn in DejaVu Sans through QPainter into the same pixels and kept in a
// small cache of rendered lines; Print needs a running QGuiApplication.
class RasterSurface final : public PixelSurface {
public:
    explicit RasterSurface(const PictureSize& size = {});

    // The kept picture: what the window shows and what a save writes.
    const QImage& image() const { return image_; }

private:
    // Detaches a picture shared with a copy.
    PixelView writable_pixels() override;
    void print_line(std::string_view text, int x, int y) override;
    double line_height_px() override { return text_cache_.line_height_px(); }

    QImage image_;
    PixelView view_; // the picture's size and row length, without its pixels
    TextMaskCache text_cache_;
};

} // namespace stelovir
