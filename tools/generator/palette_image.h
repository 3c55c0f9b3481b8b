#pragma once

#include <QByteArray>
#include <QImage>

namespace stelovir {

// Turns a picture into a palette picture of at most 256 colours, each with
// its opacity. The clear ground, where the picture has any, keeps an exact
// entry of its own, so clear stays clear and nothing drawn turns clear; every
// other colour goes to the nearest entry of a median-cut palette (exact when
// the picture has few enough colours).
QImage to_palette_image(const QImage& argb);

// PNG bytes of a picture, with a fixed 96 dpi and nothing that depends on the
// time or the machine, so the same picture always gives the same bytes.
QByteArray encode_png(const QImage& image);

} // namespace stelovir
