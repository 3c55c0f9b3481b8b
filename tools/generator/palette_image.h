#pragma once

#include <QByteArray>
#include <QImage>

namespace stelovir {

// Turns an opaque RGB picture into a palette picture of at most 256 colours.
// The window background colour always keeps an exact entry of its own, so
// plain ground stays plain; every other colour goes to the nearest entry of a
// median-cut palette (exact when the picture has few enough colours).
QImage to_palette_image(const QImage& rgb);

// PNG bytes of a picture, with a fixed 96 dpi and nothing that depends on the
// time or the machine, so the same picture always gives the same bytes.
QByteArray encode_png(const QImage& image);

} // namespace stelovir
