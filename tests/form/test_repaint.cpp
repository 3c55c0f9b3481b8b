// A step of a value repaints what changed and nothing else, and the window
// looks exactly as a repaint of the whole would paint it.
#include "form/changed_region.h"
#include "form_fixture.h"

#include <QBackingStore>
#include <QPaintEvent>

#include <map>

using namespace stelovir;
using stelovir::testing::FormFixture;

namespace {

// What each widget of a window was painted, by objectName ("" for the window).
class PaintLog final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted[watched->objectName()] += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    std::map<QString, QRegion> painted;
};

// The window as its backing store holds it.
QImage window_pixels(QWidget& window) {
    const auto* image = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
    return image ? image->copy() : QImage();
}

QImage filled(QRgb colour) {
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class RepaintTest : public QObject {
    Q_OBJECT
private slots:
    void changed_region_data();
    void changed_region();
    void a_step_repaints_what_changed();
    void partial_repaints_match_a_whole_repaint();
};

void RepaintTest::changed_region_data() {
    QTest::addColumn<QList<QPoint>>("changed");
    QTest::addColumn<QList<QRect>>("expected");
    QTest::newRow("nothing") << QList<QPoint>{} << QList<QRect>{};
    QTest::newRow("one pixel") << QList<QPoint>{{7, 3}} << QList<QRect>{{7, 3, 1, 1}};
    QTest::newRow("the corners of a row")
        << QList<QPoint>{{0, 9}, {19, 9}} << QList<QRect>{{0, 9, 20, 1}};
    QTest::newRow("a run of rows, as wide as its widest row")
        << QList<QPoint>{{5, 2}, {9, 3}, {2, 4}} << QList<QRect>{{2, 2, 8, 3}};
    QTest::newRow("two runs apart")
        << QList<QPoint>{{1, 0}, {3, 1}, {12, 6}} << QList<QRect>{{1, 0, 3, 2}, {12, 6, 1, 1}};
}

void RepaintTest::changed_region() {
    QFETCH(QList<QPoint>, changed);
    QFETCH(QList<QRect>, expected);
    QImage picture = filled(qRgb(236, 233, 216));
    QImage shown = picture.copy();
    for (const QPoint& p : changed)
        picture.setPixel(p, qRgb(0, 0, 0));
    const QRegion region = take_changed_region(picture, shown);
    QRegion expected_region;
    for (const QRect& r : expected)
        expected_region += r;
    QCOMPARE(region, expected_region);
    QCOMPARE(shown, picture);
}

// One arrow step of the dive angle: the picture is repainted where it changed
// (the aim mark, a caption line) and no more, the bar and the text box are
// repainted, and nothing beneath or beside them is painted again.
void RepaintTest::a_step_repaints_what_changed() {
    FormFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    QCoreApplication::processEvents();
    const QImage before = f.form->picture().copy();

    PaintLog log;
    for (QWidget* widget : f.form->findChildren<QWidget*>())
        widget->installEventFilter(&log);
    f.form->installEventFilter(&log);
    f.arrow("VScroll2", true);
    QCoreApplication::processEvents();

    const QImage& after = f.form->picture();
    QVERIFY(after != before);
    const QRegion picture = log.painted[QStringLiteral("bomb_sight")];
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y))
                QVERIFY2(picture.contains(QPoint(x, y)),
                         qPrintable(QString("%1,%2").arg(x).arg(y)));
    int area = 0;
    for (const QRect& r : picture)
        area += r.width() * r.height();
    QVERIFY2(area < after.width() * after.height() / 4, qPrintable(QString::number(area)));
    QVERIFY(!log.painted[QStringLiteral("VScroll2")].isEmpty());
    QVERIFY(!log.painted[QStringLiteral("Text2")].isEmpty());
    for (const char* untouched :
         {"", "Label5", "Frame2", "Command4", "Command5", "Text1", "VScroll1"})
        QVERIFY2(log.painted[QString::fromLatin1(untouched)].isEmpty(), untouched);
}

void RepaintTest::partial_repaints_match_a_whole_repaint() {
    FormFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    QCoreApplication::processEvents();
    for (int i = 0; i < 3; ++i) {
        f.arrow("VScroll2", true);
        QCoreApplication::processEvents();
    }
    f.paste("Text1", "1500");
    f.arrow("VScroll3", false);
    f.click("Check2");
    QCoreApplication::processEvents();
    QImage stepped = window_pixels(*f.form);
    QVERIFY(!stepped.isNull());
    f.form->repaint();
    QCOMPARE(stepped, window_pixels(*f.form));

    // A new face colour: the frames that keep their picture paint it anew.
    const QPoint inside_frame = f.control("Frame1")->geometry().center();
    const QRgb old_face = stepped.pixel(inside_frame);
    QPalette palette = f.form->palette();
    palette.setColor(QPalette::Window, QColor(200, 210, 220));
    f.form->setPalette(palette);
    QCoreApplication::processEvents();
    f.arrow("VScroll2", false);
    QCoreApplication::processEvents();
    stepped = window_pixels(*f.form);
    QVERIFY(stepped.pixel(inside_frame) != old_face);
    f.form->repaint();
    QCOMPARE(stepped, window_pixels(*f.form));
}

QTEST_MAIN(RepaintTest)
#include "test_repaint.moc"
