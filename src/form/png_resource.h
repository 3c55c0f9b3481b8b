#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace stelovir {

// An embedded PNG image (":/images/..."), read as PNG. Reading an image file
// whose format is not given asks every image format plugin installed whether
// it reads the file, loading them all; the window's images are all PNG.
QImage png_resource(const QString& path);
QPixmap png_resource_pixmap(const QString& path);
QIcon png_resource_icon(const QString& path);

} // namespace stelovir
