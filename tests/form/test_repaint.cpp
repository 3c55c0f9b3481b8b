// A step of a value repaints the controls it changes and nothing beside
// them, and the window looks exactly as a repaint of the whole would paint it.
#include "form_fixture.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QScrollBar>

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

// The window painted whole.
QImage painted_afresh(QWidget& window) {
    window.repaint();
    return window_pixels(window);
}

} // namespace

class RepaintTest : public QObject {
    Q_OBJECT
private slots:
    void a_step_repaints_what_changed();
    void partial_repaints_match_a_whole_repaint();
    void pressed_arrows_match_a_whole_repaint_data();
    void pressed_arrows_match_a_whole_repaint();
};

// One arrow step of the dive angle: the picture, the bar and the text box are
// repainted, and nothing beside them is painted again.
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
    QCOMPARE(log.painted[QStringLiteral("bomb_sight")], QRegion(f.control("bomb_sight")->rect()));
    QVERIFY(!log.painted[QStringLiteral("VScroll2")].isEmpty());
    QVERIFY(!log.painted[QStringLiteral("Text2")].isEmpty());
    for (const char* untouched : {"Label5", "Frame2", "Frame4", "Text1", "VScroll1", "Combo1"})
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

    // A new face colour: a step after it paints the frames in it.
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
// another place) repaint exactly as a whole repaint paints them. The dive
// angle's bar is short: its thumb never shows.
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
    // step before, the thumb elsewhere.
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
