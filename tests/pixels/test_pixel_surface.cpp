// The pixel surface as a face sees it: where it hands the face each line of
// text, how far it moves down, what a fill forgets, and that it writes only
// the face's pixels, row by row at the face's stride.
#include "pixels/pixel_surface.h"

#include <QTest>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using namespace stelovir;

namespace {

constexpr std::uint32_t face_word = pixel_mask(PixelSurface::background);
constexpr std::uint32_t padding_word = 0x12345678u;

struct HandedLine {
    std::string text;
    int x;
    int y;
};

// A face over plain memory whose rows are `stride` words apart, the words
// past each row's end left to the face, and whose text is kept as lines. Its
// text writes white into the pixel at the line's corner, as toolkit text
// lands in the same pixels.
class TestFace final : public PixelSurface {
public:
    TestFace(int width, int height, int stride, double pixels_per_mm, double line_height_px)
        : PixelSurface(pixels_per_mm)
        , width_(width)
        , height_(height)
        , stride_(stride)
        , line_height_px_(line_height_px)
        , words_(static_cast<std::size_t>(stride) * height, padding_word) {
        Cls();
    }

    std::uint32_t at(int x, int y) const { return words_[std::size_t(y) * stride_ + x]; }
    const std::vector<HandedLine>& lines() const { return lines_; }

private:
    PixelView writable_pixels() override {
        return {.pixels = words_.data(), .stride = stride_, .width = width_, .height = height_};
    }
    void print_line(std::string_view text, int x, int y) override {
        lines_.push_back({std::string(text), x, y});
        if (x >= 0 && y >= 0 && x < width_ && y < height_)
            words_[std::size_t(y) * stride_ + x] = 0xFFFFFFFFu;
    }
    double line_height_px() override { return line_height_px_; }
    void text_cleared() override { lines_.clear(); }

    int width_;
    int height_;
    int stride_;
    double line_height_px_;
    std::vector<std::uint32_t> words_;
    std::vector<HandedLine> lines_;
};

} // namespace

class PixelSurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void print_hands_the_line_at_its_pixel_data();
    void print_hands_the_line_at_its_pixel();
    void writes_only_the_face_pixels_at_its_stride();
    void fill_forgets_the_text();
    void shape_drawn_again_after_text_shows_again();
};

void PixelSurfaceTest::print_hands_the_line_at_its_pixel_data() {
    QTest::addColumn<float>("x_mm");
    QTest::addColumn<float>("y_mm");
    QTest::addColumn<double>("pixels_per_mm");
    QTest::addColumn<bool>("handed");
    QTest::addColumn<int>("x_px");
    QTest::addColumn<int>("y_px");
    const float nan_f = std::numeric_limits<float>::quiet_NaN();
    // 10.3 and 20.6 mm are 38.9 and 77.9 pixels at 96 dpi.
    QTest::newRow("96 dpi") << 10.3f << 20.6f << 96 / 25.4 << true << 38 << 77;
    QTest::newRow("twice the pixels") << 10.3f << 20.6f << 2 * 96 / 25.4 << true << 77 << 155;
    QTest::newRow("left of and above the picture, floored")
        << -0.1f << -2.5f << 1.0 << true << -1 << -3;
    QTest::newRow("far off") << 2e6f << 10.f << 1.0 << false << 0 << 0;
    QTest::newRow("not finite") << nan_f << 10.f << 1.0 << false << 0 << 0;
}

// Each line goes to the face at the pixel its position lies in, and the next
// starts one line further down at the left edge, also after a line too far
// off to show.
void PixelSurfaceTest::print_hands_the_line_at_its_pixel() {
    QFETCH(float, x_mm);
    QFETCH(float, y_mm);
    QFETCH(double, pixels_per_mm);
    QFETCH(bool, handed);
    QFETCH(int, x_px);
    QFETCH(int, y_px);
    TestFace s(40, 30, 40, pixels_per_mm, 12.5);
    s.CurrentX(x_mm);
    s.CurrentY(y_mm);
    s.Print("Высота сброса:  400  м");
    QCOMPARE(s.lines().size(), std::size_t(handed ? 1 : 0));
    if (handed) {
        QCOMPARE(s.lines()[0].text, std::string("Высота сброса:  400  м"));
        QCOMPARE(s.lines()[0].x, x_px);
        QCOMPARE(s.lines()[0].y, y_px);
    }
    QCOMPARE(s.CurrentX(), 0.f);
    QCOMPARE(s.CurrentY(), float(y_mm + 12.5 / pixels_per_mm));
}

// A picture whose rows are longer than it is wide: the clear, a line across
// and a disc over the whole picture reach every pixel and none of the words
// past a row's end.
void PixelSurfaceTest::writes_only_the_face_pixels_at_its_stride() {
    TestFace s(7, 5, 9, 1.0, 10);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x)
            QCOMPARE(s.at(x, y), x < 7 ? face_word : padding_word);
    s.Line(-3, 2.5f, 20, 2.5f, colours::blue);
    s.FillColor(colours::red);
    s.Circle(3.5f, 2.5f, 100);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x) {
            const std::uint32_t drawn = y == 2
                                            ? pixel_mask(colours::blue) & pixel_mask(colours::red)
                                            : pixel_mask(colours::red);
            QCOMPARE(s.at(x, y), x < 7 ? face_word & drawn : padding_word);
        }
}

void PixelSurfaceTest::fill_forgets_the_text() {
    TestFace s(20, 10, 20, 1.0, 3);
    s.Print("Угол пикирования:  60  град");
    s.Print("Скорость самолета:  440  км/ч");
    QCOMPARE(s.lines().size(), std::size_t(2));
    s.fill(0xFFFFFFFFu);
    QVERIFY(s.lines().empty());
    QCOMPARE(s.at(0, 0), 0xFFFFFFFFu);
    s.Print("Высота сброса:  400  м");
    s.Cls();
    QVERIFY(s.lines().empty());
    QCOMPARE(s.at(0, 0), face_word);
}

// With the mask pen a shape drawn twice is drawn once; text between the two
// writes pixels the second drawing must mask again.
void PixelSurfaceTest::shape_drawn_again_after_text_shows_again() {
    TestFace s(20, 10, 20, 1.0, 3);
    s.FillColor(colours::bright_green);
    s.Circle(5.5f, 5.5f, 3);
    s.CurrentX(5.5f);
    s.CurrentY(5.5f);
    s.Print("Ж");
    QCOMPARE(s.at(5, 5), 0xFFFFFFFFu);
    s.Circle(5.5f, 5.5f, 3);
    QCOMPARE(s.at(5, 5), pixel_mask(colours::bright_green));
}

QTEST_APPLESS_MAIN(PixelSurfaceTest)
#include "test_pixel_surface.moc"
