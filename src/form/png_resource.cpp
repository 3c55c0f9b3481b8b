/*
 * Decodes a file strictly as PNG and wraps the result as a pixmap or icon. A failed read raises no
 * error: it yields a null image, and from it a null pixmap and icon.
 */
#include "form/png_resource.h"

#include <QImageReader>

namespace stelovir {

QImage png_resource(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap png_resource_pixmap(const QString& path) {
    return QPixmap::fromImage(png_resource(path));
}

QIcon png_resource_icon(const QString& path) {
    return QIcon(png_resource_pixmap(path));
}

} // namespace stelovir
