// The kneeboard card's layout on each page size: every text measured in the
// fonts the PDF sets it in, within the page's margins, clear of the picture
// and of every other text, nothing too wide for its place; a long table goes
// on over further pages.
#include "cli/card_content.h"
#include "cli/card_layout.h"
#include "cli/invocation.h"
#include "cli/picture_drawing.h"
#include "cli/picture_inputs.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QtTest>

using namespace stelovir;

namespace {

PictureInputs inputs_of(const QStringList& arguments) {
    std::vector<std::string> words{"card"};
    for (const QString& argument : arguments)
        words.push_back(argument.toStdString());
    const auto invocation = read_invocation(words);
    const auto read = read_picture_inputs(std::get<Invocation>(invocation), GridUse::card_height);
    return std::get<PictureInputs>(read);
}

// The card laid out as the PDF writer measures it, on a page of that size.
CardLayout laid_out(const CardContent& content, QPageSize::PageSizeId page) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(1200);
    return lay_out_card(content, QPageSize(page).size(QPageSize::Millimeter), picture_size_mm(),
                        pdf);
}

bool overlap(const QRectF& a, const QRectF& b) {
    // Lines of one paragraph touch; only a real overlap counts.
    return a.adjusted(0.05, 0.05, -0.05, -0.05).intersects(b.adjusted(0.05, 0.05, -0.05, -0.05));
}

} // namespace

class CardLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void every_text_fits_data();
    void every_text_fits();
    void long_table_goes_on_over_pages();
    void a_text_too_wide_is_found();
    void type_grows_with_the_page_data();
    void type_grows_with_the_page();
    void a_number_keeps_its_unit();
};

void CardLayoutTest::every_text_fits_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("arguments");
    const QStringList extremes{"--height",       "3000",         "--angle",   "1",
                               "--speed",        "700",          "--target",  "carrier",
                               "--target-speed", "-1e300",       "--errors",  "100.99,10.99,100.99",
                               "--center",       "-10000,10000", "--reticle", "type89"};
    const QStringList band{"--errors", "50,5,50", "--target", "tank", "--target-speed", "36"};
    for (const auto& [name, page] :
         {std::pair{"A5", QPageSize::A5}, {"A4", QPageSize::A4}, {"letter", QPageSize::Letter}}) {
        QTest::addRow("%s, start-up", name) << int(page) << QStringList{};
        QTest::addRow("%s, band and tank", name) << int(page) << band;
        QTest::addRow("%s, extreme values", name) << int(page) << extremes;
    }
}

void CardLayoutTest::every_text_fits() {
    QFETCH(int, page);
    QFETCH(QStringList, arguments);
    const PictureInputs inputs = inputs_of(arguments);
    TableAxis heights(GridBox::height,
                      heights_around(static_cast<int>(inputs.setup.state.drop_height)));
    const CardContent content = card_content(inputs, heights);
    QCOMPARE(content.rows.size(), std::size_t{9});
    QVERIFY(content.marked_row.has_value());
    // Every number in the number style: no runs of digits, no exponents, no
    // dash for a value taken.
    std::vector<QString> texts = content.inputs;
    texts.insert(texts.end(), content.solution.begin(), content.solution.end());
    texts.insert(texts.end(), {content.document_title, content.table_heading, content.inputs_line});
    for (const std::vector<QString>& row : content.rows)
        texts.insert(texts.end(), row.begin(), row.end());
    const QRegularExpression unstyled(QStringLiteral("\\d{5}|\\de[+-]|—"));
    for (const QString& text : texts)
        QVERIFY2(!text.contains(unstyled), qPrintable(text));

    const CardLayout layout = laid_out(content, static_cast<QPageSize::PageSizeId>(page));

    QCOMPARE(layout.not_fitting, std::vector<QString>{});
    QCOMPARE(layout.pages.size(), std::size_t{1});
    const CardPage& only = layout.pages.front();
    QVERIFY(only.picture.has_value());
    QCOMPARE(only.picture->size(), picture_size_mm()); // at true size
    QVERIFY(layout.content.contains(*only.picture));
    for (std::size_t i = 0; i < only.texts.size(); ++i) {
        const PlacedText& text = only.texts[i];
        QVERIFY2(layout.content.contains(text.ink), qPrintable(text.text));
        QVERIFY2(text.room.contains(text.ink.adjusted(0, 0, -1e-6, 0)), qPrintable(text.text));
        QVERIFY2(!overlap(text.ink, *only.picture), qPrintable(text.text));
        for (std::size_t j = i + 1; j < only.texts.size(); ++j)
            QVERIFY2(!overlap(text.ink, only.texts[j].ink),
                     qPrintable(text.text + " / " + only.texts[j].text));
    }
}

void CardLayoutTest::long_table_goes_on_over_pages() {
    const PictureInputs inputs = inputs_of({});
    TableAxis heights(GridBox::height, ValueGrid::whole_numbers(100, 20, 146));
    const CardContent content = card_content(inputs, heights);
    const CardLayout layout = laid_out(content, QPageSize::A5);
    QVERIFY(layout.not_fitting.empty());
    QVERIFY(layout.pages.size() >= 3);
    int rows = 0;
    for (std::size_t p = 0; p < layout.pages.size(); ++p) {
        const CardPage& page = layout.pages[p];
        QCOMPARE(page.picture.has_value(), p == 0);
        const auto has = [&page](const QString& start) {
            return std::ranges::any_of(
                page.texts, [&](const PlacedText& t) { return t.text.startsWith(start); });
        };
        QVERIFY(has(QStringLiteral("Страница %1 из %2").arg(p + 1).arg(layout.pages.size())));
        QVERIFY(has(content.columns.front().section(' ', 0, 0))); // the header, on every page
        if (p > 0)
            QCOMPARE(page.texts.front().text, content.table_continued);
        for (const PlacedText& text : page.texts) {
            QVERIFY(layout.content.contains(text.ink));
            rows += text.font == CardFont::table && text.room.left() < layout.content.left() + 5;
        }
    }
    QCOMPARE(rows, 146 - 1); // every height but the picture's own, set in bold
}

void CardLayoutTest::a_text_too_wide_is_found() {
    TableAxis heights(GridBox::height, heights_around(400));
    CardContent content = card_content(inputs_of({}), heights);
    content.inputs.push_back(QString(300, QLatin1Char('x')));
    const CardLayout layout = laid_out(content, QPageSize::A5);
    QCOMPARE(layout.not_fitting, std::vector<QString>{QString(300, QLatin1Char('x'))});
}

void CardLayoutTest::type_grows_with_the_page_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("rows");
    QTest::newRow("A5") << int(QPageSize::A5) << 1.0 << 9;
    QTest::newRow("A4") << int(QPageSize::A4) << 210.0 / 148 << 15;
    QTest::newRow("letter") << int(QPageSize::Letter) << 215.9 / 148 << 13;
}

// A larger page takes larger type and more rows, and its table reaches
// towards the page's foot instead of leaving a third of it empty.
void CardLayoutTest::type_grows_with_the_page() {
    QFETCH(int, page);
    QFETCH(double, scale);
    QFETCH(int, rows);
    const QSizeF page_mm =
        QPageSize(static_cast<QPageSize::PageSizeId>(page)).size(QPageSize::Millimeter);
    QCOMPARE(default_card_rows(page_mm), rows);
    const PictureInputs inputs = inputs_of({"--errors", "50,5,50"});
    TableAxis heights(GridBox::height,
                      heights_around(static_cast<int>(inputs.setup.state.drop_height), rows));
    const CardContent content = card_content(inputs, heights);
    const CardLayout layout = laid_out(content, static_cast<QPageSize::PageSizeId>(page));
    QCOMPARE(layout.pages.size(), std::size_t{1});
    QVERIFY(qAbs(layout.type_scale - scale) < 0.01);
    QCOMPARE(card_font(CardFont::table, layout.type_scale).pointSizeF(), 8 * scale);
    double lowest = 0;
    for (const PlacedText& text : layout.pages.front().texts)
        lowest = std::max(lowest, text.ink.bottom());
    QVERIFY2(lowest > 0.8 * page_mm.height(), qPrintable(QString::number(lowest)));
    QVERIFY(layout.content.bottom() >= lowest);
}

void CardLayoutTest::a_number_keeps_its_unit() {
    TableAxis heights(GridBox::height, heights_around(400));
    CardContent content = card_content(inputs_of({}), heights);
    const QString marks =
        QString("Отметка «+» (395 м, 65°, 445 км/ч): вынос прицела 18,7 мм. ").repeated(4);
    content.solution.push_back(marks);
    const CardLayout layout = laid_out(content, QPageSize::A5);
    int pieces = 0;
    for (const PlacedText& text : layout.pages.front().texts) {
        if (!marks.contains(text.text) || text.text.size() < 5)
            continue;
        ++pieces;
        // Every number of the text is followed by its unit.
        QVERIFY2(!text.text.back().isDigit(), qPrintable(text.text));
    }
    QVERIFY(pieces > 2); // the text did wrap
}

QTEST_MAIN(CardLayoutTest)
#include "test_card_layout.moc"
