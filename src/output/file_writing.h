#pragma once

#include "output/output_stream.h"

#include <QByteArray>
#include <QString>

#include <string>

namespace stelovir {

// Writes bytes whole to the target path names, by its bytes, through
// OutputStream (which says what each kind of target gets). Returns an empty
// string on success, else why it failed, in the interface's language, with
// the place.
QString write_file(const QByteArray& bytes, const std::string& path,
                   OutputTargets targets = OutputTargets::any);

// The same for a name in the toolkit's text, turned into the system's bytes.
QString write_file(const QByteArray& bytes, const QString& path,
                   OutputTargets targets = OutputTargets::any);

} // namespace stelovir
