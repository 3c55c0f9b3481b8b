// The caption of the error band's check box, two lines that lie over the
// frame of the further settings, keeps clear of the frame's top border: no
// row of its letters touches the border's last row. Run at each pixel ratio
// (QT_SCALE_FACTOR 1, 1.5 and 2).
#include "form_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QtMath>

using namespace stelovir;
using stelovir::testing::FormFixture;

class BandCaptionTest : public QObject {
    Q_OBJECT
private slots:
    void caption_is_clear_of_the_frame_border();
};

void BandCaptionTest::caption_is_clear_of_the_frame_border() {
    FormFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    auto* box = f.control<QCheckBox>("Check1");
    auto* caption = box->findChild<QLabel*>();
    QVERIFY(caption);
    const qreal ratio = f.form->devicePixelRatioF();
    const auto device = [ratio](int logical) { return qRound(logical * ratio); };

    // The window with and without the check box: what differs is its drawing.
    box->hide();
    const QImage bare = f.form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    box->show();
    const QImage shown = f.form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), bare.size());

    const QRect text(caption->mapTo(f.form.get(), QPoint(0, 0)), caption->size());
    const QRect place = box->geometry();
    // The border, seen where the frame's title does not reach: the rows near
    // the box's top darker than the frame's inside just above the box's bottom.
    const int first_column = device(text.right() - text.width() / 4);
    const int last_column = device(text.right()) - 1;
    const int inside_row = device(place.bottom() + 1) - 2;
    int border_bottom = -1;
    for (int y = device(place.top() - 10); y < device(place.top() + 10); ++y) {
        bool darker = true;
        for (int x = first_column; x <= last_column && darker; ++x)
            darker = qGray(bare.pixel(x, y)) + 8 < qGray(bare.pixel(x, inside_row));
        if (darker)
            border_bottom = y;
    }
    QVERIFY2(border_bottom >= 0, "no border found above the check box");

    // The caption's first row of ink, over the caption's whole width.
    int ink_top = -1;
    for (int y = device(place.top() - 10); y < device(place.bottom() + 10) && ink_top < 0; ++y)
        for (int x = device(text.left()); x < device(text.right() + 1) && ink_top < 0; ++x)
            if (shown.pixel(x, y) != bare.pixel(x, y))
                ink_top = y;
    QVERIFY2(ink_top >= 0, "the caption shows no ink");
    // At least a pixel of the window's clear between them, in whole rows.
    QVERIFY2(ink_top - border_bottom - 1 >= qCeil(ratio),
             qPrintable(QString("the caption's ink begins at row %1, the border ends at row %2")
                            .arg(ink_top)
                            .arg(border_bottom)));
    // Both lines are whole: the last line's ink ends inside the box.
    int ink_bottom = -1;
    for (int y = device(place.bottom() + 10); y >= ink_top && ink_bottom < 0; --y)
        for (int x = device(text.left()); x < device(text.right() + 1) && ink_bottom < 0; ++x)
            if (shown.pixel(x, y) != bare.pixel(x, y))
                ink_bottom = y;
    QVERIFY(ink_bottom - ink_top > caption->fontMetrics().height() * ratio);
    QVERIFY(ink_bottom < device(box->geometry().bottom() + 1));
    // The caption stays clear of the target marker's check box below.
    QVERIFY(box->geometry().bottom() < f.control("Check2")->mapTo(f.form.get(), QPoint(0, 0)).y());
}

QTEST_MAIN(BandCaptionTest)
#include "test_band_caption.moc"
