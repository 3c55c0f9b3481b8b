/*
 * Saves a widget's painted pixels and puts them back when the same look is asked for again. A
 * caller tries draw() first; on false it paints as usual, then passes the same rect and look to
 * keep(). The order of pictures_ decides which picture is dropped when room runs out.
 */
#include "form/kept_pictures.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

namespace stelovir {

bool KeptPictures::draw(QPainter& painter, const QRect& rect, const QByteArray& look) {
    const auto found = std::find_if(pictures_.begin(), pictures_.end(),
                                    [&](const Picture& p) { return p.look == look; });
    if (found == pictures_.end())
        return false;
    // With A, B, C kept, drawing A leaves B, C, A, so keep() drops B next.
    std::rotate(found, found + 1, pictures_.end());
    painter.drawImage(rect, pictures_.back().image);
    return true;
}

// The window's pixels are the paint engine's device, an image on the
// platforms the program runs on; the painter's transform places rect there.
void KeptPictures::keep(QPainter& painter, const QRect& rect, const QByteArray& look) {
    QPaintEngine* engine = painter.paintEngine();
    const auto* painted = engine ? dynamic_cast<const QImage*>(engine->paintDevice()) : nullptr;
    // Under a rotation or shear, rect would not map onto an upright block of pixels to copy.
    if (!painted || painter.deviceTransform().type() > QTransform::TxScale)
        return;
    const QRect area = painter.deviceTransform().mapRect(rect);
    const QRegion clip = engine->systemClip();
    // An empty system clip means no clipping. With a narrower one, part of the area was not
    // painted this time and the copy would hold old pixels.
    if ((!clip.isEmpty() && !clip.contains(area)) || !painted->rect().contains(area))
        return;
    if (pictures_.size() >= capacity_)
        pictures_.erase(pictures_.begin());
    Picture picture{look, painted->copy(area)};
    // At a scale of 2, a rect 100 wide is copied as 200 pixels and still measures 100 when drawn.
    picture.image.setDevicePixelRatio(painter.deviceTransform().m11());
    pictures_.push_back(std::move(picture));
}

// The length goes first so that neighbouring texts stay apart: "ab", "c" and "a", "bc" give
// different bytes.
LookBytes& LookBytes::operator<<(const QString& text) {
    *this << text.size();
    bytes_.append(reinterpret_cast<const char*>(text.constData()), text.size() * 2);
    return *this;
}

} // namespace stelovir
