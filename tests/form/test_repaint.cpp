// A step of a value repaints what changed and nothing else, and the window
// looks exactly as a repaint of the whole would paint it.
#include "form/changed_region.h"
#include "form/kept_group_box.h"
#include "form/kept_scroll_bar.h"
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

// The window painted whole by its style, none of it from a kept picture.
QImage painted_afresh(QWidget& window) {
    for (KeptScrollBar* bar : window.findChildren<KeptScrollBar*>())
        bar->kept().forget();
    for (KeptGroupBox* frame : window.findChildren<KeptGroupBox*>())
        frame->forget_picture();
    window.repaint();
    return window_pixels(window);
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
    void pressed_arrows_match_a_whole_repaint_data();
    void pressed_arrows_match_a_whole_repaint();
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
    QCOMPARE(stepped, painted_afresh(*f.form));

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
    QCOMPARE(stepped, painted_afresh(*f.form));
}

// Presses on the arrows of the bars through the window, as the window system
// delivers them: the bars' looks (an arrow pressed or hovered, the thumb in
// another place) come back from their kept pictures exactly as a whole
// repaint paints them. The dive angle's bar is short: its thumb never shows.
void RepaintTest::pressed_arrows_match_a_whole_repaint_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("end_value");
    QTest::newRow("dive angle") << QByteArray("VScroll2") << 60;
    QTest::newRow("scale") << QByteArray("HScroll1") << 20;
}

void RepaintTest::pressed_arrows_match_a_whole_repaint() {
    QFETCH(QByteArray, name);
    QFETCH(int, end_value);
    FormFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    QWindow* window = f.form->windowHandle();
    auto* bar = f.control<QScrollBar>(name.constData());
    const bool vertical = bar->orientation() == Qt::Vertical;
    // The arrow that raises the value and the one that lowers it.
    const QPoint raise =
        bar->mapTo(f.form.get(), vertical ? QPoint(bar->width() / 2, 2)
                                          : QPoint(bar->width() - 3, bar->height() / 2));
    const QPoint lower =
        bar->mapTo(f.form.get(), vertical ? QPoint(bar->width() / 2, bar->height() - 3)
                                          : QPoint(2, bar->height() / 2));
    // Two steps up, two down: each second step presses the arrow of the
    // step before, and the bar may paint that look from its kept picture,
    // the thumb elsewhere.
    for (int i = 0; i < 12; ++i) {
        const QPoint arrow = i % 4 < 2 ? raise : lower;
        const bool check = i % 2 == 1;
        QTest::mousePress(window, Qt::LeftButton, {}, arrow);
        QCoreApplication::processEvents();
        if (check)
            QCOMPARE(window_pixels(*f.form), painted_afresh(*f.form));
        QTest::mouseRelease(window, Qt::LeftButton, {}, arrow);
        QCoreApplication::processEvents();
        if (check)
            QCOMPARE(window_pixels(*f.form), painted_afresh(*f.form));
    }
    QCOMPARE(bar->value(), end_value);
}

QTEST_MAIN(RepaintTest)
#include "test_repaint.moc"
