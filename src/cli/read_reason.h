#pragma once

#include <QString>

namespace stelovir {

// What the system's error number means for a file being read, in the
// interface's language; the system's own texts are English.
QString read_reason(int error_number);

} // namespace stelovir
