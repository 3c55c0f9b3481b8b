#include "pixels/coverage_mask.h"

#include <QTest>

#include <cstdint>
#include <vector>

using namespace stelovir;

namespace {

constexpr std::uint32_t face = 0xFFECE9D8;
constexpr std::uint32_t black_ink = 0xFF000000;
constexpr std::uint32_t blue_ink = 0xFF0000FF;

// Coverage rows with covered stretches apart by one, three and six empty
// pixels, a fully covered pixel, and an empty row.
const int mask_width = 16;
const int mask_height = 3;
const std::vector<std::uint8_t> coverage = {
    0, 40, 0, 200, 0, 0, 0, 255, 90, 0, 0, 0, 0, 0, 0, 17, //
    0, 0,  0, 0,   0, 0, 0, 0,   0,  0, 0, 0, 0, 0, 0, 0,  //
    5, 0,  0, 0,   0, 0, 0, 128, 0,  0, 0, 0, 0, 0, 0, 250,
};

struct Picture {
    static constexpr int width = 12;
    static constexpr int height = 5;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(width * height, face);
    PixelView view() { return {pixels.data(), width, width, height}; }
    std::uint32_t& at(int x, int y) { return pixels[y * width + x]; }
};

} // namespace

class CoverageMaskTest : public QObject {
    Q_OBJECT

private slots:
    void runs_keep_every_covered_pixel();
    void blending_matches_pixel_by_pixel_data();
    void blending_matches_pixel_by_pixel();
};

void CoverageMaskTest::runs_keep_every_covered_pixel() {
    const CoverageMask mask = CoverageMask::from_rows(mask_width, mask_height, coverage.data());
    std::vector<std::uint8_t> rebuilt(coverage.size(), 0);
    for (const CoverageMask::Run& run : mask.runs) {
        QVERIFY(run.x0 < run.x1);
        QVERIFY(coverage[run.y * mask_width + run.x0] != 0);
        QVERIFY(coverage[run.y * mask_width + run.x1 - 1] != 0);
        for (int x = run.x0; x < run.x1; ++x)
            rebuilt[run.y * mask_width + x] = mask.alpha[run.first + (x - run.x0)];
    }
    QCOMPARE(rebuilt, coverage);
    // The empty row and the long empty stretches are left out.
    for (const CoverageMask::Run& run : mask.runs)
        QVERIFY(run.y != 1);
    QVERIFY(mask.alpha.size() < coverage.size());
}

void CoverageMaskTest::blending_matches_pixel_by_pixel_data() {
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<std::uint32_t>("ink");
    QTest::addColumn<bool>("prepared");
    QTest::newRow("inside, kept blend") << 0 << 1 << black_ink << true;
    QTest::newRow("inside, nothing kept") << 0 << 1 << black_ink << false;
    QTest::newRow("kept blend of another ink") << 0 << 1 << blue_ink << true;
    QTest::newRow("clipped left and top") << -5 << -1 << black_ink << true;
    QTest::newRow("clipped right and bottom") << 3 << 3 << black_ink << true;
    QTest::newRow("wholly off") << -20 << 0 << black_ink << true;
}

// Whatever was kept, each covered pixel ends as blend_pixel of what it was,
// whether that was the background or not, and the rest stays as it was.
void CoverageMaskTest::blending_matches_pixel_by_pixel() {
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(std::uint32_t, ink);
    QFETCH(bool, prepared);
    CoverageMask mask = CoverageMask::from_rows(mask_width, mask_height, coverage.data());
    if (prepared)
        mask.blend_over(face, black_ink);

    Picture picture;
    // A drawn stripe under the middle of the mask, and a pixel of it that a
    // blue line left: neither is the background any more.
    for (int x = 0; x < Picture::width; ++x)
        picture.at(x, 3) = face & 0xFF00FF00;
    picture.at(7, 1) = face & blue_ink;
    const Picture before = picture;

    blend_coverage(picture.view(), left, top, mask, ink);
    for (int y = 0; y < Picture::height; ++y)
        for (int x = 0; x < Picture::width; ++x) {
            const int mx = x - left;
            const int my = y - top;
            const bool in_mask = mx >= 0 && mx < mask_width && my >= 0 && my < mask_height;
            const std::uint32_t a = in_mask ? coverage[my * mask_width + mx] : 0;
            const std::uint32_t was = before.pixels[y * Picture::width + x];
            const std::uint32_t expected = a == 0 ? was : blend_pixel(was, a, ink);
            QVERIFY2(picture.at(x, y) == expected, qPrintable(QString("(%1, %2): %3, not %4")
                                                                  .arg(x)
                                                                  .arg(y)
                                                                  .arg(picture.at(x, y), 8, 16)
                                                                  .arg(expected, 8, 16)));
        }
}

QTEST_APPLESS_MAIN(CoverageMaskTest)
#include "test_coverage_mask.moc"
