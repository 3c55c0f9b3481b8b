#include "form/picture_file.h"

#include "output/file_writing.h"
#include "raster/picture_encoding.h"
#include "surface/picture_size.h"

#include <QCoreApplication>

namespace stelovir {

QString save_bitmap(const QImage& picture, const QString& path) {
    // Encoded first, so that nothing touches the disk for a picture that
    // cannot be written.
    const QByteArray bytes = encoded_picture(picture, "BMP", dots_per_metre(96));
    if (bytes.isEmpty())
        return QCoreApplication::translate("output", "Картинку не удалось записать в формате BMP");
    // Only a regular file is replaced: a device or FIFO of that name is
    // refused, never opened, so the window cannot block on it.
    return write_file(bytes, path, OutputTargets::regular_file_only);
}

} // namespace stelovir
