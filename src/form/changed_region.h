#pragma once

#include <QImage>
#include <QRegion>

namespace stelovir {

// Where picture differs from shown, two images of one size and 32-bit
// format: one rectangle for each run of rows that differ, as wide as their
// differing pixels reach. Those rows of shown are made equal to picture, so
// that shown is picture afterwards.
QRegion take_changed_region(const QImage& picture, QImage& shown);

} // namespace stelovir
