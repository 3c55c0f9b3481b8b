#pragma once

#include <QByteArray>
#include <QImage>

namespace stelovir {

// The picture as a Windows bitmap file recording dots_per_metre as its
// resolution: 24 bits a pixel, rows bottom up, each padded to four bytes, the
// bytes Qt's own writer gives. Written here, without the toolkit's image
// plugins, which a bitmap does not need and which cost more to load than the
// picture costs to draw.
QByteArray bitmap_file(const QImage& picture, int dots_per_metre);

// The picture encoded as an image file ("BMP", "PNG") that records
// dots_per_metre as its resolution; empty when it cannot be encoded.
QByteArray encoded_picture(const QImage& picture, const char* format, int dots_per_metre);

} // namespace stelovir
