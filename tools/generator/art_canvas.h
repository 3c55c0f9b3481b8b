#pragma once

#include <QImage>
#include <QPainter>

namespace stelovir {

// A drawing board for one small picture: it is painted at several times the
// final size, in the coordinates of the picture at 1x, and box-filtered down
// at the end, which gives even edges on tiny pictures. `scale` is how many
// final pixels a 1x pixel becomes (2 for the high-density rendition); the
// final picture is width x height times that. It starts clear.
class ArtCanvas {
public:
    ArtCanvas(int width, int height, double scale = 1.0, int factor = 8);
    ArtCanvas(const ArtCanvas&) = delete;
    ArtCanvas& operator=(const ArtCanvas&) = delete;

    QPainter& painter() { return painter_; }

    // Ends the painting and returns the final picture (ARGB32, not
    // premultiplied): clear where nothing was painted.
    QImage finish();

private:
    int width_;
    int height_;
    int factor_;
    QImage board_;
    QPainter painter_;
};

} // namespace stelovir
