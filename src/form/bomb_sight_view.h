#pragma once

#include <QImage>
#include <QWidget>

namespace stelovir {

// The widget that shows the kept sight picture. The picture is drawn into the
// image elsewhere; this widget only paints it. The picture buttons are its
// children and lie above the picture.
class BombSightView final : public QWidget {
    Q_OBJECT
public:
    BombSightView(const QImage& picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& picture_;
};

} // namespace stelovir
