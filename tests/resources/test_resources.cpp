// The window's embedded pictures: sizes, palette format, plain ground, the
// arrow glyphs, and that the committed files are what the generator draws.
#include "resources/generator/art_colours.h"
#include "resources/generator/image_set.h"
#include "resources/generator/palette_image.h"

#include <QFile>
#include <QImage>
#include <QtTest>

#include <cstdlib>

namespace stelovir {

namespace {

QString resource_path(const QString& file) {
    return QStringLiteral(":/images/") + file;
}

QImage load(const QString& file) {
    return QImage(resource_path(file));
}

constexpr int glyph = 15;
constexpr int last = glyph - 1;

// Black, as the glyphs draw their solid parts.
bool is_black(QRgb c) {
    return qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) == 0;
}

} // namespace

class TestResources : public QObject {
    Q_OBJECT

private slots:
    void picture_format_data();
    void picture_format();
    void corners_are_background_data();
    void corners_are_background();
    void icon_ground_is_light_beige_lightening_down();
    void arrows_are_turns_of_the_up_arrow_data();
    void arrows_are_turns_of_the_up_arrow();
    void up_arrow_rows();
    void mk8_right_columns_are_plain();
    void committed_files_match_the_generator_data();
    void committed_files_match_the_generator();
};

void TestResources::picture_format_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::newRow("icon") << "icon.png" << QSize(32, 32);
    QTest::newRow("banner") << "banner.png" << QSize(320, 60);
    QTest::newRow("revi") << "sight_revi.png" << QSize(87, 60);
    QTest::newRow("mk3") << "sight_mk3.png" << QSize(87, 60);
    QTest::newRow("mk8") << "sight_mk8.png" << QSize(87, 60);
    QTest::newRow("type89") << "sight_type89.png" << QSize(87, 60);
    QTest::newRow("up") << "arrow_up.png" << QSize(15, 15);
    QTest::newRow("down") << "arrow_down.png" << QSize(15, 15);
    QTest::newRow("left") << "arrow_left.png" << QSize(15, 15);
    QTest::newRow("right") << "arrow_right.png" << QSize(15, 15);
    QTest::newRow("centre") << "centre.png" << QSize(15, 15);
    QTest::newRow("camera") << "camera.png" << QSize(32, 32);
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
    QVERIFY(!image.hasAlphaChannel());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            QCOMPARE(qAlpha(image.pixel(x, y)), 255);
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

void TestResources::corners_are_background_data() {
    QTest::addColumn<QString>("file");
    for (const ImageEntry& entry : image_set()) {
        if (entry.file_name != QLatin1String("icon.png")) {
            QTest::newRow(qPrintable(entry.file_name)) << entry.file_name;
        }
    }
}

void TestResources::corners_are_background() {
    QFETCH(QString, file);
    const QImage image = load(file);
    QVERIFY(!image.isNull());
    const int r = image.width() - 1;
    const int b = image.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)}) {
        QCOMPARE(image.pixel(corner), qRgb(236, 233, 216));
    }
}

void TestResources::icon_ground_is_light_beige_lightening_down() {
    const QImage icon = load(QStringLiteral("icon.png"));
    QVERIFY(!icon.isNull());
    const auto light_beige = [](QRgb c) {
        return qRed(c) >= 200 && qRed(c) >= qGreen(c) && qGreen(c) > qBlue(c);
    };
    const QRgb top_left = icon.pixel(0, 0);
    const QRgb bottom_left = icon.pixel(0, 31);
    const QRgb top_right = icon.pixel(31, 0);
    const QRgb bottom_right = icon.pixel(31, 31);
    for (const QRgb c : {top_left, bottom_left, top_right, bottom_right}) {
        QVERIFY(light_beige(c));
    }
    QVERIFY(qGray(bottom_left) > qGray(top_left));
    QVERIFY(qGray(bottom_right) > qGray(top_right));
    // The silhouette is dark.
    int dark = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            dark += qGray(icon.pixel(x, y)) < 80 ? 1 : 0;
        }
    }
    QVERIFY(dark > 100);
}

void TestResources::arrows_are_turns_of_the_up_arrow_data() {
    // turn: 0 half turn, 1 quarter turn left, 2 quarter turn right.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("turn");
    QTest::newRow("down 180") << "arrow_down.png" << 0;
    QTest::newRow("left quarter") << "arrow_left.png" << 1;
    QTest::newRow("right quarter") << "arrow_right.png" << 2;
}

void TestResources::arrows_are_turns_of_the_up_arrow() {
    QFETCH(QString, file);
    QFETCH(int, turn);
    const QImage up = load(QStringLiteral("arrow_up.png"));
    const QImage turned = load(file);
    QVERIFY(!up.isNull() && !turned.isNull());
    for (int y = 0; y < glyph; ++y) {
        for (int x = 0; x < glyph; ++x) {
            const QPoint to = turn == 0   ? QPoint(last - x, last - y)
                              : turn == 1 ? QPoint(y, last - x)
                                          : QPoint(last - y, x);
            QCOMPARE(turned.pixel(to), up.pixel(x, y));
        }
    }
    // The tip points the named way: the apex pixel sits on that side.
    const QPoint tip = turn == 0 ? QPoint(7, 13) : turn == 1 ? QPoint(1, 7) : QPoint(13, 7);
    QVERIFY(is_black(turned.pixel(tip)));
}

void TestResources::up_arrow_rows() {
    const QImage up = load(QStringLiteral("arrow_up.png"));
    QVERIFY(!up.isNull());
    const QRgb ground = image_background;
    // Rows and columns counted from 1 below, as a person reads the glyph.
    const auto at = [&](int column, int row) { return up.pixel(column - 1, row - 1); };
    for (int c = 1; c <= glyph; ++c) {
        QCOMPARE(at(c, 1), ground);
        QCOMPARE(at(c, 15), ground);
    }
    // Row 2: the apex is the one black pixel, in the middle.
    for (int c = 1; c <= glyph; ++c) {
        QCOMPARE(is_black(at(c, 2)), c == 8);
    }
    // Rows 2 to 8 widen by one black pixel a side per row, grey on the slant
    // just outside, up to the full width in row 8.
    for (int row = 2; row <= 8; ++row) {
        const int half = row - 2;
        for (int c = 1; c <= glyph; ++c) {
            const int off = std::abs(c - 8);
            const QRgb p = at(c, row);
            if (off <= half) {
                QVERIFY2(is_black(p), qPrintable(QStringLiteral("row %1 col %2").arg(row).arg(c)));
            } else if (off == half + 1) {
                QVERIFY(p != ground && !is_black(p) && qRed(p) == qGreen(p) &&
                        qGreen(p) == qBlue(p));
            } else {
                QCOMPARE(p, ground);
            }
        }
    }
    for (int c = 1; c <= glyph; ++c) {
        QVERIFY(at(c, 8) != ground);
    }
    // Stem: the middle seven columns, rows 9 to 14.
    for (int row = 9; row <= 14; ++row) {
        for (int c = 1; c <= glyph; ++c) {
            const bool stem = c >= 5 && c <= 11;
            QCOMPARE(is_black(at(c, row)), stem);
            if (!stem) {
                QCOMPARE(at(c, row), ground);
            }
        }
    }
}

void TestResources::mk8_right_columns_are_plain() {
    const QImage mk8 = load(QStringLiteral("sight_mk8.png"));
    QVERIFY(!mk8.isNull());
    for (int y = 0; y < mk8.height(); ++y) {
        for (int x = 73; x < mk8.width(); ++x) {
            QCOMPARE(mk8.pixel(x, y), image_background);
        }
    }
    // The visible part does carry the drawing, up to near its right side.
    bool near_edge = false;
    for (int y = 0; y < mk8.height(); ++y) {
        near_edge = near_edge || qGray(mk8.pixel(68, y)) < 120;
    }
    QVERIFY(near_edge);
}

void TestResources::committed_files_match_the_generator_data() {
    QTest::addColumn<int>("index");
    const auto& set = image_set();
    QCOMPARE(static_cast<int>(set.size()), 12);
    for (std::size_t i = 0; i < set.size(); ++i) {
        QTest::newRow(qPrintable(set[i].file_name)) << static_cast<int>(i);
    }
}

void TestResources::committed_files_match_the_generator() {
    QFETCH(int, index);
    const ImageEntry& entry = image_set()[static_cast<std::size_t>(index)];
    QFile file(resource_path(entry.file_name));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray committed = file.readAll();
    const QImage drawn = entry.draw();
    const QByteArray generated = encode_png(drawn);
    // Drawing twice gives the same bytes: nothing depends on time or state.
    QCOMPARE(encode_png(entry.draw()), generated);
    if (committed != generated) {
        // Tell a change of the picture from a change of the PNG encoder.
        const QImage kept = QImage::fromData(committed);
        QVERIFY2(kept.convertToFormat(QImage::Format_RGB32) ==
                     drawn.convertToFormat(QImage::Format_RGB32),
                 "the picture differs: rerun stelovir_images and commit the files");
        QFAIL("same picture, different bytes: rerun stelovir_images and commit the files");
    }
}

} // namespace stelovir

QTEST_MAIN(stelovir::TestResources)
#include "test_resources.moc"
