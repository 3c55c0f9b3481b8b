/*
 * Turns embedded image files into icons whose pixels suit the device pixel ratio they are drawn
 * at. A picture is an icon over an engine given its 1x and 2x paths; a glyph wraps such an icon in
 * a second engine that keeps the alpha and replaces the colour. For a label, an event filter asks
 * the icon for a new pixmap when the ratio has changed. Each QIcon owns the engine it is built
 * with.
 */
#include "form/window_pictures.h"

#include "form/embedded_picture.h"

#include <QEvent>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QStyle>

namespace stelovir {

namespace {

QString at_2x(const QString& path) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? path + QStringLiteral("@2x")
                   : path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

// Keeps a label's pixmap drawn from the picture's rendition for the label's
// device pixel ratio. The ratio is checked as the label is about to paint,
// which covers the first showing and every change of screen alike.
class PictureAtRatio : public QObject {
public:
    PictureAtRatio(QLabel& label, const QString& path)
        : QObject(&label)
        , label_(label)
        , picture_(window_picture(path))
        , size_(picture_.availableSizes().value(0)) {
        label.installEventFilter(this);
        show_at(label.devicePixelRatio());
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &label_ && event->type() == QEvent::Paint &&
            label_.devicePixelRatio() != shown_ratio_)
            show_at(label_.devicePixelRatio());
        // False lets the label go on to paint, with the pixmap just set.
        return false;
    }

private:
    void show_at(qreal ratio) {
        // Remembering the ratio keeps the repaint that setPixmap asks for from setting the pixmap
        // again.
        shown_ratio_ = ratio;
        label_.setPixmap(picture_.pixmap(size_, ratio));
    }

    QLabel& label_;
    // Must stay declared before size_, whose initialiser reads it.
    const QIcon picture_;
    const QSize size_;
    qreal shown_ratio_ = 0;
};

// A glyph drawn from a picture's coverage, in one colour.
class GlyphEngine final : public QIconEngine {
public:
    GlyphEngine(const QIcon& coverage, const QColor& ink, const QColor& disabled_ink)
        : coverage_(coverage)
        , ink_(ink)
        , disabled_ink_(disabled_ink) {}

    // `size` in device pixels, as the icon asks its engine.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // Normal is asked for whatever the mode, since the disabled look comes from the ink alone.
        // The ratio 1.0 keeps size in device pixels.
        QImage glyph = coverage_.pixmap(size, 1.0, QIcon::Normal, state)
                           .toImage()
                           .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (glyph.isNull())
            return {};
        QPainter painter(&glyph);
        // SourceIn multiplies the fill by the alpha already in the image: clear pixels stay clear,
        // and a half covered one gets half the ink.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(glyph.rect(), mode == QIcon::Disabled ? disabled_ink_ : ink_);
        // The painter must let go of the image before it is moved from.
        painter.end();
        return QPixmap::fromImage(std::move(glyph));
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1;
        // A 16x16 rect at ratio 2 asks for 32x32 pixels; setting the ratio on the result makes it
        // 16x16 again in the painter's units. A smaller pixmap is centred, not stretched.
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                                drawn.deviceIndependentSize().toSize(), rect),
                            drawn);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State state) override {
        return coverage_.pixmap(size, 1.0, QIcon::Normal, state).size();
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State state) override {
        return coverage_.availableSizes(QIcon::Normal, state);
    }

    QIconEngine* clone() const override { return new GlyphEngine(*this); }
    QString key() const override { return QStringLiteral("GlyphEngine"); }

private:
    const QIcon coverage_;
    const QColor ink_;
    const QColor disabled_ink_;
};

} // namespace

// Each rendition is read when a widget first draws it at its ratio.
QIcon window_picture(const QString& path) {
    return QIcon(new EmbeddedPictureEngine({path, at_2x(path)}));
}

// The two inks are copied out of the palette here, so an icon already made keeps them when the
// palette changes.
QIcon window_glyph(const QString& path, const QPalette& palette) {
    return QIcon(new GlyphEngine(window_picture(path),
                                 palette.color(QPalette::Active, QPalette::ButtonText),
                                 palette.color(QPalette::Disabled, QPalette::ButtonText)));
}

void show_window_picture(QLabel& label, const QString& path) {
    new PictureAtRatio(label, path); // owned by the label
}

QIcon window_icon() {
    std::vector<QString> paths;
    for (const char* file : {"icon_16.png", "icon_24.png", "icon.png", "icon_48.png", "icon@2x.png",
                             "icon_128.png", "icon_256.png"})
        paths.push_back(QStringLiteral(":/images/") + QLatin1String(file));
    return QIcon(new EmbeddedPictureEngine(paths));
}

} // namespace stelovir
