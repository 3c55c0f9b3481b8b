#pragma once

#include <QByteArray>
#include <QString>

namespace stelovir {

// Writes bytes to the file at path, whole or not at all: they go to a file
// beside the target that is renamed over it only when complete, so a failure
// leaves an earlier file untouched. Only where the directory refuses a new
// file while the earlier file itself may be written is that file rewritten
// in place. Returns an empty string on success, else why it failed, in the
// interface's language, with the path.
QString write_file(const QByteArray& bytes, const QString& path);

} // namespace stelovir
