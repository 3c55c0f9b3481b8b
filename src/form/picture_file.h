#pragma once

#include <QImage>
#include <QString>

namespace stelovir {

// Writes picture as a Windows bitmap at path, through the one writer
// (OutputStream): replaced whole, or written in place where a new file
// cannot take the earlier one's place, a failure leaving an earlier file
// untouched. Anything but a regular file at path, a link into one of the
// program's streams among them, is refused. The bitmap carries the picture's resolution, 96 dpi.
// Returns an empty string on success, else why it failed, in the interface's language, with the
// path.
QString save_bitmap(const QImage& picture, const QString& path);

} // namespace stelovir
