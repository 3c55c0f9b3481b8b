// The picture as a vector drawing: the marks its calls become, the look of
// the mask pen without a blend mode, and the SVG and PDF documents.
#include "inputs/sight_setup.h"
#include "redraw/sight_draw.h"
#include "sight/constants.h"
#include "support/startup_state.h"
#include "surface/picture_size.h"
#include "vector/mask_pen.h"
#include "vector/pdf_drawing.h"
#include "vector/svg_drawing.h"
#include "vector/vector_picture.h"
#include "vector/vector_scene.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QtTest>

#include <cmath>
#include <numbers>

using namespace stelovir;

namespace {

const QSizeF picture_mm(333 / pixels_per_mm_at_96_dpi, 324 / pixels_per_mm_at_96_dpi);

// A busy picture: MK3, the carrier at 36 km/h with its green dot, the band,
// at half the start-up scale, where the dot is in sight.
SightSetup busy() {
    SightSetup setup{.state = testing::startup_state(), .controls = testing::startup_controls()};
    setup.state.sight_scale = 10;
    setup.state.err_height = 50;
    setup.state.err_angle = 5 * single_pi / 180;
    setup.state.err_speed = 50;
    setup.controls.Text7 = "36";
    setup.controls.Combo1 = "MK3";
    setup.controls.Combo2 = "Авианосец Акаги";
    setup.controls.Check1 = true;
    setup.controls.Check2 = true;
    return setup;
}

VectorPicture drawn(SightSetup setup) {
    VectorScene scene(picture_mm);
    Sight_draw(setup.state, setup.controls, scene, setup.state.sight_scale);
    return vector_picture(scene);
}

// The SVG drawn by Qt's renderer at pixels_per_mm.
QImage rendered(const QByteArray& svg, double pixels_per_mm) {
    QSvgRenderer renderer(svg);
    QImage image(
        QSize(int(picture_mm.width() * pixels_per_mm), int(picture_mm.height() * pixels_per_mm)),
        QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

QRgb at_mm(const QImage& image, QPointF mm, double pixels_per_mm) {
    return image.pixel(int(mm.x() * pixels_per_mm), int(mm.y() * pixels_per_mm));
}

int count(const std::vector<Mark>& marks, Mark::Kind kind) {
    return static_cast<int>(std::ranges::count(marks, kind, &Mark::kind));
}

} // namespace

class VectorDrawingsTest : public QObject {
    Q_OBJECT
private slots:
    void calls_become_marks();
    void arcs_as_the_surface_defines_them_data();
    void arcs_as_the_surface_defines_them();
    void far_and_broken_values_stay_out();
    void mask_pen_order_and_overlaps();
    void svg_is_the_picture_at_true_size();
    void svg_drawn_shows_the_mask_pen();
    void pdf_is_a_page_of_paths_and_text();
};

void VectorDrawingsTest::calls_become_marks() {
    VectorScene scene(picture_mm);
    scene.FillColor(colours::red);
    scene.FillStyle(fill_solid);
    scene.Circle(40, 40, 5);
    scene.FillStyle(fill_transparent);
    scene.Ellipse(40, 40, 10, 0.5f);
    scene.Line(1, 2, 3, 4, colours::blue);
    scene.CurrentX(0);
    scene.CurrentY(0);
    scene.Print(" Высота сброса:  400  м");
    const std::vector<Mark>& marks = scene.marks();
    QCOMPARE(marks.size(), std::size_t{5});
    QCOMPARE(marks[0].kind, Mark::Kind::ellipse_fill);
    QCOMPARE(marks[0].colour, colours::red);
    QCOMPARE(marks[1].kind, Mark::Kind::ellipse_outline);
    QCOMPARE(marks[1].colour, colours::black);
    QCOMPARE(marks[2].ry, 5.0);
    QCOMPARE(marks[3].colour, colours::blue);
    QCOMPARE(marks[4].kind, Mark::Kind::text);
    QVERIFY(marks[4].a.y() > 1 && marks[4].a.y() < 3.5);       // its baseline, below the top
    QVERIFY(scene.CurrentY() > 2.5 && scene.CurrentY() < 4.5); // one line further down
    scene.Cls();
    QVERIFY(scene.marks().empty());
}

void VectorDrawingsTest::arcs_as_the_surface_defines_them_data() {
    QTest::addColumn<float>("start");
    QTest::addColumn<float>("end");
    QTest::addColumn<double>("sweep"); // 0: only the point is marked
    constexpr double pi = std::numbers::pi;
    QTest::newRow("a quarter") << 0.0f << float(pi / 2) << pi / 2;
    QTest::newRow("through 0") << float(3 * pi / 2) << float(pi / 2) << pi;
    QTest::newRow("equal ends") << 1.0f << 1.0f << 0.0;
    QTest::newRow("from below 0") << float(-pi / 2) << 0.0f << pi / 2;
    QTest::newRow("a whole turn apart") << 0.0f << float(2 * pi) << double(float(2 * pi));
}

void VectorDrawingsTest::arcs_as_the_surface_defines_them() {
    QFETCH(float, start);
    QFETCH(float, end);
    QFETCH(double, sweep);
    VectorScene scene(picture_mm);
    scene.Arc(40, 40, 10, start, end);
    QCOMPARE(scene.marks().size(), std::size_t{1});
    const Mark& mark = scene.marks().front();
    if (sweep == 0) {
        QCOMPARE(mark.kind, Mark::Kind::line);
        QCOMPARE(mark.a, mark.b);
        QVERIFY(std::fabs(mark.a.x() - (40 + 10 * std::cos(1.0))) < 1e-5);
        QVERIFY(std::fabs(mark.a.y() - (40 - 10 * std::sin(1.0))) < 1e-5);
        return;
    }
    QCOMPARE(mark.kind, Mark::Kind::arc);
    QVERIFY(std::fabs(mark.sweep - sweep) < 1e-6);
}

void VectorDrawingsTest::far_and_broken_values_stay_out() {
    VectorScene scene(picture_mm);
    scene.Line(NAN, 0, 10, 10);
    scene.Line(-500, -500, -400, -400); // misses the picture
    scene.Circle(1e9f, 0, 5);           // far away
    scene.Circle(40, 40, -1);           // no such circle
    scene.Ellipse(40, 40, 5, INFINITY); // no such ellipse
    scene.Arc(40, 40, 5, NAN, 1);
    QVERIFY(scene.marks().empty());
    // A line reaching far beyond the picture is cut at its edge.
    scene.Line(-1e30f, 40, 1e30f, 40);
    QCOMPARE(scene.marks().size(), std::size_t{1});
    const Mark& cut = scene.marks().front();
    QVERIFY(cut.a.x() > -1 && cut.b.x() < picture_mm.width() + 1);
    QCOMPARE(cut.a.y(), 40.0);
}

void VectorDrawingsTest::mask_pen_order_and_overlaps() {
    VectorScene scene(picture_mm);
    scene.Line(10, 10, 60, 10); // black, drawn first
    scene.FillColor(colours::bright_green);
    scene.FillStyle(fill_solid);
    scene.Circle(30, 30, 3);                  // a green dot, black outline
    scene.Circle(30, 30, 3);                  // again: changes nothing
    scene.Line(20, 30, 40, 30, colours::red); // across the dot
    scene.Line(20, 50, 40, 50, colours::red); // clear of everything
    scene.Line(30, 45, 30, 55, colours::red); // crosses the red line: stays red
    scene.Line(25, 5, 25, 60, colours::blue); // crosses both red lines and the black one
    const std::vector<Mark> painted = under_mask_pen(scene.marks(), colours::face);

    // The coloured marks first, once each, ANDed with the ground.
    QCOMPARE(painted[0].kind, Mark::Kind::ellipse_fill);
    QCOMPARE(painted[0].colour, rgb(0, 233, 0));
    QCOMPARE(painted[1].colour, rgb(236, 0, 0));
    QCOMPARE(painted[4].colour, rgb(0, 0, 216));
    // Then black where different colours overlap: the red line over the dot
    // and the blue line over both red lines.
    QCOMPARE(count(painted, Mark::Kind::region), 3);
    for (const Mark& mark : painted)
        if (mark.kind == Mark::Kind::region)
            QCOMPARE(mark.colour, colours::black);
    // Then every black mark: the first line and the dot's outline, once.
    QCOMPARE(painted.size(), std::size_t{5 + 3 + 2});
    QCOMPARE(painted[8].kind, Mark::Kind::line);
    QCOMPARE(painted[8].colour, colours::black);
    QCOMPARE(painted[9].kind, Mark::Kind::ellipse_outline);
}

void VectorDrawingsTest::svg_is_the_picture_at_true_size() {
    const VectorPicture picture = drawn(busy());
    const QByteArray svg = svg_drawing(picture, "Стеловир & <картинка>");
    QXmlStreamReader xml(svg);
    QSet<QString> colours;
    QStringList texts;
    int lines = 0;
    QString title;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"svg") {
            QCOMPARE(a.value("width").toString(), QStringLiteral("88.1062mm"));
            QCOMPARE(a.value("height").toString(), QStringLiteral("85.725mm"));
            QCOMPARE(a.value("viewBox").toString(), QStringLiteral("0 0 88.1062 85.725"));
        } else if (xml.name() == u"title") {
            title = xml.readElementText();
        } else if (xml.name() == u"text") {
            texts << xml.readElementText();
        } else {
            lines += xml.name() == u"line";
            for (const char* paint : {"stroke", "fill"})
                if (a.hasAttribute(paint) && a.value(paint) != u"none")
                    colours << a.value(paint).toString();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(title, QStringLiteral("Стеловир & <картинка>"));
    QCOMPARE(texts, (QStringList{" Высота сброса:  400  м", " Угол пикирования:  60  град",
                                 " Скорость самолета:  440  км/ч", " Скорость цели:  36  км/ч"}));
    // The ground, black, and the drawing colours on it.
    QCOMPARE(colours, (QSet<QString>{"#ece9d8", "#000000", "#ec0000", "#0000d8", "#00e900"}));
    QVERIFY(lines > 40);
    QVERIFY(QSvgRenderer(svg).isValid());
}

void VectorDrawingsTest::svg_drawn_shows_the_mask_pen() {
    const VectorPicture picture = drawn(busy());
    constexpr double ppmm = 10;
    const QImage image = rendered(svg_drawing(picture, "t"), ppmm);
    // The aim mark's bar, 11.8 mm below the centre: black.
    const QPointF aim(44, 43 + 23.6348 / 2);
    QVERIFY(QRectF(QPointF(0, 0), picture_mm).contains(aim));
    QVERIFY(qGray(at_mm(image, aim, ppmm)) < 60);
    // The ground shows where nothing is drawn.
    QCOMPARE(at_mm(image, QPointF(87, 84), ppmm), qRgb(236, 233, 216));
    // Where a red outline crosses a blue mark both give way to black.
    int crossings = 0;
    for (const Mark& mark : picture.marks) {
        if (mark.kind != Mark::Kind::region)
            continue;
        ++crossings;
        const QRgb inside = at_mm(image, mark.region.boundingRect().center(), ppmm);
        QVERIFY2(qRed(inside) < 130 && qBlue(inside) < 130, qPrintable(QColor(inside).name()));
    }
    QVERIFY(crossings > 0);
    // A blue stroke on its own: the band's plus sign.
    bool blue_seen = false;
    for (const Mark& mark : picture.marks)
        if (mark.kind == Mark::Kind::line && mark.colour == rgb(0, 0, 216)) {
            const QRgb middle = at_mm(image, (mark.a + mark.b) / 2, ppmm);
            blue_seen = blue_seen || (qBlue(middle) > 150 && qRed(middle) < 100);
        }
    QVERIFY(blue_seen);
}

void VectorDrawingsTest::pdf_is_a_page_of_paths_and_text() {
    const QByteArray pdf = pdf_drawing(drawn(busy()), "Стеловир");
    QVERIFY(pdf.startsWith("%PDF"));
    // The picture's size rounded up to whole points: 249.77 x 243.0.
    QVERIFY(pdf.contains("/MediaBox [0 0 250"));
    QVERIFY(QRegularExpression(R"(/MediaBox \[0 0 250(\.0+)? 243(\.0+)?\])")
                .match(QString::fromLatin1(pdf))
                .hasMatch());
    QVERIFY(!pdf.contains("/Subtype /Image"));
    // The page's drawing: paths stroked and filled, and text, nothing else.
    QByteArray content;
    for (qsizetype at = 0; (at = pdf.indexOf("stream\n", at)) >= 0;) {
        at += 7;
        const qsizetype end = pdf.indexOf("endstream", at);
        const QByteArray raw = pdf.mid(at, end - at);
        if (!raw.startsWith('\x78')) // not deflated
            continue;
        QByteArray sized(4, '\0');
        qToBigEndian<quint32>(quint32(raw.size() * 40), sized.data());
        const QByteArray inflated = qUncompress(sized + raw);
        if (inflated.contains(" cm"))
            content += inflated;
        at = end;
    }
    QVERIFY(content.contains(" l\n") || content.contains(" l "));
    QVERIFY(content.contains("\nS\n") || content.contains(" S\n"));
    QVERIFY(content.contains("BT"));
    QVERIFY(!content.contains(" Do"));
}

QTEST_MAIN(VectorDrawingsTest)
#include "test_vector_drawings.moc"
