#pragma once

#include <QImage>
#include <QString>

namespace stelovir {

// Writes picture as a Windows bitmap at path, whole or not at all: the file is
// written beside the target and renamed over it only when complete, so a
// failure leaves an earlier file untouched. The bitmap carries the picture's
// resolution, 96 dpi. Returns an empty string on success, else the reason.
QString save_bitmap(const QImage& picture, const QString& path);

} // namespace stelovir
