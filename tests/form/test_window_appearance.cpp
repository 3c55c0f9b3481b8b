// How the window sits on the desktop: the focus shows on every tab stop, the
// window keeps its layout as its smallest size and the platform's colours.
#include "form_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include <map>

using namespace stelovir;
using stelovir::testing::FormFixture;

class WindowAppearanceTest : public QObject {
    Q_OBJECT
private slots:
    void every_tab_stop_shows_the_focus();
    void the_window_keeps_its_layout_size();
    void the_window_keeps_the_platform_face_colour();
};

void WindowAppearanceTest::every_tab_stop_shows_the_focus() {
    FormFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    // The tab order with the start-up's disabled controls left out.
    const QStringList order = {"Text1",    "Text2",    "Text3",    "Check1",    "HScroll1",
                               "Command2", "Check2",   "Command3", "Command4",  "VScroll1",
                               "VScroll2", "VScroll3", "Command5", "Command6",  "Command7",
                               "Command8", "Command9", "Combo1",   "Picture2",  "Picture1",
                               "Picture3", "Picture4", "Picture5", "bomb_sight"};
    // Each as it looks without the keyboard's focus (the sight holds the
    // focus at start-up, but shows it only once the keyboard moves it).
    std::map<QString, QImage> unfocused;
    for (const QString& name : order)
        unfocused[name] = f.control(qPrintable(name))->grab().toImage();
    for (const QString& name : order) {
        QTest::keyClick(f.form->windowHandle(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        if (auto* list = qobject_cast<QComboBox*>(focused->parentWidget()))
            focused = list; // its text part holds the focus
        QCOMPARE(focused->objectName(), name);
        QVERIFY2(focused->grab().toImage() != unfocused[name],
                 qPrintable(name + " looks the same with the focus"));
    }
}

void WindowAppearanceTest::the_window_keeps_its_layout_size() {
    FormFixture f;
    const QSize layout(697, 410); // 10455 x 6150 twips
    QCOMPARE(f.form->size(), layout);
    QCOMPARE(f.form->minimumSize(), layout);
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    f.form->resize(300, 200);
    QCOMPARE(f.form->size(), layout);
    // Nor grows past it: a window manager offers no resizing and no
    // maximising (tested under openbox by window_fixed_size.sh); it can be
    // minimised.
    QCOMPARE(f.form->maximumSize(), layout);
    f.form->resize(900, 600);
    QCOMPARE(f.form->size(), layout);
    QVERIFY(f.form->windowHandle()->flags() & Qt::WindowMinimizeButtonHint);
    // The controls stay where the layout puts them.
    QCOMPARE(f.control("Command3")->geometry(), QRect(600, 128, 81, 25));
}

void WindowAppearanceTest::the_window_keeps_the_platform_face_colour() {
    FormFixture f;
    const QPalette platform = QApplication::palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) {
        QCOMPARE(f.form->palette().color(role), platform.color(role));
        QCOMPARE(f.control("Command2")->palette().color(role), platform.color(role));
    }
    // The images have a clear ground, which shows the face colour; the sight
    // picture keeps its own ground, the one its saved bitmap has.
    for (const char* name : {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5"}) {
        const QImage image = f.control<QLabel>(name)->pixmap().toImage();
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }
    QCOMPARE(f.form->picture().pixel(300, 300), qRgb(236, 233, 216));
}

QTEST_MAIN(WindowAppearanceTest)
#include "test_window_appearance.moc"
