#pragma once

#include <QString>

namespace stelovir::testing {

// Whether a text has a letter of the Cyrillic block: a Russian word left in
// a text that should be English.
inline bool has_cyrillic(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04ff)
            return true;
    return false;
}

} // namespace stelovir::testing
