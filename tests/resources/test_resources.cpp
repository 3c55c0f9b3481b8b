// The window's embedded pictures: sizes at 1x and 2x and the icon's sizes,
// palette format, a clear ground that sits on any face colour (the icon's
// own opaque one), the arrow glyphs, the 2x renditions showing the same
// pictures, and that the committed files are what the generator draws.
#include "generator/art.h"
#include "generator/image_set.h"
#include "generator/palette_image.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace stelovir {

namespace {

QString resource_path(const QString& file) {
    return QStringLiteral(":/images/") + file;
}

QImage load(const QString& file) {
    return QImage(resource_path(file));
}

constexpr int glyph = 15;

// Black, as the glyphs draw their solid parts.
bool is_black(QRgb c) {
    return qAlpha(c) == 255 && qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) == 0;
}

bool is_clear(QRgb c) {
    return qAlpha(c) == 0;
}

// Black covering a pixel in part: a grey on a light face, a darker face on a dark one.
bool is_part_black(QRgb c) {
    return qAlpha(c) > 0 && qAlpha(c) < 255 && qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) == 0;
}

// A picture as it shows on a face of the given colour.
QImage on_face(const QImage& image, QRgb face) {
    QImage shown(image.size(), QImage::Format_RGB32);
    shown.fill(face);
    // Pixel for pixel, whatever ratio the file's name gives it (name@2x.png).
    QImage pixels = image;
    pixels.setDevicePixelRatio(1);
    QPainter painter(&shown);
    painter.drawImage(0, 0, pixels);
    return shown;
}

// The light face colour of today's desktops and a dark one.
constexpr QRgb light_face = qRgb(239, 239, 239);
constexpr QRgb dark_face = qRgb(53, 53, 53);

// The twelve pictures with their sizes at 1x.
const std::vector<std::pair<QString, QSize>>& pictures() {
    static const std::vector<std::pair<QString, QSize>> list{
        {"icon", {32, 32}},        {"banner", {320, 60}},    {"sight_revi", {87, 60}},
        {"sight_mk3", {87, 60}},   {"sight_mk8", {87, 60}},  {"sight_type89", {87, 60}},
        {"arrow_up", {15, 15}},    {"arrow_down", {15, 15}}, {"arrow_left", {15, 15}},
        {"arrow_right", {15, 15}}, {"centre", {15, 15}},     {"camera", {32, 32}},
    };
    return list;
}

} // namespace

class TestResources : public QObject {
    Q_OBJECT

private slots:
    void picture_format_data();
    void picture_format();
    void corners_show_any_face_colour_data();
    void corners_show_any_face_colour();
    void icon_ground_is_light_beige_lightening_down_data();
    void icon_ground_is_light_beige_lightening_down();
    void arrows_are_turns_of_the_up_arrow_data();
    void arrows_are_turns_of_the_up_arrow();
    void up_arrow_rows();
    void mk8_right_columns_are_plain_data();
    void mk8_right_columns_are_plain();
    void renditions_show_the_same_picture_data();
    void renditions_show_the_same_picture();
    void committed_files_match_the_generator_data();
    void committed_files_match_the_generator();
    void committed_svg_matches_the_generator();
};

void TestResources::picture_format_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    for (const auto& [name, size] : pictures()) {
        QTest::newRow(qPrintable(name)) << name + ".png" << size;
        QTest::newRow(qPrintable(name + "@2x")) << name + "@2x.png" << size * 2;
    }
    for (const int pixels : {16, 24, 48, 128, 256})
        QTest::newRow(qPrintable(QString("icon %1").arg(pixels)))
            << QString("icon_%1.png").arg(pixels) << QSize(pixels, pixels);
}

void TestResources::picture_format() {
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QVERIFY2(QFile::exists(resource_path(file)), qPrintable(file));
    const QImage image = load(file);
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    QVERIFY(image.colorCount() >= 2);
    QVERIFY(image.colorCount() <= 256);
    // The icon is opaque; every other picture has a clear ground.
    const bool icon = file.startsWith(QLatin1String("icon"));
    QCOMPARE(image.hasAlphaChannel(), !icon);
    if (icon) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                QCOMPARE(qAlpha(image.pixel(x, y)), 255);
            }
        }
    }
    // A picture that is all ground shows nothing.
    const QRgb ground = image.pixel(0, 0);
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; ++y) {
        for (int x = 0; x < image.width() && !drawn; ++x) {
            drawn = image.pixel(x, y) != ground;
        }
    }
    QVERIFY(drawn);
}

void TestResources::corners_show_any_face_colour_data() {
    QTest::addColumn<QString>("file");
    for (const ImageEntry& entry : image_set()) {
        if (!entry.file_name.startsWith(QLatin1String("icon"))) {
            QTest::newRow(qPrintable(entry.file_name)) << entry.file_name;
        }
    }
}

// The corners are clear, and on a light or a dark face they show the face
// itself: the picture has no ground of its own that would show as a patch.
void TestResources::corners_show_any_face_colour() {
    QFETCH(QString, file);
    const QImage image = load(file);
    QVERIFY(!image.isNull());
    const int r = image.width() - 1;
    const int b = image.height() - 1;
    for (const QRgb face : {light_face, dark_face}) {
        const QImage shown = on_face(image, face);
        for (const QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)}) {
            QVERIFY(is_clear(image.pixel(corner)));
            QCOMPARE(shown.pixel(corner), face);
        }
    }
}

void TestResources::icon_ground_is_light_beige_lightening_down_data() {
    QTest::addColumn<QString>("file");
    for (const ImageEntry& entry : image_set())
        if (entry.file_name.startsWith(QLatin1String("icon")))
            QTest::newRow(qPrintable(entry.file_name)) << entry.file_name;
}

void TestResources::icon_ground_is_light_beige_lightening_down() {
    QFETCH(QString, file);
    const QImage icon = load(file);
    QVERIFY(!icon.isNull());
    const auto light_beige = [](QRgb c) {
        return qRed(c) >= 200 && qRed(c) >= qGreen(c) && qGreen(c) > qBlue(c);
    };
    const int last = icon.width() - 1;
    const QRgb top_left = icon.pixel(0, 0);
    const QRgb bottom_left = icon.pixel(0, last);
    const QRgb top_right = icon.pixel(last, 0);
    const QRgb bottom_right = icon.pixel(last, last);
    for (const QRgb c : {top_left, bottom_left, top_right, bottom_right}) {
        QVERIFY(light_beige(c));
    }
    QVERIFY(qGray(bottom_left) > qGray(top_left));
    QVERIFY(qGray(bottom_right) > qGray(top_right));
    // The silhouette is dark, about a tenth of the square at every size.
    int dark = 0;
    for (int y = 0; y <= last; ++y) {
        for (int x = 0; x <= last; ++x) {
            dark += qGray(icon.pixel(x, y)) < 80 ? 1 : 0;
        }
    }
    QVERIFY2(dark * 10 > icon.width() * icon.height(), qPrintable(QString::number(dark)));
}

void TestResources::arrows_are_turns_of_the_up_arrow_data() {
    // turn: 0 half turn, 1 quarter turn left, 2 quarter turn right.
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("turn");
    for (const QString suffix : {".png", "@2x.png"}) {
        QTest::newRow(qPrintable("down 180 " + suffix)) << suffix << "arrow_down" << 0;
        QTest::newRow(qPrintable("left quarter " + suffix)) << suffix << "arrow_left" << 1;
        QTest::newRow(qPrintable("right quarter " + suffix)) << suffix << "arrow_right" << 2;
    }
}

void TestResources::arrows_are_turns_of_the_up_arrow() {
    QFETCH(QString, suffix);
    QFETCH(QString, name);
    QFETCH(int, turn);
    const QImage up = load("arrow_up" + suffix);
    const QImage turned = load(name + suffix);
    QVERIFY(!up.isNull() && !turned.isNull());
    QCOMPARE(turned.size(), up.size());
    const int last = up.width() - 1;
    const int scale = up.width() / glyph;
    for (int y = 0; y <= last; ++y) {
        for (int x = 0; x <= last; ++x) {
            const QPoint to = turn == 0   ? QPoint(last - x, last - y)
                              : turn == 1 ? QPoint(y, last - x)
                                          : QPoint(last - y, x);
            QCOMPARE(turned.pixel(to), up.pixel(x, y));
        }
    }
    // The tip points the named way: the apex pixel sits on that side.
    const QPoint tip = turn == 0 ? QPoint(7, 13) : turn == 1 ? QPoint(1, 7) : QPoint(13, 7);
    QVERIFY(is_black(turned.pixel(tip * scale + QPoint(scale / 2, scale / 2))));
}

void TestResources::up_arrow_rows() {
    const QImage up = load(QStringLiteral("arrow_up.png"));
    QVERIFY(!up.isNull());
    // Rows and columns counted from 1 below, as a person reads the glyph.
    const auto at = [&](int column, int row) { return up.pixel(column - 1, row - 1); };
    QCOMPARE(up.size(), QSize(glyph, glyph));
    for (int c = 1; c <= glyph; ++c) {
        QVERIFY(is_clear(at(c, 1)));
        QVERIFY(is_clear(at(c, 15)));
    }
    // Row 2: the apex is the one black pixel, in the middle.
    for (int c = 1; c <= glyph; ++c) {
        QCOMPARE(is_black(at(c, 2)), c == 8);
    }
    // Rows 2 to 8 widen by one black pixel a side per row, black in part on
    // the slant just outside, up to the full width in row 8.
    for (int row = 2; row <= 8; ++row) {
        const int half = row - 2;
        for (int c = 1; c <= glyph; ++c) {
            const int off = std::abs(c - 8);
            const QRgb p = at(c, row);
            if (off <= half) {
                QVERIFY2(is_black(p), qPrintable(QStringLiteral("row %1 col %2").arg(row).arg(c)));
            } else if (off == half + 1) {
                QVERIFY(is_part_black(p));
            } else {
                QVERIFY(is_clear(p));
            }
        }
    }
    for (int c = 1; c <= glyph; ++c) {
        QVERIFY(!is_clear(at(c, 8)));
    }
    // Stem: the middle seven columns, rows 9 to 14.
    for (int row = 9; row <= 14; ++row) {
        for (int c = 1; c <= glyph; ++c) {
            const bool stem = c >= 5 && c <= 11;
            QCOMPARE(is_black(at(c, row)), stem);
            if (!stem) {
                QVERIFY(is_clear(at(c, row)));
            }
        }
    }
}

void TestResources::mk8_right_columns_are_plain_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("scale");
    QTest::newRow("1x") << "sight_mk8.png" << 1;
    QTest::newRow("2x") << "sight_mk8@2x.png" << 2;
}

void TestResources::mk8_right_columns_are_plain() {
    QFETCH(QString, file);
    QFETCH(int, scale);
    const QImage mk8 = load(file);
    QVERIFY(!mk8.isNull());
    for (int y = 0; y < mk8.height(); ++y) {
        for (int x = 73 * scale; x < mk8.width(); ++x) {
            QVERIFY(is_clear(mk8.pixel(x, y)));
        }
    }
    // The visible part does carry the drawing, up to near its right side.
    bool near_edge = false;
    for (int y = 0; y < mk8.height(); ++y) {
        const QRgb p = mk8.pixel(68 * scale, y);
        near_edge = near_edge || (qAlpha(p) > 128 && qGray(p) < 120);
    }
    QVERIFY(near_edge);
}

void TestResources::renditions_show_the_same_picture_data() {
    QTest::addColumn<QString>("small");
    QTest::addColumn<QString>("large");
    for (const auto& [name, size] : pictures())
        QTest::newRow(qPrintable(name)) << name + ".png" << name + "@2x.png";
    QTest::newRow("icon 16 and 32") << "icon_16.png"
                                    << "icon.png";
    QTest::newRow("icon 24 and 48") << "icon_24.png"
                                    << "icon_48.png";
    QTest::newRow("icon 64 and 128") << "icon@2x.png"
                                     << "icon_128.png";
    QTest::newRow("icon 128 and 256") << "icon_128.png"
                                      << "icon_256.png";
}

// The larger rendition, each 2 x 2 block averaged, is the smaller one up to
// the finer edges, as both show on a light face; and it is drawn anew, not
// the smaller one's pixels doubled.
void TestResources::renditions_show_the_same_picture() {
    QFETCH(QString, small);
    QFETCH(QString, large);
    const QImage a = on_face(load(small), light_face);
    const QImage b = on_face(load(large), light_face);
    QCOMPARE(b.size(), a.size() * 2);
    double difference = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            std::array<int, 3> sum{};
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb p = b.pixel(2 * x + d.x(), 2 * y + d.y());
                sum[0] += qRed(p);
                sum[1] += qGreen(p);
                sum[2] += qBlue(p);
            }
            const QRgb q = a.pixel(x, y);
            difference += std::abs(sum[0] / 4.0 - qRed(q)) + std::abs(sum[1] / 4.0 - qGreen(q)) +
                          std::abs(sum[2] / 4.0 - qBlue(q));
        }
    }
    const double mean = difference / (3.0 * a.width() * a.height());
    QVERIFY2(mean < 12, qPrintable(QString("mean difference %1").arg(mean)));
    QVERIFY(b != a.scaled(b.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void TestResources::committed_files_match_the_generator_data() {
    QTest::addColumn<int>("index");
    const auto& set = image_set();
    QCOMPARE(static_cast<int>(set.size()), 2 * 12 + 5);
    for (std::size_t i = 0; i < set.size(); ++i) {
        QTest::newRow(qPrintable(set[i].file_name)) << static_cast<int>(i);
    }
}

// Compared as decoded pixels and colour tables, so that another zlib or PNG
// encoder, which writes other bytes for the same picture, changes nothing.
void TestResources::committed_files_match_the_generator() {
    QFETCH(int, index);
    const ImageEntry& entry = image_set()[static_cast<std::size_t>(index)];
    const QImage kept = load(entry.file_name);
    QVERIFY2(!kept.isNull(), qPrintable(entry.file_name));
    const QImage drawn = entry.draw(entry.scale);
    QCOMPARE(drawn.format(), QImage::Format_Indexed8);
    // Drawing twice gives the same picture: nothing depends on time or state.
    QVERIFY(entry.draw(entry.scale) == drawn);
    QVERIFY2(kept.convertToFormat(QImage::Format_ARGB32) ==
                 drawn.convertToFormat(QImage::Format_ARGB32),
             "the picture differs: rerun stelovir_images and commit the files");
    QCOMPARE(kept.colorCount(), drawn.colorCount());
}

void TestResources::committed_svg_matches_the_generator() {
    QFile file(QStringLiteral(STELOVIR_IMAGES_DIR "/") + icon_svg_file);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(file.readAll() == icon_svg(),
             "the icon's SVG differs: rerun stelovir_images and commit the files");
}

} // namespace stelovir

QTEST_MAIN(stelovir::TestResources)
#include "test_resources.moc"
