#include "form/window_pictures.h"

#include "form/embedded_picture.h"

#include <QEvent>
#include <QLabel>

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

// Each rendition is read when a widget first draws it at its ratio.
QIcon window_picture(const QString& path) {
    return QIcon(new EmbeddedPictureEngine({path, at_2x(path)}));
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
