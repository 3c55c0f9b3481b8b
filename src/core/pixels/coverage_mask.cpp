#include "pixels/coverage_mask.h"

#include <algorithm>

namespace stelovir {

namespace {

// Covered stretches of a row closer than this are kept as one run: the few
// empty pixels between them cost less than starting another run.
constexpr int run_join_gap = 4;

} // namespace

CoverageMask CoverageMask::from_rows(int width, int height, const std::uint8_t* rows) {
    CoverageMask mask;
    mask.width = width;
    mask.height = height;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rows + static_cast<std::ptrdiff_t>(y) * width;
        for (int x = 0; x < width;) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int x0 = x;
            int end = x; // one past the last covered pixel so far
            while (x < width && x - end < run_join_gap) {
                if (row[x] != 0)
                    end = x + 1;
                ++x;
            }
            mask.runs.push_back({.y = y, .x0 = x0, .x1 = end, .first = mask.alpha.size()});
            mask.alpha.insert(mask.alpha.end(), row + x0, row + end);
            x = end;
        }
    }
    return mask;
}

void CoverageMask::blend_over(std::uint32_t background_pixel, std::uint32_t ink_mask) {
    if (!over_background.empty() && background == background_pixel && ink == ink_mask)
        return;
    background = background_pixel;
    ink = ink_mask;
    over_background.resize(alpha.size());
    for (std::size_t k = 0; k < alpha.size(); ++k)
        over_background[k] = blend_pixel(background_pixel, alpha[k], ink_mask);
}

void blend_coverage(const PixelView& view, int left, int top, const CoverageMask& cover,
                    std::uint32_t ink) {
    // The kept blend over the background serves only the ink it was made with.
    const bool kept = cover.ink == ink && cover.over_background.size() == cover.alpha.size();
    const std::uint32_t background = cover.background;
    const std::uint32_t* const over = cover.over_background.data();
    const std::uint8_t* const alpha = cover.alpha.data();
    for (const CoverageMask::Run& run : cover.runs) {
        const int y = top + run.y;
        if (y < 0 || y >= view.height)
            continue;
        const int x0 = std::max(left + run.x0, 0);
        const int x1 = std::min(left + run.x1, view.width);
        if (x0 >= x1)
            continue;
        // The run's pixels from the one that lands on column x0.
        const std::size_t k = run.first + static_cast<std::size_t>(x0 - (left + run.x0));
        const std::uint8_t* a = alpha + k;
        std::uint32_t* p = view.pixels + static_cast<std::ptrdiff_t>(y) * view.stride + x0;
        std::uint32_t* const end = p + (x1 - x0);
        if (kept) {
            // Mostly the run lands on plain background, where the kept blend
            // is the result: a look along the run, then one copy.
            std::uint32_t differ = 0;
            for (const std::uint32_t* q = p; q != end; ++q)
                differ |= *q ^ background;
            if (differ == 0) {
                std::copy(over + k, over + k + (end - p), p);
                continue;
            }
            // Written without branches, so that the compiler works several
            // pixels at once; blend_pixel covers full and empty coverage too.
            const std::uint32_t* o = over + k;
            const std::ptrdiff_t n = end - p;
            for (std::ptrdiff_t i = 0; i < n; ++i)
                p[i] = p[i] == background ? o[i] : blend_pixel(p[i], a[i], ink);
        } else {
            const std::ptrdiff_t n = end - p;
            for (std::ptrdiff_t i = 0; i < n; ++i)
                p[i] = blend_pixel(p[i], a[i], ink);
        }
    }
}

} // namespace stelovir
