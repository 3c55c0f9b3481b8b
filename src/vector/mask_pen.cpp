/*
 * Turns the order of drawing into an order of painting in which opaque marks look as if their
 * colours had been ANDed. One pass sorts the marks into coloured and black and drops repeats; the
 * next takes the coloured ones in pairs and adds a patch where two of them mix.
 */
#include "vector/mask_pen.h"

#include <algorithm>
#include <optional>

namespace stelovir {

namespace {

// A coloured mark with the area it covers, worked out once when needed.
struct Coloured {
    Mark mark;
    std::optional<QPainterPath> area;

    // The reference points into the vector's element, so the vector must not grow while it is in
    // use; the pair loop only reads its size.
    const QPainterPath& covered() {
        if (!area)
            area = area_of(mark);
        return *area;
    }
};

} // namespace

std::vector<Mark> under_mask_pen(const std::vector<Mark>& drawn, Colour ground) {
    std::vector<Coloured> coloured;
    std::vector<Mark> black;
    const auto seen_in = [](const auto& kept, const Mark& mark, auto mark_of) {
        return std::ranges::any_of(kept,
                                   [&](const auto& k) { return mark_of(k).same_drawing(mark); });
    };
    for (const Mark& mark : drawn) {
        // A red mark on a green ground shares no channel with it, so it counts as black here.
        if ((mark.colour & ground) == colours::black || mark.kind == Mark::Kind::text) {
            if (!seen_in(black, mark, [](const Mark& m) -> const Mark& { return m; }))
                black.push_back(mark);
        } else if (!seen_in(coloured, mark,
                            [](const Coloured& c) -> const Mark& { return c.mark; })) {
            coloured.push_back({.mark = mark, .area = std::nullopt});
        }
    }

    std::vector<Mark> painted;
    painted.reserve(coloured.size() + black.size());
    for (const Coloured& c : coloured) {
        // A copy, because the pair loop below still needs the original with its own colour and
        // area.
        Mark mark = c.mark;
        mark.colour &= ground;
        painted.push_back(std::move(mark));
    }
    for (std::size_t i = 0; i < coloured.size(); ++i) {
        for (std::size_t j = i + 1; j < coloured.size(); ++j) {
            Coloured& first = coloured[i];
            Coloured& second = coloured[j];
            const Colour both = first.mark.colour & second.mark.colour & ground;
            // Two marks of one colour need no patch. On white, red (255, 0, 0) and blue (0, 0,
            // 255) give (0, 0, 0), which differs from both and goes on.
            if (both == (first.mark.colour & ground) || both == (second.mark.colour & ground))
                continue;
            // Comparing boxes first spares most distant pairs the costly stroking and intersecting
            // of paths.
            if (!first.mark.bounds.intersects(second.mark.bounds))
                continue;
            const QPainterPath overlap = first.covered().intersected(second.covered());
            if (overlap.isEmpty())
                continue;
            painted.push_back(region_mark(both, overlap));
        }
    }
    for (Mark& mark : black)
        painted.push_back(std::move(mark));
    return painted;
}

} // namespace stelovir
