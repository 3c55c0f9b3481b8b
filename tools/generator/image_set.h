#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace stelovir {

struct ImageEntry {
    QString file_name;
    QImage (*draw)(double scale);
    double scale;
};

// Every picture file of the window: each of the twelve pictures at 1x
// (name.png) and at 2x (name@2x.png), then the icon at the other sizes a
// desktop asks for (icon_<pixels>.png; icon.png and icon@2x.png are its 32
// and 64 pixel renditions).
const std::vector<ImageEntry>& image_set();

// The file name of the icon's vector rendition, written beside them.
inline const QString icon_svg_file = QStringLiteral("icon.svg");

} // namespace stelovir
