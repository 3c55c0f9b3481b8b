#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace stelovir {

struct ImageEntry {
    QString file_name;
    QImage (*draw)();
};

// Every picture of the window with the file it is kept in.
const std::vector<ImageEntry>& image_set();

} // namespace stelovir
