/*
 * Paints on a board enlarged by a whole factor, then averages blocks of its pixels down to the
 * final size. The constructor fixes both sizes and scales the painter, so that callers draw in 1x
 * coordinates. finish() ends the painting before it reads the board.
 */
#include "generator/art_canvas.h"

#include "generator/art_colours.h"

#include <array>
#include <cmath>

namespace stelovir {

namespace {

QImage plain_board(int width, int height) {
    QImage board(width, height, QImage::Format_ARGB32_Premultiplied);
    board.fill(clear_ground);
    return board;
}

} // namespace

// The painter is built on the board, so board_ must stay declared before painter_. With width 32,
// scale 2 and factor 8 the picture is 64 pixels wide, the board 512, and a 1x unit spans 16 board
// pixels.
ArtCanvas::ArtCanvas(int width, int height, double scale, int factor)
    : width_(static_cast<int>(std::lround(width * scale)))
    , height_(static_cast<int>(std::lround(height * scale)))
    , factor_(factor)
    , board_(plain_board(width_ * factor, height_ * factor))
    , painter_(&board_) {
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.scale(factor * scale, factor * scale);
}

QImage ArtCanvas::finish() {
    painter_.end();
    // Averaged premultiplied, so that a clear sample adds no colour.
    QImage result(width_, height_, QImage::Format_ARGB32_Premultiplied);
    const int n = factor_ * factor_;
    for (int y = 0; y < height_; ++y) {
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width_; ++x) {
            std::array<int, 4> sum{};
            for (int sy = 0; sy < factor_; ++sy) {
                const auto* in =
                    reinterpret_cast<const QRgb*>(board_.constScanLine(y * factor_ + sy));
                for (int sx = 0; sx < factor_; ++sx) {
                    const QRgb p = in[x * factor_ + sx];
                    sum[0] += qRed(p);
                    sum[1] += qGreen(p);
                    sum[2] += qBlue(p);
                    sum[3] += qAlpha(p);
                }
            }
            // Adding n / 2 rounds to the nearest value: with n = 64, a total of 100 gives 164
            // minus 32, or 132, over 64, which is 2.
            const auto mean = [&](int total) { return (total + n / 2) / n; };
            out[x] = qRgba(mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3]));
        }
    }
    return result.convertToFormat(QImage::Format_ARGB32);
}

} // namespace stelovir
