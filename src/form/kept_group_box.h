#pragma once

#include <QGroupBox>
#include <QImage>

namespace stelovir {

// A group box that keeps its picture, with the window's background beneath,
// and repaints from it. It lies under text boxes and scroll bars that repaint
// with every step of a value, and a group box repaints whole for any part of
// it: the frame's pixmap stretched to its size and its title laid out again.
// The picture is what its last whole paint put in the window, and is painted
// anew when anything it shows changes.
class KeptGroupBox final : public QGroupBox {
    Q_OBJECT
public:
    KeptGroupBox(const QString& title, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the kept rendering shows.
    struct Look {
        QSize size;
        qreal ratio = 0;
        QString title;
        bool enabled = false;
        qint64 palette = 0;
        QString font;
        const QStyle* style = nullptr;
        bool operator==(const Look&) const = default;
    };

    Look look() const;

    QImage kept_;
    Look kept_look_;
};

} // namespace stelovir
