#include "form/kept_scroll_bar.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace stelovir {

namespace {

// What the style draws a bar from: the states of the bar and of its parts,
// and the places of the parts, which the value moves only now and then.
QByteArray look_of(const QStyle& style, const QStyleOptionSlider& option, const QWidget& bar) {
    LookBytes look;
    look << option.rect.size() << bar.devicePixelRatioF() << static_cast<int>(option.state)
         << static_cast<int>(option.subControls) << static_cast<int>(option.activeSubControls)
         << static_cast<int>(option.orientation) << option.upsideDown
         << static_cast<int>(option.direction) << option.palette.cacheKey() << &style;
    for (const QStyle::SubControl part :
         {QStyle::SC_ScrollBarSlider, QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSubPage,
          QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine})
        look << style.subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
    return look.bytes();
}

} // namespace

KeptScrollBar::KeptScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    // Owned by the bar; with no style of its own given, it follows the
    // application's.
    auto* style = new KeptScrollBarStyle;
    style->setParent(this);
    setStyle(style);
}

void KeptScrollBarStyle::drawComplexControl(ComplexControl control,
                                            const QStyleOptionComplex* option, QPainter* painter,
                                            const QWidget* widget) const {
    const auto* bar = qobject_cast<const KeptScrollBar*>(widget);
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar || !slider || !painter) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QByteArray look = look_of(*baseStyle(), *slider, *bar);
    if (bar->kept().draw(*painter, slider->rect, look))
        return;
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    bar->kept().keep(*painter, slider->rect, look);
}

} // namespace stelovir
