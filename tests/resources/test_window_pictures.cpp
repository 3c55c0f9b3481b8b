// The window shows its pictures at the screen's device pixel ratio: at 1x
// the 1x files pixel for pixel, at 2x the 2x renditions, never a picture
// scaled up. Run once at each ratio (QT_SCALE_FACTOR).
#include "form/form1.h"
#include "form/window_pictures.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <optional>

using namespace stelovir;

namespace {

QImage rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// Where `part` lies in `whole` pixel for pixel, if anywhere.
std::optional<QPoint> find(const QImage& whole, const QImage& part) {
    for (int y = 0; y + part.height() <= whole.height(); ++y)
        for (int x = 0; x + part.width() <= whole.width(); ++x)
            if (whole.copy(x, y, part.width(), part.height()) == part)
                return QPoint(x, y);
    return std::nullopt;
}

} // namespace

class WindowPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void pictures_data();
    void pictures();
    void button_glyphs_data();
    void button_glyphs();
    void icon_sizes();
    void icon_renditions_data();
    void icon_renditions();

private:
    // The file of a picture for this ratio.
    QString file(const QString& name) const {
        return ":/images/" + name + (ratio_ == 2 ? "@2x.png" : ".png");
    }

    Form1* form_ = nullptr;
    int ratio_ = 1;
};

void WindowPicturesTest::initTestCase() {
    form_ = new Form1([](const QString&, const QString&, MessageIcon) {});
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    const qreal ratio = form_->devicePixelRatioF();
    QVERIFY2(ratio == 1 || ratio == 2, qPrintable(QString::number(ratio)));
    ratio_ = static_cast<int>(ratio);
}

void WindowPicturesTest::cleanupTestCase() {
    delete form_;
}

void WindowPicturesTest::pictures_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("shown_width");
    QTest::newRow("banner") << "Picture5"
                            << "banner" << 1 << 320;
    QTest::newRow("Revi") << "Picture1"
                          << "sight_revi" << 0 << 87;
    QTest::newRow("MK3") << "Picture2"
                         << "sight_mk3" << 0 << 87;
    QTest::newRow("MK8") << "Picture3"
                         << "sight_mk8" << 0 << 73;
    QTest::newRow("Type 89") << "Picture4"
                             << "sight_type89" << 0 << 87;
}

void WindowPicturesTest::pictures() {
    QFETCH(QString, control);
    QFETCH(QString, picture);
    QFETCH(int, border);
    QFETCH(int, shown_width);
    auto* label = form_->findChild<QLabel*>(control);
    QVERIFY(label);
    const QImage shown = rgb(label->grab().toImage());
    QCOMPARE(shown.devicePixelRatio(), qreal(ratio_));
    const QImage expected = rgb(QImage(file(picture)));
    QVERIFY(!expected.isNull());
    const QImage part = expected.copy(0, 0, shown_width * ratio_, expected.height());
    QCOMPARE(shown.copy(border * ratio_, border * ratio_, part.width(), part.height()), part);
}

void WindowPicturesTest::button_glyphs_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("glyph");
    QTest::newRow("up") << "Command5"
                        << "arrow_up";
    QTest::newRow("down") << "Command8"
                          << "arrow_down";
    QTest::newRow("left") << "Command7"
                          << "arrow_left";
    QTest::newRow("right") << "Command6"
                           << "arrow_right";
    QTest::newRow("centre") << "Command9"
                            << "centre";
    QTest::newRow("save") << "Command4"
                          << "camera";
}

// The glyph is on the button face whole, at the button's device pixels.
void WindowPicturesTest::button_glyphs() {
    QFETCH(QString, control);
    QFETCH(QString, glyph);
    auto* button = form_->findChild<QPushButton*>(control);
    QVERIFY(button);
    const QImage face = rgb(button->grab().toImage());
    const QImage expected = rgb(QImage(file(glyph)));
    QVERIFY(!expected.isNull());
    QVERIFY2(find(face, expected), qPrintable(glyph + " is not shown pixel for pixel"));
}

void WindowPicturesTest::icon_sizes() {
    QList<QSize> expected;
    for (const int pixels : {16, 24, 32, 48, 64, 128, 256})
        expected << QSize(pixels, pixels);
    QCOMPARE(window_icon().availableSizes(), expected);
}

void WindowPicturesTest::icon_renditions_data() {
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("from");
    QTest::newRow("a size it has") << 48 << 48 << 48;
    QTest::newRow("between sizes: the larger, scaled down") << 40 << 40 << 48;
    QTest::newRow("larger than any: the largest as it is") << 300 << 256 << 256;
    QTest::newRow("smaller than any: the smallest, scaled down") << 8 << 8 << 16;
}

// Any size is drawn from the nearest rendition at least as large, never
// from a smaller one scaled up.
void WindowPicturesTest::icon_renditions() {
    QFETCH(int, asked);
    QFETCH(int, given);
    QFETCH(int, from);
    const QIcon icon = window_icon();
    const QImage drawn = icon.pixmap(QSize(asked, asked), 1.0).toImage();
    QCOMPARE(drawn.size(), QSize(given, given));
    const QString file = from == 32 ? "icon.png" : QString("icon_%1.png").arg(from);
    const QImage rendition = QImage(":/images/" + (from == 64 ? QString("icon@2x.png") : file));
    QVERIFY(!rendition.isNull());
    // Scaled down the way pixmaps are.
    const QImage expected = QPixmap::fromImage(rendition)
                                .scaled(given, given, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                .toImage();
    QCOMPARE(drawn, expected);
}

QTEST_MAIN(WindowPicturesTest)
#include "test_window_pictures.moc"
