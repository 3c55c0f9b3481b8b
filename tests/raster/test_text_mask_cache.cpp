// The text mask cache renders caption lines once and hands them out again,
// blended for the background and ink at hand.
#include "pixels/pixel_view.h"
#include "raster/text_mask_cache.h"
#include "surface/colour.h"
#include "surface/picture_size.h"

#include <QTest>

#include <algorithm>
#include <string>

using namespace stelovir;

namespace {

// The colours are turned into 32-bit pixel values once here, so each test passes the cache the
// same ink and background.
const std::uint32_t face = pixel_mask(colours::face);
const std::uint32_t black = pixel_mask(colours::black);
const std::uint32_t blue = pixel_mask(colours::blue);

// For i from 0 to 39 the number runs from 100 to 139, so every caption the tests ask for has the
// same length and differs from the others only in its digits.
std::string caption(int i) {
    return " Высота сброса:  " + std::to_string(100 + i) + "  м";
}

// Compares size, alpha and runs but leaves over_background out, so masks of one text blended for
// different colours would still count as the same.
bool same_coverage(const CoverageMask& a, const CoverageMask& b) {
    if (a.width != b.width || a.height != b.height || a.alpha != b.alpha ||
        a.runs.size() != b.runs.size())
        return false;
    // The run counts were found equal above, so an index into a.runs is also valid in b.runs.
    for (std::size_t i = 0; i < a.runs.size(); ++i)
        if (a.runs[i].y != b.runs[i].y || a.runs[i].x0 != b.runs[i].x0 ||
            a.runs[i].x1 != b.runs[i].x1 || a.runs[i].first != b.runs[i].first)
            return false;
    return true;
}

// The rendered text's extent: from the first covered column to one past the last.
int covered_width(const CoverageMask& mask) {
    // Starting from the far edges lets the first run replace both; a mask without runs keeps right
    // at 0 and comes out as 0. Runs 3 to 10 and 14 to 20 give 17, the gap between them included.
    int left = mask.width;
    int right = 0;
    for (const CoverageMask::Run& run : mask.runs) {
        left = std::min(left, run.x0);
        right = std::max(right, run.x1);
    }
    return right > left ? right - left : 0;
}

} // namespace

class TextMaskCacheTest : public QObject {
    Q_OBJECT
private slots:
    void a_line_reads_the_same_however_busy_the_cache();
    void lines_of_one_length_keep_apart();
    void a_kept_line_is_blended_again_for_new_colours();
    void coverage_lies_within_the_line();
    void an_empty_line_covers_nothing();
    void text_scales_with_the_pixel_density();
};

void TextMaskCacheTest::a_line_reads_the_same_however_busy_the_cache() {
    // More lines than the cache holds, twice round, then one line often
    // among others: each is the mask a fresh cache renders.
    TextMaskCache busy(pixels_per_mm_at_96_dpi);
    // A failed check returns from this lambda only, so the loops go on to the remaining captions.
    const auto check = [&](int i) {
        TextMaskCache fresh(pixels_per_mm_at_96_dpi);
        const CoverageMask& expected = fresh.mask(caption(i), face, black);
        QVERIFY2(same_coverage(busy.mask(caption(i), face, black), expected),
                 qPrintable(QString::fromStdString(caption(i))));
    };
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 40; ++i)
            check(i);
    for (int i = 0; i < 40; ++i) {
        check(0);
        check(i);
    }
}

void TextMaskCacheTest::lines_of_one_length_keep_apart() {
    TextMaskCache cache(pixels_per_mm_at_96_dpi);
    // Copies, not references, so that both masks keep their contents through the later calls on
    // the cache.
    const CoverageMask first = cache.mask(caption(0), face, black);
    const CoverageMask second = cache.mask(caption(1), face, black);
    // The captions read 100 and 101. Equal widths show that the size of the mask could not tell
    // them apart.
    QCOMPARE(first.width, second.width);
    QVERIFY(!same_coverage(first, second));
    // Asking again after the second line shows that the second did not take the place of the
    // first.
    QVERIFY(same_coverage(cache.mask(caption(0), face, black), first));
}

void TextMaskCacheTest::a_kept_line_is_blended_again_for_new_colours() {
    TextMaskCache cache(pixels_per_mm_at_96_dpi);
    const std::string text = " Скорость цели:  0  км/ч";
    (void)cache.mask(text, face, black);
    // The text is already in the cache from the call above, so this call differs from it only in
    // the colours.
    const CoverageMask& again = cache.mask(text, pixel_mask(rgb(255, 255, 255)), blue);
    QCOMPARE(again.over_background.size(), again.alpha.size());
    for (std::size_t k = 0; k < again.alpha.size(); ++k) {
        // Blue ink over white: red and green fall with the coverage, blue stays.
        const std::uint32_t p = again.over_background[k];
        const int a = again.alpha[k];
        QCOMPARE(p & 0xFFu, 0xFFu);
        // A coverage of 64 should leave 191 of red and one of 255 should leave 0; one step either
        // way is allowed for rounding.
        QVERIFY2(std::abs(int((p >> 16) & 0xFF) - (255 - a)) <= 1, qPrintable(QString::number(k)));
        QCOMPARE((p >> 8) & 0xFF, (p >> 16) & 0xFF);
    }
    // Without this, a mask with no covered pixel would pass the loop as plain white.
    QVERIFY(std::ranges::find(again.alpha, 255) != again.alpha.end());
}

void TextMaskCacheTest::coverage_lies_within_the_line() {
    TextMaskCache cache(pixels_per_mm_at_96_dpi);
    const double line = cache.line_height_px();
    // Eight points at 96 dpi: a line of 12 to 16 pixels.
    QVERIFY2(line > 12 && line < 16, qPrintable(QString::number(line)));
    const CoverageMask& mask = cache.mask("ЖjÉ", face, black);
    QVERIFY(!mask.runs.empty());
    int top = mask.height;
    int bottom = 0;
    for (const CoverageMask::Run& run : mask.runs) {
        QVERIFY(run.x0 >= 0 && run.x1 <= mask.width && run.x0 < run.x1);
        top = std::min(top, run.y);
        bottom = std::max(bottom, run.y);
    }
    // The accent reaches near the line's top, the descender near its bottom.
    QVERIFY2(top <= 3, qPrintable(QString::number(top)));
    // bottom is the index of the last covered row, so it stays below the line height. For a line
    // of 13.3 pixels, rows 9 to 13 pass.
    QVERIFY2(bottom >= line - 5 && bottom < line, qPrintable(QString::number(bottom)));
}

void TextMaskCacheTest::an_empty_line_covers_nothing() {
    // Fresh, and in a cache that holds other lines.
    TextMaskCache cache(pixels_per_mm_at_96_dpi);
    // The first round asks a fresh cache; the later ones ask when the empty line has been
    // requested before and captions have come in between.
    for (int i = 0; i < 3; ++i) {
        const CoverageMask& mask = cache.mask("", face, black);
        QVERIFY(mask.runs.empty());
        QVERIFY(mask.alpha.empty());
        (void)cache.mask(caption(i), face, black);
    }
    // Here the empty line is requested for the first time after another line, so a caption's runs
    // must not show up in it.
    TextMaskCache other(pixels_per_mm_at_96_dpi);
    (void)other.mask(caption(0), face, black);
    QVERIFY(other.mask("", face, black).runs.empty());
}

void TextMaskCacheTest::text_scales_with_the_pixel_density() {
    TextMaskCache single(pixels_per_mm_at_96_dpi);
    TextMaskCache dense(2 * pixels_per_mm_at_96_dpi);
    QVERIFY(std::abs(dense.line_height_px() - 2 * single.line_height_px()) <
            0.1 * dense.line_height_px());
    const int narrow = covered_width(single.mask(caption(0), face, black));
    const int wide = covered_width(dense.mask(caption(0), face, black));
    // The lower bound on narrow shows that a whole caption was drawn. With narrow at 120, wide may
    // lie from 219 to 266.
    QVERIFY2(narrow > 100 && std::abs(wide - 2 * narrow) < 0.1 * wide,
             qPrintable(QString("%1 and %2").arg(narrow).arg(wide)));
}

QTEST_MAIN(TextMaskCacheTest)
#include "test_text_mask_cache.moc"
