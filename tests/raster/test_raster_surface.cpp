#include "raster/raster_surface.h"

#include <QElapsedTimer>
#include <QLineF>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <queue>
#include <vector>

using namespace stelovir;

namespace {

const QRgb face = qRgb(236, 233, 216);
constexpr double mm = pixels_per_mm_at_96_dpi;
constexpr float nan_f = std::numeric_limits<float>::quiet_NaN();
constexpr float inf_f = std::numeric_limits<float>::infinity();

// The pixel a point in millimetres lands in.
QPoint pixel_of(double x_mm, double y_mm, double scale = mm) {
    return {int(std::floor(x_mm * scale)), int(std::floor(y_mm * scale))};
}

QRgb at(const RasterSurface& s, double x_mm, double y_mm, double pixels_per_mm = mm) {
    return s.image().pixel(pixel_of(x_mm, y_mm, pixels_per_mm));
}

bool drawn(QRgb p) {
    return (p & 0xFFFFFF) != (face & 0xFFFFFF);
}

std::vector<QPoint> drawn_pixels(const QImage& image) {
    std::vector<QPoint> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (drawn(image.pixel(x, y)))
                out.emplace_back(x, y);
    return out;
}

// Whether the pixels form one piece when diagonal neighbours count as touching.
bool connected(const std::vector<QPoint>& pixels, const QSize& size) {
    if (pixels.empty())
        return false;
    std::vector<char> set(size.width() * size.height(), 0);
    for (const QPoint& p : pixels)
        set[p.y() * size.width() + p.x()] = 1;
    std::queue<QPoint> todo;
    todo.push(pixels.front());
    set[pixels.front().y() * size.width() + pixels.front().x()] = 2;
    std::size_t reached = 1;
    while (!todo.empty()) {
        const QPoint p = todo.front();
        todo.pop();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = p.x() + dx;
                const int y = p.y() + dy;
                if (x < 0 || y < 0 || x >= size.width() || y >= size.height())
                    continue;
                char& c = set[y * size.width() + x];
                if (c == 1) {
                    c = 2;
                    ++reached;
                    todo.push({x, y});
                }
            }
    }
    return reached == pixels.size();
}

// Whether a flood through sideways steps from `from` over undrawn pixels
// reaches the picture's border: a closed outline holds it in.
bool leaks_to_border(const QImage& image, QPoint from) {
    std::vector<char> seen(image.width() * image.height(), 0);
    std::queue<QPoint> todo;
    todo.push(from);
    seen[from.y() * image.width() + from.x()] = 1;
    while (!todo.empty()) {
        const QPoint p = todo.front();
        todo.pop();
        if (p.x() == 0 || p.y() == 0 || p.x() == image.width() - 1 || p.y() == image.height() - 1)
            return true;
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + step;
            char& s = seen[q.y() * image.width() + q.x()];
            if (!s && !drawn(image.pixel(q))) {
                s = 1;
                todo.push(q);
            }
        }
    }
    return false;
}

// The distance in pixels from a pixel's centre to an ellipse (pixels too):
// the nearest of a coarse ring of points on the curve, then a ternary search
// between its neighbours, where the distance has a single minimum.
double distance_to_ellipse(QPoint p, double cx, double cy, double rx, double ry) {
    const auto distance = [&](double t) {
        return std::hypot(p.x() + 0.5 - (cx + rx * std::cos(t)),
                          p.y() + 0.5 - (cy - ry * std::sin(t)));
    };
    constexpr int samples = 720;
    constexpr double step = 2 * std::numbers::pi / samples;
    int nearest = 0;
    double best = distance(0);
    for (int k = 1; k < samples; ++k) {
        const double d = distance(k * step);
        if (d < best) {
            best = d;
            nearest = k;
        }
    }
    double lo = (nearest - 1) * step;
    double hi = (nearest + 1) * step;
    for (int i = 0; i < 60; ++i) {
        const double a = lo + (hi - lo) / 3;
        const double b = hi - (hi - lo) / 3;
        if (distance(a) < distance(b))
            hi = b;
        else
            lo = a;
    }
    return std::min(best, distance((lo + hi) / 2));
}

// Drawing on a fresh surface, and what must hold afterwards: an empty
// message when it holds.
using Draw = std::function<void(RasterSurface&)>;
using Check = std::function<QString(const RasterSurface&)>;
// Drawing with every coordinate moved by the given millimetres.
using Shifted = std::function<void(RasterSurface&, float)>;

QString unchanged(const RasterSurface& s) {
    const auto pixels = drawn_pixels(s.image());
    return pixels.empty() ? QString()
                          : QString("%1 pixels changed, first at (%2, %3)")
                                .arg(pixels.size())
                                .arg(pixels.front().x())
                                .arg(pixels.front().y());
}

// Exactly the pixels x0..x1 of row y are drawn.
Check only_row(int y, int x0, int x1) {
    return [=](const RasterSurface& s) {
        for (const QPoint& p : drawn_pixels(s.image()))
            if (p.y() != y || p.x() < x0 || p.x() > x1)
                return QString("stray pixel (%1, %2)").arg(p.x()).arg(p.y());
        for (int x = x0; x <= x1; ++x)
            if (!drawn(s.image().pixel(x, y)))
                return QString("gap at (%1, %2)").arg(x).arg(y);
        return QString();
    };
}

// Whatever was drawn, little enough for a clipped line or outline.
QString thin(const RasterSurface& s) {
    const std::size_t n = drawn_pixels(s.image()).size();
    const auto limit = std::size_t(4 * (s.image().width() + s.image().height()));
    return n <= limit ? QString() : QString("%1 pixels drawn").arg(n);
}

} // namespace

Q_DECLARE_METATYPE(Draw)
Q_DECLARE_METATYPE(Check)
Q_DECLARE_METATYPE(Shifted)

class RasterSurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void starts_clear_with_solid_black_fill();
    void line_lands_in_pixel_of_its_millimetres_data();
    void line_lands_in_pixel_of_its_millimetres();
    void clipped_line_keeps_to_its_segment_data();
    void clipped_line_keeps_to_its_segment();
    void ring_lands_on_its_radius_data();
    void ring_lands_on_its_radius();
    void mask_pen_ands_colour_with_pixel_data();
    void mask_pen_ands_colour_with_pixel();
    void fill_covers_the_pixels_whose_centre_is_inside_data();
    void fill_covers_the_pixels_whose_centre_is_inside();
    void fill_state_persists_across_cls();
    void outline_is_connected_closed_and_on_the_curve_data();
    void outline_is_connected_closed_and_on_the_curve();
    void clipping_keeps_the_visible_pixels_data();
    void clipping_keeps_the_visible_pixels();
    void tiny_shapes_mark_their_centre_pixel_data();
    void tiny_shapes_mark_their_centre_pixel();
    void ellipse_axes();
    void arc_covers_only_its_sector_data();
    void arc_covers_only_its_sector();
    void print_darkens_near_its_position_and_moves_down();
    void print_lays_the_line_at_the_pixel_of_its_position();
    void print_scales_with_pixel_density();
    void print_far_off_or_not_finite_draws_nothing_but_advances();
    void print_cache_keeps_lines_apart();
    void print_over_a_drawing_blends_what_is_there();
    void shape_drawn_again_after_cls_or_print_shows_again();
    void kept_copy_is_not_drawn_over();
    void hostile_input_data();
    void hostile_input();
};

void RasterSurfaceTest::starts_clear_with_solid_black_fill() {
    const RasterSurface s;
    QCOMPARE(s.image().size(), QSize(333, 324));
    QCOMPARE(s.image().format(), QImage::Format_RGB32);
    QVERIFY(drawn_pixels(s.image()).empty());
    QCOMPARE(s.FillStyle(), fill_solid);
    QCOMPARE(s.FillColor(), colours::black);
}

void RasterSurfaceTest::line_lands_in_pixel_of_its_millimetres_data() {
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // 39, 49 and 66.6 mm are 147.4, 185.2 and 251.7 pixels at 96 dpi.
    QTest::newRow("96 dpi") << 1.0 << 251 << 147 << 185;
    QTest::newRow("double density") << 2.0 << 503 << 294 << 370;
}

void RasterSurfaceTest::line_lands_in_pixel_of_its_millimetres() {
    QFETCH(double, scale);
    QFETCH(int, row);
    QFETCH(int, first);
    QFETCH(int, last);
    RasterSurface s({int(333 * scale), int(324 * scale), mm * scale});
    s.Line(39, 66.6f, 49, 66.6f);
    const QString failure = only_row(row, first, last)(s);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void RasterSurfaceTest::clipped_line_keeps_to_its_segment_data() {
    // In pixels: the surface below draws at one pixel to a millimetre.
    QTest::addColumn<QLineF>("segment");
    QTest::addColumn<int>("count"); // pixels expected, or -1 for any
    QTest::newRow("shallow across the left edge") << QLineF(-40.5, 10.2, 60.7, 40.9) << -1;
    QTest::newRow("steep across the top edge") << QLineF(20.3, -50.1, 31.9, 80.4) << -1;
    QTest::newRow("across a corner") << QLineF(-20.2, 30.6, 30.1, -19.4) << -1;
    QTest::newRow("across the whole picture") << QLineF(-10, -10, 400, 390) << -1;
    QTest::newRow("to the right edge") << QLineF(300.5, 100.5, 333, 100.5) << 33;
    QTest::newRow("up from the bottom edge") << QLineF(50.5, 324, 50.5, 300.5) << 24;
    QTest::newRow("along the bottom edge") << QLineF(10, 324, 200, 324) << 0;
    QTest::newRow("along the right edge") << QLineF(333, 10, 333, 200) << 0;
    QTest::newRow("just inside the bottom edge") << QLineF(-5, 323.5, 400, 323.5) << 333;
}

// A clipped segment draws a connected run of pixels, each within a pixel of
// the segment, and only on the picture.
void RasterSurfaceTest::clipped_line_keeps_to_its_segment() {
    QFETCH(QLineF, segment);
    QFETCH(int, count);
    RasterSurface s({333, 324, 1.0});
    s.Line(float(segment.x1()), float(segment.y1()), float(segment.x2()), float(segment.y2()));
    const auto pixels = drawn_pixels(s.image());
    if (count >= 0)
        QCOMPARE(int(pixels.size()), count);
    if (pixels.empty())
        return;
    QVERIFY(connected(pixels, s.image().size()));
    const QPointF a = segment.p1();
    const QPointF d = segment.p2() - a;
    for (const QPoint& p : pixels) {
        const QPointF c(p.x() + 0.5, p.y() + 0.5);
        const double t =
            std::clamp(QPointF::dotProduct(c - a, d) / QPointF::dotProduct(d, d), 0.0, 1.0);
        const QPointF off = c - (a + t * d);
        const double distance = std::hypot(off.x(), off.y());
        QVERIFY2(distance <= 1.0,
                 qPrintable(QString("(%1, %2) is %3 px off").arg(p.x()).arg(p.y()).arg(distance)));
    }
}

void RasterSurfaceTest::ring_lands_on_its_radius_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("96 dpi") << 1.0;
    QTest::newRow("double density") << 2.0;
}

void RasterSurfaceTest::ring_lands_on_its_radius() {
    QFETCH(double, scale);
    RasterSurface s({int(333 * scale), int(324 * scale), mm * scale});
    s.FillStyle(fill_transparent);
    s.Circle(44, 43, 20);
    const auto pixel = [&](double x, double y) { return at(s, x, y, mm * scale); };
    for (const auto& [x, y] : {std::pair{64, 43}, {24, 43}, {44, 23}, {44, 63}})
        QVERIFY2(drawn(pixel(x, y)), qPrintable(QString("(%1, %2) mm").arg(x).arg(y)));
    QVERIFY(!drawn(pixel(44, 43)));
    QVERIFY(!drawn(pixel(44 + 19, 43)));
    QVERIFY(!drawn(pixel(44 + 21, 43)));
}

void RasterSurfaceTest::mask_pen_ands_colour_with_pixel_data() {
    QTest::addColumn<bool>("underlay");
    QTest::addColumn<Colour>("under");
    QTest::addColumn<Colour>("over");
    QTest::addColumn<QRgb>("expected");
    QTest::newRow("blue over face") << false << Colour{} << colours::blue << qRgb(0, 0, 216);
    QTest::newRow("red over face") << false << Colour{} << colours::red << qRgb(236, 0, 0);
    QTest::newRow("white over face") << false << Colour{} << rgb(255, 255, 255) << face;
    QTest::newRow("blue over red") << true << colours::red << colours::blue << qRgb(0, 0, 0);
    QTest::newRow("green over green")
        << true << colours::bright_green << colours::bright_green << qRgb(0, 233, 0);
    QTest::newRow("mixed over fill") << true << rgb(0xF0, 0x0F, 0xFF) << rgb(0x3C, 0xFF, 0x55)
                                     << qRgb(0xF0 & 0x3C & 236, 0x0F & 233, 0x55 & 216);
}

void RasterSurfaceTest::mask_pen_ands_colour_with_pixel() {
    QFETCH(bool, underlay);
    QFETCH(Colour, under);
    QFETCH(Colour, over);
    QFETCH(QRgb, expected);
    RasterSurface s;
    if (underlay) {
        s.FillColor(under);
        s.Circle(44, 43, 10);
    }
    s.Line(30, 43, 58, 43, over);
    QCOMPARE(at(s, 44, 43) & 0xFFFFFF, expected & 0xFFFFFF);
    // The foreground line masks with black.
    s.Line(30, 40, 58, 40);
    QCOMPARE(at(s, 44, 40) & 0xFFFFFF, 0u);
}

void RasterSurfaceTest::fill_covers_the_pixels_whose_centre_is_inside_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("r");
    QTest::addColumn<float>("aspect");
    QTest::newRow("disc") << 44.f << 43.f << 20.f << 1.f;
    QTest::newRow("small disc off grid") << 30.13f << 20.77f << 1.3f << 1.f;
    QTest::newRow("flat ellipse") << 44.f << 43.f << 12.f << 0.3f;
    QTest::newRow("clipped by the corner") << 2.f << 1.f << 15.f << 0.7f;
}

void RasterSurfaceTest::fill_covers_the_pixels_whose_centre_is_inside() {
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(float, r);
    QFETCH(float, aspect);
    RasterSurface s;
    s.FillColor(colours::red);
    s.Ellipse(x, y, r, aspect);
    const double cx = x * mm, cy = y * mm, rx = r * mm, ry = double(r) * aspect * mm;
    const QRgb red = qRgb(236, 0, 0) & 0xFFFFFF;
    const QImage& image = s.image();
    for (int j = 0; j < image.height(); ++j)
        for (int i = 0; i < image.width(); ++i) {
            const double u = (i + 0.5 - cx) / rx;
            const double v = (j + 0.5 - cy) / ry;
            const QRgb c = image.pixel(i, j) & 0xFFFFFF;
            // Pixels on the outline are black whether inside or not.
            if (c == 0)
                continue;
            const bool inside = u * u + v * v < 1;
            QVERIFY2(inside ? c == red : !drawn(c), qPrintable(QString("(%1, %2)").arg(i).arg(j)));
        }
}

void RasterSurfaceTest::fill_state_persists_across_cls() {
    RasterSurface s;
    s.FillColor(colours::bright_green);
    s.FillStyle(fill_solid);
    s.Cls();
    QCOMPARE(s.FillStyle(), fill_solid);
    QCOMPARE(s.FillColor(), colours::bright_green);
    s.Circle(44, 43, 5);
    QCOMPARE(at(s, 44, 43) & 0xFFFFFF, qRgb(0, 233, 0) & 0xFFFFFF);
    QCOMPARE(at(s, 44, 40) & 0xFFFFFF, qRgb(0, 233, 0) & 0xFFFFFF);
    // The outline stays in the foreground colour, and nothing lies beyond it.
    QCOMPARE(at(s, 49, 43) & 0xFFFFFF, 0u);
    QVERIFY(!drawn(at(s, 50, 43)));

    s.FillStyle(fill_transparent);
    s.Cls();
    QVERIFY(drawn_pixels(s.image()).empty());
    QCOMPARE(s.FillStyle(), fill_transparent);
    s.Circle(44, 43, 5);
    s.Ellipse(20, 20, 5, 0.5f);
    QVERIFY(!drawn(at(s, 44, 43)));
    QVERIFY(!drawn(at(s, 20, 20)));
    QVERIFY(drawn(at(s, 49, 43)));
}

void RasterSurfaceTest::outline_is_connected_closed_and_on_the_curve_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("r");
    QTest::addColumn<float>("aspect");
    QTest::newRow("ring") << 44.f << 43.f << 20.f << 1.f;
    QTest::newRow("large ring") << 44.f << 43.f << 40.f << 1.f;
    QTest::newRow("small ring off grid") << 44.13f << 43.77f << 1.f << 1.f;
    QTest::newRow("ring of two pixels") << 10.3f << 10.3f << 0.6f << 1.f;
    QTest::newRow("flat ellipse") << 44.f << 43.f << 30.f << 0.3f;
    QTest::newRow("very flat ellipse") << 44.f << 43.f << 5.f << 0.05f;
    QTest::newRow("tall ellipse") << 44.f << 43.f << 2.f << 8.f;
    QTest::newRow("clipped by the corner") << 1.f << 2.f << 20.f << 1.f;
    QTest::newRow("clipped on the left") << 10.f << 43.f << 20.f << 1.f;
}

void RasterSurfaceTest::outline_is_connected_closed_and_on_the_curve() {
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(float, r);
    QFETCH(float, aspect);
    RasterSurface s;
    s.FillStyle(fill_transparent);
    s.Ellipse(x, y, r, aspect);
    const auto pixels = drawn_pixels(s.image());
    QVERIFY(connected(pixels, s.image().size()));

    const double cx = x * mm, cy = y * mm, rx = r * mm, ry = double(r) * aspect * mm;
    for (const QPoint& p : pixels) {
        const double d = distance_to_ellipse(p, cx, cy, rx, ry);
        QVERIFY2(d <= 0.75,
                 qPrintable(QString("(%1, %2) is %3 px off").arg(p.x()).arg(p.y()).arg(d)));
    }
    // The four extreme points' pixels.
    for (const auto& [ex, ey] :
         {std::pair{cx + rx, cy}, {cx - rx, cy}, {cx, cy - ry}, {cx, cy + ry}})
        QVERIFY(drawn(s.image().pixel(int(std::floor(ex)), int(std::floor(ey)))));
    const bool whole = cx - rx > 1 && cy - ry > 1 && cx + rx < s.image().width() - 1 &&
                       cy + ry < s.image().height() - 1;
    if (whole && rx > 3 && ry > 3)
        QVERIFY(!leaks_to_border(s.image(), QPoint(int(cx), int(cy))));
}

void RasterSurfaceTest::clipping_keeps_the_visible_pixels_data() {
    QTest::addColumn<Shifted>("draw");
    const auto add = [](const char* name, Shifted draw) { QTest::newRow(name) << draw; };
    add("ring across the left edge",
        [](RasterSurface& s, float o) { s.Circle(o + 5, o + 40, 20); });
    add("ring across a corner", [](RasterSurface& s, float o) { s.Circle(o + 2, o + 3, 30); });
    add("ring across the right edge",
        [](RasterSurface& s, float o) { s.Circle(o + 80, o + 40, 10); });
    add("ring through the corners",
        [](RasterSurface& s, float o) { s.Circle(o + 40, o + 40, 58); });
    add("ring about the picture", [](RasterSurface& s, float o) { s.Circle(o + 40, o + 40, 70); });
    add("filled ellipse across the bottom", [](RasterSurface& s, float o) {
        s.FillStyle(fill_solid);
        s.FillColor(colours::red);
        s.Ellipse(o + 40, o + 78, 20, 0.4f);
    });
    add("filled disc across the top", [](RasterSurface& s, float o) {
        s.FillStyle(fill_solid);
        s.Circle(o + 40, o + 1, 15);
    });
    add("flat ellipse across the left edge",
        [](RasterSurface& s, float o) { s.Ellipse(o, o + 40, 10, 0.05f); });
    add("arc across a corner",
        [](RasterSurface& s, float o) { s.Arc(o + 3, o + 3, 25, 5.32f, 4.1f); });
    add("arc across the bottom",
        [](RasterSurface& s, float o) { s.Arc(o + 40, o + 70, 20, 0, 3.5f); });
}

void RasterSurfaceTest::clipping_keeps_the_visible_pixels() {
    // At 4 px per mm, 25 mm is exactly 100 pixels: a larger picture with the
    // shape moved by 25 mm holds the same pixels, 100 further on, unclipped.
    QFETCH(Shifted, draw);
    constexpr double scale = 4;
    constexpr int shift = 100;
    RasterSurface small({333, 324, scale});
    RasterSurface large({333 + 2 * shift, 324 + 2 * shift, scale});
    small.FillStyle(fill_transparent);
    large.FillStyle(fill_transparent);
    draw(small, 0);
    draw(large, shift / scale);
    for (int y = 0; y < 324; ++y)
        for (int x = 0; x < 333; ++x)
            QVERIFY2(small.image().pixel(x, y) == large.image().pixel(x + shift, y + shift),
                     qPrintable(QString("(%1, %2)").arg(x).arg(y)));
}

void RasterSurfaceTest::tiny_shapes_mark_their_centre_pixel_data() {
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<int>("style");
    QTest::newRow("circle of radius 0")
        << Draw([](RasterSurface& s) { s.Circle(30.3f, 30.3f, 0); }) << fill_transparent;
    QTest::newRow("circle of 0.19 px")
        << Draw([](RasterSurface& s) { s.Circle(30.3f, 30.3f, 0.05f); }) << fill_transparent;
    QTest::newRow("filled circle of 0.19 px")
        << Draw([](RasterSurface& s) { s.Circle(30.3f, 30.3f, 0.05f); }) << fill_solid;
    QTest::newRow("ellipse of radius 0")
        << Draw([](RasterSurface& s) { s.Ellipse(30.3f, 30.3f, 0, 0.5f); }) << fill_solid;
    QTest::newRow("arc of radius 0")
        << Draw([](RasterSurface& s) { s.Arc(30.3f, 30.3f, 0, 1, 2); }) << fill_transparent;
    QTest::newRow("arc of 0.19 px")
        << Draw([](RasterSurface& s) { s.Arc(30.3f, 30.3f, 0.05f, 5.32f, 4.1f); })
        << fill_transparent;
    QTest::newRow("line of no length")
        << Draw([](RasterSurface& s) { s.Line(30.3f, 30.3f, 30.3f, 30.3f); }) << fill_transparent;
}

void RasterSurfaceTest::tiny_shapes_mark_their_centre_pixel() {
    QFETCH(Draw, draw);
    QFETCH(int, style);
    RasterSurface s;
    s.FillStyle(style);
    draw(s);
    const auto pixels = drawn_pixels(s.image());
    QCOMPARE(pixels.size(), std::size_t(1));
    QCOMPARE(pixels.front(), pixel_of(30.3, 30.3));
    QCOMPARE(s.image().pixel(pixels.front()) & 0xFFFFFF, 0u);
}

void RasterSurfaceTest::ellipse_axes() {
    RasterSurface s;
    s.FillStyle(fill_solid);
    s.FillColor(colours::red);
    s.Ellipse(44, 43, 20, 0.5f);
    // Horizontal semi-axis 20 mm, vertical 10 mm.
    for (const auto& [x, y] : {std::pair{64., 43.}, {24., 43.}, {44., 33.}, {44., 53.}})
        QCOMPARE(at(s, x, y) & 0xFFFFFF, 0u);
    for (const auto& [x, y] : {std::pair{44., 43.}, {62., 43.}, {44., 35.}, {44., 51.}})
        QCOMPARE(at(s, x, y) & 0xFFFFFF, qRgb(236, 0, 0) & 0xFFFFFF);
    for (const auto& [x, y] : {std::pair{66., 43.}, {44., 31.}, {44., 55.}, {44., 23.}})
        QVERIFY(!drawn(at(s, x, y)));
}

void RasterSurfaceTest::arc_covers_only_its_sector_data() {
    QTest::addColumn<float>("start");
    QTest::addColumn<float>("end");
    QTest::addColumn<QList<double>>("covered"); // angles whose point is drawn
    QTest::addColumn<QList<double>>("open");    // angles whose point is not
    const double pi = std::numbers::pi;
    QTest::newRow("open at the bottom") << 5.32f << 4.1f << QList<double>{0, pi / 2, pi, 5.4, 4.0}
                                        << QList<double>{3 * pi / 2, 4.3, 5.1};
    QTest::newRow("upper right quarter") << 0.f << float(pi / 2) << QList<double>{pi / 4, 0.1, 1.4}
                                         << QList<double>{pi, 3 * pi / 2, 5 * pi / 4, 6.1};
    QTest::newRow("small, through zero") << 6.0f << 0.3f << QList<double>{0, 6.1, 0.2}
                                         << QList<double>{pi / 2, pi, 3 * pi / 2, 5.8, 0.5};
    QTest::newRow("more than half")
        << 1.0f << 5.0f << QList<double>{pi, 1.1, 4.9} << QList<double>{0, 0.8, 5.2};
    QTest::newRow("gap inside a quarter") << 1.2f << 0.5f << QList<double>{0.3, 1.4, pi, 3 * pi / 2}
                                          << QList<double>{0.75, 0.85, 0.95};
    QTest::newRow("whole turn") << 0.f << float(2 * pi) << QList<double>{0, pi / 2, pi, 3 * pi / 2}
                                << QList<double>{};
}

void RasterSurfaceTest::arc_covers_only_its_sector() {
    QFETCH(float, start);
    QFETCH(float, end);
    QFETCH(QList<double>, covered);
    QFETCH(QList<double>, open);
    RasterSurface s;
    s.FillStyle(fill_solid);
    s.FillColor(colours::red);
    const float r = 40;
    s.Arc(44, 43, r, start, end);
    const auto point = [&](double t) { return at(s, 44 + r * std::cos(t), 43 - r * std::sin(t)); };
    for (const double t : covered)
        QVERIFY2(drawn(point(t)), qPrintable(QString("angle %1").arg(t)));
    for (const double t : open)
        QVERIFY2(!drawn(point(t)), qPrintable(QString("angle %1").arg(t)));
    QVERIFY2(drawn(point(start)) && drawn(point(end)), "end points");
    QVERIFY2(!drawn(at(s, 44, 43)), "an arc is never filled");
    const auto pixels = drawn_pixels(s.image());
    QVERIFY(connected(pixels, s.image().size()));
    for (const QPoint& p : pixels) {
        const double d = std::hypot(p.x() + 0.5 - 44 * mm, p.y() + 0.5 - 43 * mm) - r * mm;
        QVERIFY(std::fabs(d) <= 0.75);
    }
}

void RasterSurfaceTest::print_darkens_near_its_position_and_moves_down() {
    RasterSurface s;
    s.CurrentX(10);
    s.CurrentY(20);
    s.Print(" Высота сброса:  400  м");
    QCOMPARE(s.CurrentX(), 0.f);
    const float line_mm = s.CurrentY() - 20;
    // About 8 points at 96 dpi: a line of 3 to 4.5 mm.
    QVERIFY2(line_mm > 3 && line_mm < 4.5, qPrintable(QString::number(line_mm)));

    const QPoint origin = pixel_of(10, 20);
    const auto pixels = drawn_pixels(s.image());
    QVERIFY(pixels.size() > 100);
    int right = 0;
    for (const QPoint& p : pixels) {
        QVERIFY(p.x() >= origin.x() && p.y() >= origin.y());
        QVERIFY(p.y() < origin.y() + line_mm * mm + 1);
        right = std::max(right, p.x());
        // Black text over the face colour: each channel keeps the same share.
        const QRgb c = s.image().pixel(p);
        const double share = qRed(c) / 236.0;
        QVERIFY(std::fabs(qGreen(c) - share * 233) <= 1.5);
        QVERIFY(std::fabs(qBlue(c) - share * 216) <= 1.5);
    }
    // Fully covered pixels are black.
    QVERIFY(std::any_of(pixels.begin(), pixels.end(),
                        [&](QPoint p) { return (s.image().pixel(p) & 0xFFFFFF) == 0; }));
    const double width_mm = (right - origin.x()) / mm;
    QVERIFY2(width_mm > 25 && width_mm < 50, qPrintable(QString::number(width_mm)));

    // The next line starts below the first, at the left edge.
    const QImage first = s.image();
    s.Print("Ж");
    for (const QPoint& p : drawn_pixels(s.image())) {
        if (first.pixel(p) != s.image().pixel(p)) {
            QVERIFY(p.y() >= int(std::floor(s.CurrentY() * mm - line_mm * mm)) - 1);
            QVERIFY(p.x() < 5 * mm);
        }
    }
    QVERIFY(first != s.image());
}

void RasterSurfaceTest::print_lays_the_line_at_the_pixel_of_its_position() {
    // 10.3 and 20.6 mm are 38.9 and 77.9 pixels: the line's top-left corner
    // lands on pixel (38, 77), and exactly the pixels its coverage reaches
    // change.
    const std::string text = " Угол пикирования:  60  град";
    RasterSurface s;
    s.CurrentX(10.3f);
    s.CurrentY(20.6f);
    s.Print(text);
    TextMaskCache cache(mm);
    const CoverageMask& mask = cache.mask(text, pixel_mask(colours::face), 0xFF000000u);
    QImage covered(s.image().size(), QImage::Format_Mono);
    covered.fill(0);
    std::size_t reached = 0;
    for (const CoverageMask::Run& run : mask.runs)
        for (int x = run.x0; x < run.x1; ++x)
            if (mask.alpha[run.first + (x - run.x0)] != 0) {
                covered.setPixel(38 + x, 77 + run.y, 1);
                ++reached;
            }
    QVERIFY(reached > 100);
    for (int y = 0; y < covered.height(); ++y)
        for (int x = 0; x < covered.width(); ++x)
            if ((covered.pixelIndex(x, y) == 1) != drawn(s.image().pixel(x, y)))
                QFAIL(qPrintable(QString("(%1, %2)").arg(x).arg(y)));
}

void RasterSurfaceTest::print_scales_with_pixel_density() {
    RasterSurface single;
    RasterSurface dense({666, 648, 2 * mm});
    single.Print("Скорость цели:  0  км/ч");
    dense.Print("Скорость цели:  0  км/ч");
    QVERIFY(std::fabs(single.CurrentY() - dense.CurrentY()) < 0.1 * single.CurrentY());
    const auto extent = [](const QImage& image) {
        QRect box;
        for (const QPoint& p : drawn_pixels(image))
            box |= QRect(p, QSize(1, 1));
        return box;
    };
    const QRect a = extent(single.image());
    const QRect b = extent(dense.image());
    QVERIFY(std::abs(b.width() - 2 * a.width()) <= 0.1 * b.width());
    QVERIFY(std::abs(b.height() - 2 * a.height()) <= 0.15 * b.height());
}

void RasterSurfaceTest::print_far_off_or_not_finite_draws_nothing_but_advances() {
    const float far = 1e38f;
    for (const auto& [x, y] : {std::pair{nan_f, 10.f},
                               {10.f, inf_f},
                               {-inf_f, 0.f},
                               {far, 10.f},
                               {10.f, -far},
                               {-90.f, 10.f},
                               {10.f, 100.f}}) {
        RasterSurface s;
        s.CurrentX(x);
        s.CurrentY(y);
        s.Print("Скорость самолета:  440  км/ч");
        QVERIFY2(drawn_pixels(s.image()).empty(), qPrintable(QString("at (%1, %2)").arg(x).arg(y)));
        QCOMPARE(s.CurrentX(), 0.f);
        if (std::fabs(y) < 1000)
            QVERIFY(s.CurrentY() > y + 3);
    }
}

void RasterSurfaceTest::print_cache_keeps_lines_apart() {
    // Lines of one length, more of them than a small cache holds, printed in
    // two rounds: each must look as it does on a fresh surface.
    const auto line = [](int i) { return " Высота сброса:  " + std::to_string(100 + i) + "  м"; };
    const auto printed = [](RasterSurface& s, const std::string& text) {
        s.Cls();
        s.CurrentY(0);
        s.Print(text);
        return s.image();
    };
    std::vector<QImage> fresh;
    for (int i = 0; i < 30; ++i) {
        RasterSurface s;
        fresh.push_back(printed(s, line(i)));
    }
    QVERIFY(fresh[0] != fresh[1]);

    RasterSurface busy;
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 30; ++i)
            QVERIFY2(printed(busy, line(i)) == fresh[i], qPrintable(QString::number(i)));
    // A line printed often stays right while others come and go.
    for (int i = 0; i < 30; ++i) {
        QVERIFY(printed(busy, line(0)) == fresh[0]);
        QVERIFY(printed(busy, line(i)) == fresh[i]);
    }
}

void RasterSurfaceTest::print_over_a_drawing_blends_what_is_there() {
    // The same line printed twice: once over the plain background, once over
    // a blue band. Under the band each pixel keeps its blue channel's share of
    // the text, as over the background, and its red and green stay 0.
    const std::string text = " Скорость самолета:  440  км/ч";
    RasterSurface plain;
    RasterSurface banded;
    for (int k = 0; k < 2; ++k) {
        for (RasterSurface* s : {&plain, &banded}) {
            s->Cls();
            s->CurrentY(10);
        }
        for (float y = 10; y < 15; y += 0.1f)
            banded.Line(0, y, 88, y, colours::blue);
        plain.Print(text);
        banded.Print(text);
    }
    int under_band = 0;
    for (int y = int(std::floor(10 * mm)); y < int(std::floor(14.5 * mm)); ++y)
        for (int x = 0; x < int(std::floor(88 * mm)); ++x) {
            const QRgb over_face = plain.image().pixel(x, y);
            const QRgb over_blue = banded.image().pixel(x, y);
            if (!drawn(over_face))
                continue;
            ++under_band;
            QCOMPARE(qRed(over_blue), 0);
            QCOMPARE(qGreen(over_blue), 0);
            QCOMPARE(qBlue(over_blue), qBlue(over_face));
        }
    QVERIFY(under_band > 100);
}

void RasterSurfaceTest::shape_drawn_again_after_cls_or_print_shows_again() {
    // Drawing a shape twice changes nothing with the mask pen, but after a
    // clear, or text blended over it, the second drawing must show.
    RasterSurface s;
    const auto draw_dot = [&] {
        s.FillColor(colours::bright_green);
        s.Circle(20, 2, 1.5f);
    };
    const QRgb green = qRgb(0, 233, 0) & 0xFFFFFF;
    draw_dot();
    s.Line(10, 2, 30, 2, colours::red);
    draw_dot();
    QCOMPARE(at(s, 19, 2) & 0xFFFFFF, 0u); // green and then red: nothing left
    s.Cls();
    draw_dot();
    QCOMPARE(at(s, 20, 2) & 0xFFFFFF, green);

    // Masking with a colour of partial channels changes blended text.
    s.Cls();
    s.FillColor(rgb(0xF0, 0xF0, 0xF0));
    s.Circle(20, 2, 1.5f);
    s.CurrentX(18);
    s.CurrentY(0.5f);
    s.Print("ЖЖЖ");
    const QImage printed = s.image();
    s.Circle(20, 2, 1.5f);
    bool redrawn = false;
    for (int y = 0; y < printed.height(); ++y)
        for (int x = 0; x < printed.width(); ++x)
            if (printed.pixel(x, y) != s.image().pixel(x, y))
                redrawn = true;
    QVERIFY(redrawn);
}

void RasterSurfaceTest::kept_copy_is_not_drawn_over() {
    RasterSurface s;
    const QImage kept = s.image();
    s.Line(0, 0, 80, 80);
    s.Circle(44, 43, 10);
    s.Print("Стеловир");
    QVERIFY(drawn_pixels(kept).empty());
    QVERIFY(!drawn_pixels(s.image()).empty());
}

void RasterSurfaceTest::hostile_input_data() {
    QTest::addColumn<Draw>("draw");
    QTest::addColumn<Check>("check");
    const float big = 1e30f;
    const float max = std::numeric_limits<float>::max();
    const int row = int(std::floor(43 * mm));    // 162
    const int column = int(std::floor(44 * mm)); // 166
    const auto add = [](const char* name, Draw draw, Check check) {
        QTest::newRow(name) << draw << check;
    };

    add(
        "line with NaN", [=](RasterSurface& s) { s.Line(nan_f, 10, 20, 20); }, unchanged);
    add(
        "line to infinity", [=](RasterSurface& s) { s.Line(10, 10, inf_f, 10); }, unchanged);
    add(
        "line from minus infinity",
        [=](RasterSurface& s) { s.Line(10, 10, 20, -inf_f, colours::blue); }, unchanged);
    add(
        "line to 1e30", [=](RasterSurface& s) { s.Line(44, 43, big, 43); },
        only_row(row, column, 332));
    add(
        "line across from -1e30 to 1e30", [=](RasterSurface& s) { s.Line(-big, 43, big, 43); },
        only_row(row, 0, 332));
    add(
        "line a million mm long", [=](RasterSurface& s) { s.Line(44, 43, 1e6f, 43); },
        only_row(row, column, 332));
    add(
        "steep line to float max", [=](RasterSurface& s) { s.Line(44, 43, 44, max); },
        [=](const RasterSurface& s) {
            for (const QPoint& p : drawn_pixels(s.image()))
                if (p.x() != column || p.y() < row)
                    return QString("stray pixel");
            return drawn_pixels(s.image()).size() == std::size_t(324 - row) ? QString()
                                                                            : QString("gaps");
        });
    add(
        "diagonal through huge ends", [=](RasterSurface& s) { s.Line(-big, -big, big, big); },
        thin);
    add(
        "line wholly outside", [=](RasterSurface& s) { s.Line(big, big, max, max); }, unchanged);
    add(
        "line just outside", [=](RasterSurface& s) { s.Line(-1, -1, 100, -1); }, unchanged);
    add(
        "circle with NaN centre", [=](RasterSurface& s) { s.Circle(nan_f, 43, 10); }, unchanged);
    add(
        "circle with NaN radius", [=](RasterSurface& s) { s.Circle(44, 43, nan_f); }, unchanged);
    add(
        "circle with infinite radius", [=](RasterSurface& s) { s.Circle(44, 43, inf_f); },
        unchanged);
    add(
        "circle with negative radius", [=](RasterSurface& s) { s.Circle(44, 43, -5); }, unchanged);
    add(
        "circle far away", [=](RasterSurface& s) { s.Circle(big, -big, 10); }, unchanged);
    add(
        "circle at infinity", [=](RasterSurface& s) { s.Circle(inf_f, 43, 10); }, unchanged);
    add(
        "huge ring about the picture",
        [=](RasterSurface& s) {
            s.FillStyle(fill_transparent);
            s.Circle(44, 43, big);
        },
        unchanged);
    add(
        "huge disc about the picture",
        [=](RasterSurface& s) {
            s.FillColor(colours::red);
            s.Circle(44, 43, max);
        },
        [](const RasterSurface& s) {
            const QImage& image = s.image();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if ((image.pixel(x, y) & 0xFFFFFF) != (qRgb(236, 0, 0) & 0xFFFFFF))
                        return QString("(%1, %2) not filled").arg(x).arg(y);
            return QString();
        });
    add(
        "ring of 1e7 mm centred far below",
        [=](RasterSurface& s) {
            s.FillStyle(fill_transparent);
            s.Circle(44, 43 + 1e7f, 1e7f);
        },
        [=](const RasterSurface& s) {
            const auto pixels = drawn_pixels(s.image());
            for (const QPoint& p : pixels)
                if (std::abs(p.y() - row) > 1)
                    return QString("(%1, %2) off the top of the ring").arg(p.x()).arg(p.y());
            return pixels.size() >= 333 ? QString() : QString("ring top not drawn across");
        });
    add(
        "disc of 1e7 mm centred far away", [=](RasterSurface& s) { s.Circle(-1e7f, -1e7f, 1e7f); },
        unchanged);
    add(
        "huge circle far away", [=](RasterSurface& s) { s.Circle(big, big, big); }, thin);
    add(
        "arc with NaN angle", [=](RasterSurface& s) { s.Arc(44, 43, 10, nan_f, 1); }, unchanged);
    add(
        "arc with infinite angle", [=](RasterSurface& s) { s.Arc(44, 43, 10, 0, inf_f); },
        unchanged);
    add(
        "arc with huge angles", [=](RasterSurface& s) { s.Arc(44, 43, 10, -big, big); }, thin);
    add(
        "arc with huge radius", [=](RasterSurface& s) { s.Arc(44, 43, big, 0, 3); }, unchanged);
    add(
        "arc with negative radius", [=](RasterSurface& s) { s.Arc(44, 43, -1, 0, 3); }, unchanged);
    add(
        "ellipse with NaN aspect", [=](RasterSurface& s) { s.Ellipse(44, 43, 10, nan_f); },
        unchanged);
    add(
        "ellipse with infinite aspect", [=](RasterSurface& s) { s.Ellipse(44, 43, 10, inf_f); },
        unchanged);
    add(
        "flat ellipse", [=](RasterSurface& s) { s.Ellipse(44, 43, 10, 0); },
        only_row(row, int(std::floor(34 * mm)), int(std::floor(54 * mm))));
    add(
        "ellipse of huge aspect",
        [=](RasterSurface& s) {
            s.FillStyle(fill_transparent);
            s.Ellipse(44, 43, 1, big);
        },
        thin);
    add(
        "ellipse of float max radius",
        [=](RasterSurface& s) {
            s.FillStyle(fill_transparent);
            s.Ellipse(44, 43, max, max);
        },
        unchanged);
}

void RasterSurfaceTest::hostile_input() {
    QFETCH(Draw, draw);
    QFETCH(Check, check);
    RasterSurface s;
    QElapsedTimer timer;
    timer.start();
    draw(s);
    const qint64 elapsed = timer.elapsed();
    QVERIFY2(elapsed < 100, qPrintable(QString("took %1 ms").arg(elapsed)));
    const QString failure = check(s);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_MAIN(RasterSurfaceTest)
#include "test_raster_surface.moc"
