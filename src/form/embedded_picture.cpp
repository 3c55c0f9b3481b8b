/*
 * Serves an icon from several PNG files, taking their sizes at construction and their pixels on
 * demand. Painting turns the target rectangle into device pixels and asks for a pixmap of that
 * size; this picks a rendition, decodes it if need be, shrinks it if it is too large and lets the
 * style alter it for the icon's mode. The choice relies on the list staying sorted by area.
 */
#include "form/embedded_picture.h"

#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>

namespace stelovir {

namespace {

// Each file is read as the PNG it is: a reader left to find the format asks
// every image format plugin installed, loading them all.
void read_as_png(QImageReader& reader) {
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
}

QSize picture_size(const QString& path) {
    QImageReader reader(path);
    read_as_png(reader);
    return reader.size();
}

QPixmap picture(const QString& path) {
    QImageReader reader(path);
    read_as_png(reader);
    return QPixmap::fromImage(reader.read());
}

int area(const QSize& size) {
    return size.width() * size.height();
}

} // namespace

EmbeddedPictureEngine::EmbeddedPictureEngine(const std::vector<QString>& paths) {
    for (const QString& path : paths)
        renditions_.push_back({path, picture_size(path), std::nullopt});
    std::stable_sort(
        renditions_.begin(), renditions_.end(),
        [](const Rendition& a, const Rendition& b) { return area(a.size) < area(b.size); });
}

EmbeddedPictureEngine::Rendition& EmbeddedPictureEngine::best_for(const QSize& size) {
    // The first fit is the smallest by area. With squares of 16, 32 and 48, a request for 20 gets
    // 32, which pixmap() then shrinks, and a request for 64 falls through to 48. The list must not
    // be empty here; both callers check that first.
    for (Rendition& rendition : renditions_)
        if (rendition.size.width() >= size.width() && rendition.size.height() >= size.height())
            return rendition;
    return renditions_.back();
}

const QPixmap& EmbeddedPictureEngine::read(Rendition& rendition) {
    // A failed read is stored as a null pixmap, so the file is not tried again.
    if (!rendition.pixmap)
        rendition.pixmap = picture(rendition.path);
    return *rendition.pixmap;
}

QPixmap EmbeddedPictureEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
    if (renditions_.empty() || size.isEmpty())
        return {};
    // A copy, so the shrinking and the style's changes below leave the kept rendition at full
    // size.
    QPixmap shown = read(best_for(size));
    // Never scaled up; scaled down, keeping its shape, when no rendition fits.
    if (shown.width() > size.width() || shown.height() > size.height())
        shown = shown.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Only a QApplication has a widget style to ask; without one, or when the style returns
    // nothing, the plain picture serves for every mode.
    if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QStyleOption option;
        option.palette = QApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, shown, &option);
        if (!generated.isNull())
            shown = generated;
    }
    return shown;
}

void EmbeddedPictureEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                                  QIcon::State state) {
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
    // A 16 by 16 rectangle at ratio 2 asks for 32 by 32 pixels; marking the result with the ratio
    // makes it cover 16 by 16 again.
    QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
    drawn.setDevicePixelRatio(ratio);
    const QSize size = drawn.deviceIndependentSize().toSize();
    // A picture smaller than the rectangle is centred: 16 wide in 24 starts 4 from the left.
    painter->drawPixmap(QRect(rect.topLeft() + QPoint((rect.width() - size.width()) / 2,
                                                      (rect.height() - size.height()) / 2),
                              size),
                        drawn);
}

QSize EmbeddedPictureEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    if (renditions_.empty())
        return {};
    // Worked out from the header sizes by the same choice and shrinking as pixmap(), so asking for
    // a size decodes nothing.
    const QSize best = best_for(size).size;
    return best.width() > size.width() || best.height() > size.height()
               ? best.scaled(size, Qt::KeepAspectRatio)
               : best;
}

QList<QSize> EmbeddedPictureEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (const Rendition& rendition : renditions_)
        sizes << rendition.size;
    return sizes;
}

QIconEngine* EmbeddedPictureEngine::clone() const {
    // The copy takes along the pixmaps decoded so far and reads the rest for itself; the caller
    // owns it.
    return new EmbeddedPictureEngine(*this);
}

QString EmbeddedPictureEngine::key() const {
    return QStringLiteral("EmbeddedPictureEngine");
}

} // namespace stelovir
