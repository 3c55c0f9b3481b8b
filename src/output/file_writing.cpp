/*
 * Passes all the bytes to an OutputStream and returns what its commit reports; the QString
 * overload encodes the name first, then forwards.
 */
#include "output/file_writing.h"

#include <QFile>

namespace stelovir {

QString write_file(const QByteArray& bytes, const std::string& path, OutputTargets targets) {
    OutputStream stream = OutputStream::to_path(path, targets);
    stream.write(bytes);
    return stream.commit();
}

QString write_file(const QByteArray& bytes, const QString& path, OutputTargets targets) {
    return write_file(bytes, QFile::encodeName(path).toStdString(), targets);
}

} // namespace stelovir
