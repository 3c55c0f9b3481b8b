#include "raster/text_mask_cache.h"

#include "raster/picture_font.h"
#include "surface/picture_size.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cmath>

namespace stelovir {

namespace {

// An image whose resolution turns the font's points into the picture's pixels.
QImage text_canvas(int width, int height) {
    QImage canvas(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
    canvas.setDotsPerMeterX(dots_per_metre(96));
    canvas.setDotsPerMeterY(dots_per_metre(96));
    return canvas;
}

QString from_utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TextMaskCache::TextMaskCache(double pixels_per_mm)
    : pixels_per_mm_(pixels_per_mm) {
    entries_.reserve(capacity);
}

// The font needs a running GUI application, so it is set up at the first
// print rather than when the surface is made.
void TextMaskCache::ensure_font() {
    if (font_ready_)
        return;
    font_ = picture_font(pixels_per_mm_ / pixels_per_mm_at_96_dpi);
    const QImage device = text_canvas(1, 1);
    const QFontMetricsF metrics(font_, &device);
    line_height_px_ = metrics.lineSpacing();
    ascent_px_ = metrics.ascent();
    font_ready_ = true;
}

double TextMaskCache::line_height_px() {
    ensure_font();
    return line_height_px_;
}

const CoverageMask& TextMaskCache::mask(std::string_view text, std::uint32_t background,
                                        std::uint32_t ink) {
    ensure_font();
    ++clock_;
    for (Entry& entry : entries_) {
        if (entry.text == text) {
            entry.last_use = clock_;
            entry.mask.blend_over(background, ink);
            return entry.mask;
        }
    }
    Entry* slot = nullptr;
    if (entries_.size() < capacity) {
        slot = &entries_.emplace_back();
    } else {
        slot = &*std::min_element(
            entries_.begin(), entries_.end(),
            [](const Entry& a, const Entry& b) { return a.last_use < b.last_use; });
    }
    slot->text.assign(text);
    slot->mask = render(text);
    slot->mask.blend_over(background, ink);
    slot->last_use = clock_;
    return slot->mask;
}

CoverageMask TextMaskCache::render(std::string_view text) const {
    const QString line = from_utf8(text);
    const QImage probe = text_canvas(1, 1);
    const QFontMetricsF metrics(font_, &probe);
    const double right =
        std::max(metrics.horizontalAdvance(line), metrics.boundingRect(line).right());

    const int width = static_cast<int>(std::ceil(right)) + 1;
    const int height = static_cast<int>(std::ceil(line_height_px_));
    QImage canvas = text_canvas(width, height);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.setFont(font_);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(0, ascent_px_), line);
    }

    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        std::uint8_t* out = coverage.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x)
            out[x] = static_cast<std::uint8_t>(qAlpha(row[x]));
    }
    return CoverageMask::from_rows(width, height, coverage.data());
}

} // namespace stelovir
