#pragma once

#include <QString>

namespace stelovir {

// What the system's error number means for a file being written, in the
// interface's language; the toolkit's own texts are English or empty.
QString write_reason(int error_number);

// One of the program's own streams as messages name it.
QString stream_place(int fd);

// The reason with the place it concerns: "Диск заполнен: /home/a/sight.bmp".
QString write_failure(const QString& reason, const QString& place);

} // namespace stelovir
