/*
 * Walks two images together row by row, gathers each run of differing rows into one rectangle and
 * copies the differing pixels across in the same pass, so the next call reports just what has
 * changed since this one. The two helpers find where a row's differing span starts and ends, and
 * are called only for a row already found unequal.
 */
#include "form/changed_region.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace stelovir {

namespace {

// The first and the last pixel where two rows that differ differ, looked
// for two pixels at a time.
int first_difference(const std::uint32_t* a, const std::uint32_t* b, int width) {
    int x = 0;
    for (; x + 2 <= width; x += 2) {
        // Copied out with memcpy because a pair may start at an address not aligned for a 64-bit
        // read.
        std::uint64_t pa;
        std::uint64_t pb;
        std::memcpy(&pa, a + x, 8);
        std::memcpy(&pb, b + x, 8);
        if (pa != pb)
            break;
    }
    // Needs no bound, since the rows are known to differ. With width 5 and only pixel 4 different,
    // the pairs stop at x = 4 and this loop ends there at once.
    while (a[x] == b[x])
        ++x;
    return x;
}

int last_difference(const std::uint32_t* a, const std::uint32_t* b, int width) {
    int x = width;
    for (; x >= 2; x -= 2) {
        std::uint64_t pa;
        std::uint64_t pb;
        std::memcpy(&pa, a + x - 2, 8);
        std::memcpy(&pb, b + x - 2, 8);
        if (pa != pb)
            break;
    }
    // x is one past the pixels still in question, so the step back lands on the last candidate.
    --x;
    while (a[x] == b[x])
        --x;
    return x;
}

} // namespace

QRegion take_changed_region(const QImage& picture, QImage& shown) {
    const int width = picture.width();
    const int height = picture.height();
    const std::size_t row_bytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
    const auto* now = picture.constBits();
    auto* before = shown.bits();
    const qsizetype now_stride = picture.bytesPerLine();
    const qsizetype before_stride = shown.bytesPerLine();

    QRegion changed;
    int band_top = -1;
    int band_left = 0;
    int band_right = 0;
    // Goes one step past the last row, so that a band reaching the bottom edge is closed too; the
    // test of y comes first and keeps memcmp off that row.
    for (int y = 0; y <= height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(now + y * now_stride);
        auto* old = reinterpret_cast<std::uint32_t*>(before + y * before_stride);
        if (y == height || std::memcmp(row, old, row_bytes) == 0) {
            // The right edge is inclusive, hence the 1 added; y is already past the band: rows 3
            // to 5 close at y = 6 with height 3.
            if (band_top >= 0)
                changed += QRect(band_left, band_top, band_right - band_left + 1, y - band_top);
            band_top = -1;
            continue;
        }
        const int left = first_difference(row, old, width);
        const int right = last_difference(row, old, width);
        // Must follow both searches, which would run off the row once it is equal.
        std::memcpy(old + left, row + left, static_cast<std::size_t>(right - left + 1) * 4);
        if (band_top < 0) {
            band_top = y;
            band_left = left;
            band_right = right;
        } else {
            band_left = std::min(band_left, left);
            band_right = std::max(band_right, right);
        }
    }
    return changed;
}

} // namespace stelovir
