#include "form/window_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace stelovir {

namespace {

// The first of the families that is installed, else the last. A font asked
// for by one installed family loads at once; a list of families, or a family
// that is missing, makes the font database work out the system's fallbacks
// for it first, which costs as much as loading the font itself.
QFont font_of(const QStringList& families, int points) {
    // Not hasFamily: it works out aliases for every name, at the same cost.
    const QStringList installed = QFontDatabase::families();
    QString chosen = families.back();
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            chosen = family;
            break;
        }
    }
    QFont font(chosen);
    font.setPointSize(points);
    return font;
}

} // namespace

QFont window_font() {
    return font_of({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}, 8);
}

QFont sign_font() {
    return font_of({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")}, 12);
}

} // namespace stelovir
