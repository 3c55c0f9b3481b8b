#include "form/picture_file.h"

#include "output/file_writing.h"
#include "raster/picture_encoding.h"
#include "surface/picture_size.h"

#include <QCoreApplication>

namespace stelovir {

QString save_bitmap(const QImage& picture, const QString& path) {
    // Encoded first, so that nothing touches the disk for a picture that
    // cannot be written.
    const QByteArray bytes = encoded_picture(picture, "BMP", dots_per_metre_at_96_dpi);
    if (bytes.isEmpty())
        return QCoreApplication::translate("output", "Картинку не удалось записать в формате BMP");
    return write_file(bytes, path);
}

} // namespace stelovir
