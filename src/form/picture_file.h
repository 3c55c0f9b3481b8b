#pragma once

#include <QImage>
#include <QString>

namespace stelovir {

// Writes picture as a Windows bitmap at path. The file is written beside the
// target and renamed over it only when complete, so a failure leaves an
// earlier file untouched. Only where the directory refuses a new file while
// the earlier file itself may be written is that file rewritten in place,
// once the room for it is reserved. Anything but a regular file at path is
// refused. The bitmap carries the picture's resolution, 96 dpi. Returns an empty
// string on success, else why it failed, in the interface's language, with
// the path.
QString save_bitmap(const QImage& picture, const QString& path);

} // namespace stelovir
