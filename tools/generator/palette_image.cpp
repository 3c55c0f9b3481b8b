/*
 * Reduces a picture to at most 256 colours with an index per pixel, and encodes pictures as PNG
 * bytes. The reduction counts the distinct colours, keeps them as they are if they fit, and
 * otherwise merges them by a weighted median cut. Each distinct colour is then matched to its
 * nearest table entry, and the pixels are rewritten through that map. Fully clear pixels stand
 * apart throughout: they keep entry 0 and take no part in the merging.
 */
#include "generator/palette_image.h"

#include "generator/art_colours.h"

#include <QBuffer>
#include <QImageWriter>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace stelovir {

namespace {

// An index is stored in one byte, so a larger table could not be addressed.
constexpr int max_colours = 256;
// 96 dots per inch over 0.0254 metres per inch is 3779.5, rounded up.
constexpr int dots_per_metre_96dpi = 3780;

struct ColourCount {
    QRgb rgb;
    long count;
};

constexpr int channels = 4;

int channel(QRgb rgb, int which) {
    switch (which) {
    case 0:
        return qRed(rgb);
    case 1:
        return qGreen(rgb);
    case 2:
        return qBlue(rgb);
    default:
        return qAlpha(rgb);
    }
}

// One box of the median cut: a run of colours in the shared list.
struct Box {
    // The range is half open, and a box is never empty: mean() divides by the number of pixels in
    // it.
    std::size_t begin;
    std::size_t end;

    int widest_channel(const std::vector<ColourCount>& colours, int& range) const {
        int best = 0;
        // Starting below zero lets the first channel win even when all its values are equal. On a
        // tie the earlier channel stays.
        range = -1;
        for (int c = 0; c < channels; ++c) {
            int lo = 255;
            int hi = 0;
            for (std::size_t i = begin; i < end; ++i) {
                lo = std::min(lo, channel(colours[i].rgb, c));
                hi = std::max(hi, channel(colours[i].rgb, c));
            }
            if (hi - lo > range) {
                range = hi - lo;
                best = c;
            }
        }
        return best;
    }

    QRgb mean(const std::vector<ColourCount>& colours) const {
        std::array<long, channels> sum{};
        long n = 0;
        for (std::size_t i = begin; i < end; ++i) {
            for (int c = 0; c < channels; ++c) {
                sum[static_cast<std::size_t>(c)] += channel(colours[i].rgb, c) * colours[i].count;
            }
            n += colours[i].count;
        }
        // Colours weigh by their pixel count, rounded to nearest: three pixels of 10 and one of 20
        // sum to 50, and (50 + 2) / 4 gives 13.
        const auto avg = [&](std::size_t c) { return static_cast<int>((sum[c] + n / 2) / n); };
        return qRgba(avg(0), avg(1), avg(2), avg(3));
    }
};

// Takes the list by value because it sorts parts of it in place. Boxes cover separate ranges, so
// sorting one leaves the colours of the others where they are.
std::vector<QRgb> median_cut(std::vector<ColourCount> colours, int entries) {
    std::vector<Box> boxes{{0, colours.size()}};
    while (static_cast<int>(boxes.size()) < entries) {
        // Split the box whose colours spread widest along one channel.
        std::size_t pick = boxes.size();
        int pick_range = 0;
        int pick_channel = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            int range = 0;
            const int c = boxes[b].widest_channel(colours, range);
            if (boxes[b].end - boxes[b].begin > 1 && range > pick_range) {
                pick = b;
                pick_range = range;
                pick_channel = c;
            }
        }
        // No box was picked, so none holds two different colours and no further split is possible;
        // the palette then has fewer entries than allowed.
        if (pick == boxes.size()) {
            break;
        }
        const Box box = boxes[pick];
        const auto first = colours.begin() + static_cast<std::ptrdiff_t>(box.begin);
        const auto last = colours.begin() + static_cast<std::ptrdiff_t>(box.end);
        std::sort(first, last, [&](const ColourCount& a, const ColourCount& b) {
            const int ca = channel(a.rgb, pick_channel);
            const int cb = channel(b.rgb, pick_channel);
            // Equal channel values fall back to the whole colour. The colours are distinct, so the
            // order, and with it the palette, is the same on every run.
            return ca != cb ? ca < cb : a.rgb < b.rgb;
        });
        long total = 0;
        for (auto it = first; it != last; ++it) {
            total += it->count;
        }
        // Weighted median, keeping at least one colour on each side.
        std::size_t split = box.begin + 1;
        // Counts 5, 1, 1, 1 stop at once, as 2 * 5 is not below 8, and the first colour stands
        // alone. Counts 1, 1, 1, 5 advance until only the last colour remains on the upper side.
        long below = colours[box.begin].count;
        while (split + 1 < box.end && 2 * below < total) {
            below += colours[split].count;
            ++split;
        }
        boxes[pick] = {box.begin, split};
        boxes.push_back({split, box.end});
    }
    std::vector<QRgb> palette;
    palette.reserve(boxes.size());
    for (const Box& box : boxes) {
        palette.push_back(box.mean(colours));
    }
    return palette;
}

// Alpha counts like the other channels. The largest sum, 4 * 255 * 255 = 260100, fits an int
// easily.
int distance(QRgb a, QRgb b) {
    int sum = 0;
    for (int c = 0; c < channels; ++c) {
        const int d = channel(a, c) - channel(b, c);
        sum += d * d;
    }
    return sum;
}

// Every clear pixel is one colour, whatever colour it would have had.
QRgb normalised(QRgb argb) {
    return qAlpha(argb) == 0 ? clear_ground : argb;
}

} // namespace

QImage to_palette_image(const QImage& argb) {
    const QImage source = argb.convertToFormat(QImage::Format_ARGB32);
    std::map<QRgb, long> histogram;
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            ++histogram[normalised(line[x])];
        }
    }
    const QRgb ground = clear_ground;
    const bool has_ground = histogram.count(ground) > 0;
    std::vector<ColourCount> others;
    for (const auto& [colour, count] : histogram) {
        if (colour != ground) {
            others.push_back({colour, count});
        }
    }

    QList<QRgb> table;
    if (has_ground)
        table.push_back(ground);
    // 255 when the clear ground holds an entry, otherwise all 256.
    const int free_entries = max_colours - static_cast<int>(table.size());
    if (static_cast<int>(others.size()) <= free_entries) {
        for (const ColourCount& c : others) {
            table.push_back(c.rgb);
        }
    } else {
        for (const QRgb c : median_cut(others, free_entries)) {
            table.push_back(c);
        }
    }

    // The clear ground is only ever its own entry: nothing drawn turns clear.
    const int first_drawn = has_ground ? 1 : 0;
    std::map<QRgb, int> index_of;
    for (const auto& [colour, count] : histogram) {
        // The search runs once per distinct colour, not per pixel, and a tie goes to the lower
        // index. If the colours fitted unmerged, each finds itself at distance 0. In a wholly
        // clear picture this start value lies past the table, but the ground takes 0 instead.
        int best = first_drawn;
        for (int i = first_drawn + 1; i < table.size(); ++i) {
            if (distance(colour, table[i]) < distance(colour, table[best])) {
                best = i;
            }
        }
        index_of[colour] = colour == ground ? 0 : best;
    }

    QImage result(source.size(), QImage::Format_Indexed8);
    result.setColorTable(table);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = result.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            // The pixel must be normalised just as in the counting pass, or at() would throw for a
            // clear pixel with leftover colour.
            out[x] = static_cast<uchar>(index_of.at(normalised(in[x])));
        }
    }
    return result;
}

QByteArray encode_png(const QImage& image) {
    // Setting the density on a copy leaves the caller's picture unchanged. The same density is
    // written whatever the scale of the picture.
    QImage fixed = image;
    fixed.setDotsPerMeterX(dots_per_metre_96dpi);
    fixed.setDotsPerMeterY(dots_per_metre_96dpi);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(fixed);
    return bytes;
}

} // namespace stelovir
