#include "generator/art_canvas.h"

#include "generator/art_colours.h"

#include <array>
#include <cmath>

namespace stelovir {

namespace {

QImage plain_board(int width, int height) {
    QImage board(width, height, QImage::Format_RGB32);
    board.fill(image_background);
    return board;
}

} // namespace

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
    QImage result(width_, height_, QImage::Format_RGB32);
    const int n = factor_ * factor_;
    for (int y = 0; y < height_; ++y) {
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < width_; ++x) {
            std::array<int, 3> sum{};
            for (int sy = 0; sy < factor_; ++sy) {
                const auto* in =
                    reinterpret_cast<const QRgb*>(board_.constScanLine(y * factor_ + sy));
                for (int sx = 0; sx < factor_; ++sx) {
                    const QRgb p = in[x * factor_ + sx];
                    sum[0] += qRed(p);
                    sum[1] += qGreen(p);
                    sum[2] += qBlue(p);
                }
            }
            out[x] = qRgb((sum[0] + n / 2) / n, (sum[1] + n / 2) / n, (sum[2] + n / 2) / n);
        }
    }
    return result;
}

} // namespace stelovir
