#pragma once

#include <QIconEngine>
#include <QPixmap>
#include <QString>

#include <optional>
#include <vector>

namespace stelovir {

// An icon made of embedded PNG renditions, each read only when it is first
// drawn: a window at one device pixel ratio never decodes the others. The
// sizes come from the files' headers.
class EmbeddedPictureEngine final : public QIconEngine {
public:
    explicit EmbeddedPictureEngine(const std::vector<QString>& paths);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    struct Rendition {
        QString path;
        QSize size;
        std::optional<QPixmap> pixmap; // read on first use
    };

    // The smallest rendition at least as large as `size` either way, else
    // the largest.
    Rendition& best_for(const QSize& size);
    const QPixmap& read(Rendition& rendition);

    std::vector<Rendition> renditions_; // smallest first
};

} // namespace stelovir
