// On a screen of two device pixels to a pixel the sight picture is drawn at
// device pixels, while the kept picture stays 333 x 324.
#include "form_fixture.h"

#include <QPixmap>

using namespace stelovir;
using stelovir::testing::FormFixture;

namespace {

bool dark(QRgb pixel) {
    return qGray(pixel) < 128;
}

// The run of dark pixels across a row, around a column, as a width.
int dark_width(const QImage& image, int row, int around) {
    int width = 0;
    for (int x = around - 3; x <= around + 3; ++x)
        width += dark(image.pixel(x, row)) ? 1 : 0;
    return width;
}

} // namespace

class HighDensityTest : public QObject {
    Q_OBJECT
private slots:
    void lines_are_one_device_pixel_thin();
};

void HighDensityTest::lines_are_one_device_pixel_thin() {
    FormFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    QWidget* view = f.control("bomb_sight");
    QCOMPARE(view->devicePixelRatioF(), 2.0);

    const QImage shown = view->grab().toImage();
    QCOMPARE(shown.size(), QSize(666, 648));
    // Revi's upper arm runs down x = 44 mm; at y = 30 mm nothing else is near.
    const double device_px_per_mm = 2 * 96 / 25.4;
    const int column = static_cast<int>(44 * device_px_per_mm);
    const int row = static_cast<int>(30 * device_px_per_mm);
    QCOMPARE(dark_width(shown, row, column), 1);

    QCOMPARE(f.form->picture().size(), QSize(333, 324));
    QCOMPARE(dark_width(f.form->picture(), static_cast<int>(30 * 96 / 25.4),
                        static_cast<int>(44 * 96 / 25.4)),
             1);
}

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    HighDensityTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_high_density.moc"
