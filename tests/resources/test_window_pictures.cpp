// The window shows its pictures at the screen's device pixel ratio: at 1x
// the 1x files pixel for pixel, at 2x the 2x renditions, never a picture
// scaled up; their clear ground shows the face colour beneath, and a sight
// picture in front hides those behind it. Run once at each ratio
// (QT_SCALE_FACTOR).
#include "form/form1.h"
#include "form/window_pictures.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace stelovir;

namespace {

QImage rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class WindowPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void pictures_data();
    void pictures();
    void button_glyphs_data();
    void button_glyphs();
    void glyph_inks_data();
    void glyph_inks();
    void icon_sizes();
    void icon_renditions_data();
    void icon_renditions();

private:
    // The one window the tests look at, shown as it opens on first use.
    Form1* form() {
        if (!form_) {
            form_ = std::make_unique<Form1>([](const QString&, const QString&, MessageIcon) {});
            form_->show();
            if (!QTest::qWaitForWindowExposed(form_.get()))
                qFatal("the window did not show");
            const qreal ratio = form_->devicePixelRatioF();
            if (ratio != 1 && ratio != 2)
                qFatal("a device pixel ratio of %g", ratio);
            ratio_ = static_cast<int>(ratio);
        }
        return form_.get();
    }

    // The file of a picture for this ratio.
    QString file(const QString& name) {
        form();
        return ":/images/" + name + (ratio_ == 2 ? "@2x.png" : ".png");
    }

    std::unique_ptr<Form1> form_;
    int ratio_ = 1;
};

void WindowPicturesTest::pictures_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("border");
    QTest::addColumn<int>("shown_width");
    QTest::addColumn<QString>("reticle"); // picked first, if any
    // The Revi picture as the window opens, all four lying on one another.
    QTest::newRow("banner") << "Picture5"
                            << "banner" << 1 << 320 << "";
    QTest::newRow("Revi") << "Picture1"
                          << "sight_revi" << 0 << 87 << "";
    QTest::newRow("MK3") << "Picture2"
                         << "sight_mk3" << 0 << 87 << "MK3";
    QTest::newRow("MK8") << "Picture3"
                         << "sight_mk8" << 0 << 73 << "MK8";
    QTest::newRow("Type 89") << "Picture4"
                             << "sight_type89" << 0 << 87 << "Тип 89";
}

// What the window shows where the picture lies is the picture on the face
// colour of what lies beneath it, and nothing of the pictures behind.
void WindowPicturesTest::pictures() {
    QFETCH(QString, control);
    QFETCH(QString, picture);
    QFETCH(int, border);
    QFETCH(int, shown_width);
    QFETCH(QString, reticle);
    auto* label = form()->findChild<QLabel*>(control);
    QVERIFY(label);
    if (!reticle.isEmpty()) {
        auto* combo = form()->findChild<QComboBox*>("Combo1");
        combo->setCurrentIndex(combo->findText(reticle));
        emit combo->activated(combo->currentIndex());
        QVERIFY(label->isVisible());
    }
    QWidget* beneath = label->parentWidget();
    const QRect place = label->geometry();
    const QImage shown = rgb(beneath->grab(place).toImage());
    QCOMPARE(shown.devicePixelRatio(), qreal(ratio_));
    // What lies beneath with no picture there at all.
    std::vector<std::pair<QWidget*, bool>> pictures;
    for (const char* name : {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5"}) {
        QWidget* other = form()->findChild<QWidget*>(name);
        pictures.emplace_back(other, other->isVisible());
        other->hide();
    }
    QImage bare = rgb(beneath->grab(place).toImage());
    for (const auto& [other, visible] : pictures)
        other->setVisible(visible);
    QImage file_picture(file(picture));
    QVERIFY(!file_picture.isNull());
    file_picture.setDevicePixelRatio(1);
    const QImage part = file_picture.copy(0, 0, shown_width * ratio_, file_picture.height());
    bare.setDevicePixelRatio(1);
    QPainter(&bare).drawImage(border * ratio_, border * ratio_, part);
    bare.setDevicePixelRatio(ratio_);
    const QRect drawn(border * ratio_, border * ratio_, part.width(), part.height());
    QCOMPARE(shown.copy(drawn), bare.copy(drawn));
    // The picture's ground is clear: the face beneath shows in its corner.
    QCOMPARE(qAlpha(file_picture.pixel(file_picture.width() - 1, 0)), 0);
}

void WindowPicturesTest::button_glyphs_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("glyph");
    QTest::addColumn<bool>("one_colour"); // drawn in the button's text colour
    QTest::addColumn<bool>("dark");       // on the dark colours, else the platform's
    const struct {
        const char* name;
        const char* control;
        const char* glyph;
        bool one_colour;
    } glyphs[] = {
        {"up", "Command5", "arrow_up", true},
        {"down", "Command8", "arrow_down", true},
        {"left", "Command7", "arrow_left", true},
        {"right", "Command6", "arrow_right", true},
        {"centre", "Command9", "centre", true},
        // Black with grey parts, in a pale rim: its shape shows on either face.
        {"save", "Command4", "camera", false},
    };
    for (const bool dark : {false, true})
        for (const auto& row : glyphs)
            QTest::addRow("%s, %s", row.name, dark ? "dark" : "light")
                << row.control << row.glyph << row.one_colour << dark;
}

namespace {

// The colours of a dark desktop.
QPalette dark_colours() {
    QPalette dark(QColor(49, 54, 59));
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        dark.setColor(group, QPalette::ButtonText, QColor(239, 240, 241));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(161, 169, 177));
    return dark;
}

double luminance(QRgb c) {
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

// How far two colours stand apart for the eye: 1 for the same, 21 for black
// on white; 3 is the least that marks out a control's parts.
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The picture's coverage in one colour.
QImage in_ink(const QImage& picture, const QColor& ink) {
    QImage inked(picture.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            inked.setPixel(x, y,
                           qPremultiply(qRgba(ink.red(), ink.green(), ink.blue(),
                                              qAlpha(picture.pixel(x, y)))));
    return inked;
}

} // namespace

// The glyph is on the button face whole, at the button's device pixels, its
// clear ground showing the face as the button draws it without a glyph; a
// one-colour glyph is in the button's text colour. On the platform's colours
// and on dark ones, the glyph stands out from the face: its solid pixels
// contrast with the face beneath, all of a one-colour glyph's.
void WindowPicturesTest::button_glyphs() {
    QFETCH(QString, control);
    QFETCH(QString, glyph);
    QFETCH(bool, one_colour);
    QFETCH(bool, dark);
    auto* button = form()->findChild<QPushButton*>(control);
    QVERIFY(button);
    const QPalette colours = form()->palette();
    const auto restore = qScopeGuard([&] { form()->setPalette(colours); });
    if (dark)
        form()->setPalette(dark_colours());
    QImage glyph_picture(file(glyph));
    QVERIFY(!glyph_picture.isNull());
    glyph_picture.setDevicePixelRatio(1);
    QCOMPARE(qAlpha(glyph_picture.pixel(0, 0)), 0);
    const QImage drawn =
        one_colour ? in_ink(glyph_picture, button->palette().buttonText().color()) : glyph_picture;
    const QIcon icon = button->icon();
    button->setIcon(QIcon());
    QImage bare = rgb(button->grab().toImage());
    button->setIcon(icon);
    const QImage face = rgb(button->grab().toImage());
    bare.setDevicePixelRatio(1);
    std::optional<QPoint> at;
    for (int y = 0; !at && y + drawn.height() <= face.height(); ++y) {
        for (int x = 0; !at && x + drawn.width() <= face.width(); ++x) {
            QImage composed = bare.copy(x, y, drawn.width(), drawn.height());
            QPainter(&composed).drawImage(0, 0, drawn);
            if (composed == face.copy(x, y, composed.width(), composed.height()))
                at = QPoint(x, y);
        }
    }
    QVERIFY2(at, qPrintable(glyph + " is not shown pixel for pixel"));
    // The glyph's shape, its pixels at least half covered, shows where
    // along its whole outline the glyph contrasts with the face beneath, at
    // the outline or within two window pixels of it.
    const int reach = 2 * ratio_;
    const auto covered = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < drawn.width() && y < drawn.height() &&
               qAlpha(glyph_picture.pixel(x, y)) >= 128;
    };
    const auto contrasts = [&](int x, int y) {
        const QPoint p = *at + QPoint(x, y);
        return covered(x, y) && contrast(face.pixel(p), bare.pixel(p)) >= 3;
    };
    int outline = 0, showing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (!covered(x, y) ||
                (covered(x - 1, y) && covered(x + 1, y) && covered(x, y - 1) && covered(x, y + 1)))
                continue;
            ++outline;
            bool shows = false;
            for (int dy = -reach; dy <= reach && !shows; ++dy)
                for (int dx = -reach; dx <= reach && !shows; ++dx)
                    shows = contrasts(x + dx, y + dy);
            showing += shows ? 1 : 0;
        }
    }
    QVERIFY(outline > 0);
    QVERIFY2(showing == outline, qPrintable(QString("%1 of %2 pixels of the outline of %3 do not "
                                                    "stand out from the face")
                                                .arg(outline - showing)
                                                .arg(outline)
                                                .arg(glyph)));
}

void WindowPicturesTest::glyph_inks_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("painted"); // else asked for as a pixmap
    QTest::addColumn<QColor>("ink");
    const QColor text(239, 240, 241), disabled(161, 169, 177);
    for (const bool painted : {false, true}) {
        const char* how = painted ? "painted" : "pixmap";
        QTest::addRow("normal, %s", how) << int(QIcon::Normal) << painted << text;
        QTest::addRow("focused, %s", how) << int(QIcon::Active) << painted << text;
        QTest::addRow("disabled, %s", how) << int(QIcon::Disabled) << painted << disabled;
    }
}

// A one-colour glyph is its file's coverage in the palette's button text
// colour, a disabled button's in the disabled one, however it is drawn.
void WindowPicturesTest::glyph_inks() {
    QFETCH(int, mode);
    QFETCH(bool, painted);
    QFETCH(QColor, ink);
    QImage coverage(":/images/arrow_left.png");
    QVERIFY(!coverage.isNull());
    const QIcon glyph = window_glyph(":/images/arrow_left.png", dark_colours());
    QImage drawn;
    if (painted) {
        drawn = QImage(coverage.size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        glyph.paint(&painter, drawn.rect(), Qt::AlignCenter, QIcon::Mode(mode));
    } else {
        drawn = glyph.pixmap(coverage.size(), 1.0, QIcon::Mode(mode)).toImage();
    }
    QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied), in_ink(coverage, ink));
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
