#pragma once

#include "pixels/pixel_view.h"
#include "raster/text_mask_cache.h"
#include "surface/drawable_calls.h"
#include "surface/picture_size.h"
#include "surface/surface.h"

#include <QImage>

#include <cstdint>
#include <optional>

namespace stelovir {

// A Surface that keeps its picture in a QImage (Format_RGB32). Lines,
// circles, arcs, ellipses and fills are rasterised here, one pixel wide and
// without antialiasing, each pixel written as the AND of colour and pixel.
// Coordinates that are not finite or lie far outside the picture are clipped
// or skipped: they never crash, hang or allocate. Text is drawn in DejaVu Sans
// through QPainter and kept in a small cache of rendered lines; Print needs a
// running QGuiApplication.
class RasterSurface final : public Surface {
public:
    explicit RasterSurface(int width_px = sight_width_px, int height_px = sight_height_px,
                           double pixels_per_mm = pixels_per_mm_at_96_dpi);

    // The kept picture: what the window shows and what a save writes.
    const QImage& image() const { return image_; }

    void Cls() override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Colour colour) override;
    void Circle(float x, float y, float r) override;
    void Arc(float x, float y, float r, float start, float end) override;
    void Ellipse(float x, float y, float r, float aspect) override;
    void Print(std::string_view text) override;

private:
    // The picture's pixels for writing; detaches a picture shared with a copy.
    PixelView pixels();
    void line_px(float x1, float y1, float x2, float y2, Colour colour);
    void ellipse_px(const std::optional<EllipseCall>& ellipse);

    // The last circle or ellipse drawn since the picture was cleared or text
    // was printed, in pixels, with its fill.
    struct DrawnEllipse {
        double cx, cy, rx, ry;
        std::optional<std::uint32_t> fill;
        bool operator==(const DrawnEllipse&) const = default;
    };

    QImage image_;
    double pixels_per_mm_;
    PixelView view_; // the picture's size and row length, without its pixels
    Colour foreground_ = colours::black;
    Colour background_ = colours::face;
    TextMaskCache text_cache_;
    std::optional<DrawnEllipse> last_ellipse_;
};

} // namespace stelovir
