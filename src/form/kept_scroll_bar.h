#pragma once

#include "form/kept_pictures.h"

#include <QProxyStyle>
#include <QScrollBar>

namespace stelovir {

// A scroll bar that keeps the pictures of its last few looks and repaints
// from them. It repaints with every step, its arrow pressed and released, and
// its looks come back: the thumb of a short bar takes few places. The look is
// what the bar asks its style to draw, pressed and hovered parts included.
class KeptScrollBar : public QScrollBar {
    Q_OBJECT
public:
    KeptScrollBar(Qt::Orientation orientation, QWidget* parent);

    KeptPictures& kept() const { return kept_; }

private:
    mutable KeptPictures kept_{8};
};

// The application's style, drawing each kept scroll bar from its kept
// picture of the look asked for where it has one.
class KeptScrollBarStyle final : public QProxyStyle {
    Q_OBJECT
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
};

} // namespace stelovir
