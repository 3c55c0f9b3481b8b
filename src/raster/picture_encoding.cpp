#include "raster/picture_encoding.h"

#include <QBuffer>
#include <QtEndian>

#include <cstring>

namespace stelovir {

namespace {

constexpr int file_header_size = 14;
constexpr int info_header_size = 40;

void put16(char*& at, quint16 value) {
    qToLittleEndian(value, at);
    at += 2;
}

void put32(char*& at, quint32 value) {
    qToLittleEndian(value, at);
    at += 4;
}

} // namespace

QByteArray bitmap_file(const QImage& picture, int dots_per_metre) {
    const QImage image =
        picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
            ? picture
            : picture.convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();
    const qsizetype row_bytes = (static_cast<qsizetype>(width) * 24 + 31) / 32 * 4;
    const qsizetype pixel_bytes = row_bytes * height;
    const qsizetype offset = file_header_size + info_header_size;
    QByteArray file(offset + pixel_bytes, '\0');

    char* at = file.data();
    *at++ = 'B';
    *at++ = 'M';
    put32(at, static_cast<quint32>(file.size()));
    put32(at, 0); // reserved
    put32(at, static_cast<quint32>(offset));
    put32(at, info_header_size);
    put32(at, static_cast<quint32>(width));
    put32(at, static_cast<quint32>(height)); // positive: rows bottom up
    put16(at, 1);                            // planes
    put16(at, 24);                           // bits a pixel
    put32(at, 0);                            // no compression
    put32(at, static_cast<quint32>(pixel_bytes));
    put32(at, static_cast<quint32>(dots_per_metre));
    put32(at, static_cast<quint32>(dots_per_metre));
    put32(at, 0); // colours used: none, no palette
    put32(at, 0); // colours important

    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(height - 1 - y));
        auto* out = reinterpret_cast<unsigned char*>(file.data() + offset + y * row_bytes);
        for (int x = 0; x < width; ++x) {
            *out++ = static_cast<unsigned char>(qBlue(row[x]));
            *out++ = static_cast<unsigned char>(qGreen(row[x]));
            *out++ = static_cast<unsigned char>(qRed(row[x]));
        }
    }
    return file;
}

QByteArray encoded_picture(const QImage& picture, const char* format, int dots_per_metre) {
    if (picture.isNull())
        return {};
    if (std::strcmp(format, "BMP") == 0)
        return bitmap_file(picture, dots_per_metre);
    QImage image = picture;
    image.setDotsPerMeterX(dots_per_metre);
    image.setDotsPerMeterY(dots_per_metre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format))
        return {};
    return bytes;
}

} // namespace stelovir
