// The bitmap file written without the toolkit's image plugins is, byte for
// byte, the one Qt's own writer gives, for the window's picture and for sizes
// whose rows need padding.
#include "raster/picture_encoding.h"
#include "raster/raster_surface.h"
#include "redraw/sight_draw.h"
#include "support/startup_state.h"

#include <QBuffer>
#include <QtTest>

using namespace stelovir;

namespace {

QByteArray qt_bitmap(QImage image, int dots_per_metre) {
    image.setDotsPerMeterX(dots_per_metre);
    image.setDotsPerMeterY(dots_per_metre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A picture whose every pixel differs, so that a row or channel out of place shows.
QImage pattern(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x + y) * 3 % 256));
    return image;
}

} // namespace

class PictureEncodingTest : public QObject {
    Q_OBJECT
private slots:
    void bitmap_is_qts_data();
    void bitmap_is_qts();
    void window_picture_is_qts();
};

void PictureEncodingTest::bitmap_is_qts_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("dots_per_metre");
    QTest::newRow("one pixel") << 1 << 1 << 3780;
    QTest::newRow("rows padded by 3") << 3 << 2 << 3780;
    QTest::newRow("rows padded by 2") << 2 << 5 << 3780;
    QTest::newRow("rows padded by 1") << 5 << 3 << 3780;
    QTest::newRow("no padding") << 4 << 4 << 11811;
    QTest::newRow("300 dpi picture") << 1041 << 1013 << 11811;
}

void PictureEncodingTest::bitmap_is_qts() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, dots_per_metre);
    const QImage image = pattern(width, height);
    QCOMPARE(bitmap_file(image, dots_per_metre), qt_bitmap(image, dots_per_metre));
    QCOMPARE(encoded_picture(image, "BMP", dots_per_metre), qt_bitmap(image, dots_per_metre));
}

void PictureEncodingTest::window_picture_is_qts() {
    RasterSurface surface;
    SightState s = testing::startup_state();
    Sight_draw(s, testing::startup_controls(), surface, s.sight_scale);
    QCOMPARE(bitmap_file(surface.image(), 3780), qt_bitmap(surface.image(), 3780));
}

QTEST_MAIN(PictureEncodingTest)
#include "test_picture_encoding.moc"
