#pragma once

#include <QImage>
#include <QPainter>

namespace stelovir {

// A drawing board for one small picture: it is painted at several times the
// final size, in final-pixel coordinates, and box-filtered down at the end,
// which gives even edges on tiny pictures. It starts as plain background.
class ArtCanvas {
public:
    ArtCanvas(int width, int height, int factor = 8);
    ArtCanvas(const ArtCanvas&) = delete;
    ArtCanvas& operator=(const ArtCanvas&) = delete;

    QPainter& painter() { return painter_; }

    // Ends the painting and returns the final opaque picture (RGB32).
    QImage finish();

private:
    int width_;
    int height_;
    int factor_;
    QImage board_;
    QPainter painter_;
};

} // namespace stelovir
