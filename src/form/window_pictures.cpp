#include "form/window_pictures.h"

#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

namespace stelovir {

namespace {

// An embedded picture, read as the PNG it is. Reading a file whose format
// is not given asks every image format plugin installed whether it reads the
// file, loading them all.
QPixmap png_picture(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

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
        return false;
    }

private:
    void show_at(qreal ratio) {
        shown_ratio_ = ratio;
        label_.setPixmap(picture_.pixmap(size_, ratio));
    }

    QLabel& label_;
    const QIcon picture_;
    const QSize size_;
    qreal shown_ratio_ = 0;
};

} // namespace

// Pixmaps rather than files: QIcon::addFile would add the @2x file a second
// time on a high-density screen.
QIcon window_picture(const QString& path) {
    QIcon picture;
    picture.addPixmap(png_picture(path));
    picture.addPixmap(png_picture(at_2x(path)));
    return picture;
}

void show_window_picture(QLabel& label, const QString& path) {
    new PictureAtRatio(label, path); // owned by the label
}

QIcon window_icon() {
    QIcon icon;
    for (const char* file : {"icon_16.png", "icon_24.png", "icon.png", "icon_48.png", "icon@2x.png",
                             "icon_128.png", "icon_256.png"})
        icon.addPixmap(png_picture(QStringLiteral(":/images/") + QLatin1String(file)));
    return icon;
}

} // namespace stelovir
