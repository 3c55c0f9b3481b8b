/*
 * Places the card's texts, rules and picture on pages, in millimetres from the page's top left
 * corner. A Layout walks down the page with a running y: title, picture, inputs and solution side
 * by side, then the table, which opens new pages as it needs them. Measure supplies text sizes
 * from the device the card will be painted on, and texts that do not fit are collected for the
 * caller. lay_out_card may run the whole process twice, because page numbers take away room that
 * the table would otherwise use.
 */
#include "cli/card_layout.h"

#include "cli/cli_texts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QStringList>

#include <algorithm>

namespace stelovir {

namespace {

// The margin and the gaps are given for A5 and grow with the type scale. On A5 a margin of 8
// leaves a content area 132 mm wide and 194 mm high.
constexpr double margin_mm = 8;
constexpr double gap_mm = 3;
constexpr double column_gap_mm = 6;
// Room on either side of a table cell's text, and above and below it.
constexpr double cell_side_mm = 1;
constexpr double cell_top_mm = 0.5;

// Gives text sizes in millimetres for a role at the card's type scale. It holds a reference to the
// device, which must outlive it.
class Measure {
public:
    // Dots become millimetres through the device's resolution: at 254 dots per inch a dot is 0.1
    // mm. The resolution must be final before this is constructed.
    Measure(const QPaintDevice& device, double type_scale)
        : device_(device)
        , mm_per_dot_(25.4 / device.logicalDpiX())
        , type_scale_(type_scale) {}

    double width(const QString& text, CardFont role) const {
        return metrics(role).horizontalAdvance(text) * mm_per_dot_;
    }
    double line_height(CardFont role) const { return metrics(role).lineSpacing() * mm_per_dot_; }
    double ascent(CardFont role) const { return metrics(role).ascent() * mm_per_dot_; }

private:
    QFontMetricsF metrics(CardFont role) const {
        return QFontMetricsF(card_font(role, type_scale_), &device_);
    }

    const QPaintDevice& device_;
    double mm_per_dot_;
    double type_scale_;
};

// One pass over the card, good for a single run() only: the result is moved out at the end, and
// the columns are appended to. It keeps references to the content and the device.
class Layout {
public:
    Layout(const CardContent& content, QSizeF page_mm, QSizeF picture_mm,
           const QPaintDevice& device, bool numbered)
        : content_(content)
        , picture_mm_(picture_mm)
        , scale_(type_scale_for(page_mm))
        , measure_(device, scale_)
        , numbered_(numbered) {
        result_.page_mm = page_mm;
        result_.type_scale = scale_;
        const double margin = margin_mm * scale_;
        result_.content = QRectF(QPointF(0, 0), page_mm).adjusted(margin, margin, -margin, -margin);
        // page() returns the last page, so there has to be one before anything is placed.
        result_.pages.emplace_back();
    }

    CardLayout run() {
        const QRectF area = result_.content;
        double y = area.top();
        y = paragraph(content_.title, CardFont::title, area.left(), area.width(), y) + 2 * scale_;
        // Centred at the size given and not scaled with the page, so that the sight picture keeps
        // its true size. A picture 100 mm wide on A5 starts at 8 + (132 - 100) / 2 = 24 mm.
        const QRectF picture(area.left() + (area.width() - picture_mm_.width()) / 2, y,
                             picture_mm_.width(), picture_mm_.height());
        page().picture = picture;
        y = picture.bottom() + gap_mm * scale_;

        // Two equal columns with a gap between them. On A5 each is (132 - 6) / 2 = 63 mm wide, and
        // the right one starts at 77 mm.
        const double column = (area.width() - column_gap_mm * scale_) / 2;
        const double right = area.left() + column + column_gap_mm * scale_;
        const double left_end =
            block(content_.inputs_heading, content_.inputs, area.left(), column, y);
        const double right_end =
            block(content_.solution_heading, content_.solution, right, column, y);
        // The table starts below the longer of the two blocks. The widths must be known before
        // table() runs, as both the header and the rows read them.
        y = std::max(left_end, right_end) + gap_mm * scale_;
        column_widths();
        table(y);
        if (numbered_)
            number_pages();
        return std::move(result_);
    }

private:
    CardPage& page() { return result_.pages.back(); }
    // Where the table must end: above the page number when pages have one.
    double bottom() const {
        // A footer line and 1 mm are kept free in the numbered pass only. Only table() asks for
        // this limit when it looks for a page break.
        return result_.content.bottom() -
               (numbered_ ? measure_.line_height(CardFont::footer) + 1 : 0);
    }

    // One line in its space, aligned left or right; notes a text that does
    // not fit.
    void place(const QString& text, CardFont font, const QRectF& room, bool right_aligned) {
        place_on(page(), text, font, room, right_aligned);
    }

    void place_on(CardPage& target, const QString& text, CardFont font, const QRectF& room,
                  bool right_aligned) {
        const double width = measure_.width(text, font);
        // A text is noted when it is wider than its room or its room ends below the content area.
        // The small tolerance keeps rounding in the sums from rejecting a text that fits exactly.
        // The text is placed all the same, so the caller must look at not_fitting.
        if (width > room.width() + 1e-6 || room.bottom() > result_.content.bottom() + 1e-6)
            result_.not_fitting.push_back(text);
        const double x = right_aligned ? room.right() - width : room.left();
        const double ascent = measure_.ascent(font);
        // room is the space allotted to the text and ink the space its measured width takes up.
        // The baseline lies one ascent below the top, because that is the point text is drawn
        // from.
        target.texts.push_back({.text = text,
                                .font = font,
                                .baseline = QPointF(x, room.top() + ascent),
                                .room = room,
                                .ink = QRectF(x, room.top(), width, measure_.line_height(font))});
    }

    // The words a text may break between: at its blanks, but never between
    // a number and the word after it, its unit ("19,8 мм").
    static std::vector<QString> unbroken_words(const QString& text) {
        std::vector<QString> words;
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // Taking "30 град, скорость" as the example: "град," joins "30" since that ends in a
            // digit, and "скорость" stands alone since the joined word ends in a comma. Two
            // numbers in a row stay separate. Empty parts are skipped in the split, so back() and
            // front() have a character to read.
            if (!words.empty() && words.back().back().isDigit() && !word.front().isDigit())
                words.back() += QLatin1Char(' ') + word;
            else
                words.push_back(word);
        }
        return words;
    }

    // The lines a text breaks into at its blanks to fit the width.
    std::vector<QString> wrapped(const QString& text, CardFont font, double width) const {
        std::vector<QString> lines;
        QString line;
        for (const QString& word : unbroken_words(text)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // A line is closed only when it already holds something. A single word wider than the
            // column thus gets a line to itself, and place then notes it as not fitting.
            if (!line.isEmpty() && measure_.width(longer, font) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
        }
        // An empty text still yields one empty line, so it takes up a line's height in paragraph.
        if (!line.isEmpty() || lines.empty())
            lines.push_back(line);
        return lines;
    }

    // A wrapped text from y down; returns where it ends.
    double paragraph(const QString& text, CardFont font, double x, double width, double y) {
        const double line = measure_.line_height(font);
        for (const QString& piece : wrapped(text, font, width)) {
            place(piece, font, QRectF(x, y, width, line), false);
            y += line;
        }
        return y;
    }

    double block(const QString& heading, const std::vector<QString>& lines, double x, double width,
                 double y) {
        // Half a millimetre separates the heading from its lines. The returned y lets run()
        // compare the two blocks.
        y = paragraph(heading, CardFont::heading, x, width, y) + 0.5;
        for (const QString& line : lines)
            y = paragraph(line, CardFont::body, x, width, y);
        return y;
    }

    // Each column as wide as its widest cell and the longest word of its
    // heading need, and the width left over shared out evenly.
    void column_widths() {
        const std::size_t n = content_.columns.size();
        std::vector<double> need(n, 0);
        for (std::size_t i = 0; i < n; ++i) {
            // A heading can be wrapped, so only its longest word sets a minimum, while a cell
            // stays on one line and needs its full width. Both are measured in bold, as any row
            // may be the marked one.
            for (const QString& word :
                 content_.columns[i].split(QLatin1Char(' '), Qt::SkipEmptyParts))
                need[i] = std::max(need[i], measure_.width(word, CardFont::table_bold));
            for (const std::vector<QString>& row : content_.rows)
                if (i < row.size())
                    need[i] = std::max(need[i], measure_.width(row[i], CardFont::table_bold));
            need[i] += 2 * cell_side_mm;
        }
        double total = 0;
        for (const double width : need)
            total += width;
        // If five columns need 112 mm of the 132 on A5, each gets 4 mm more. When they need more
        // than there is, the share is zero instead of negative.
        const double spare = std::max(0.0, result_.content.width() - total) / double(n);
        double x = result_.content.left();
        for (const double width : need) {
            columns_.push_back({x, width + spare});
            x += width + spare;
        }
    }

    // The header row: each heading wrapped to its column and set flush right
    // like the numbers below it; returns its end.
    double header(double y) {
        const QRectF area = result_.content;
        const double line = measure_.line_height(CardFont::table_bold);
        double end = y;
        for (std::size_t i = 0; i < content_.columns.size(); ++i) {
            const auto [x, width] = columns_[i];
            const double inner = width - 2 * cell_side_mm;
            // Each heading starts at the top of the header and wraps on its own; the tallest one
            // decides where the header ends.
            double row_y = y + cell_top_mm;
            for (const QString& piece : wrapped(content_.columns[i], CardFont::table_bold, inner)) {
                place(piece, CardFont::table_bold, QRectF(x + cell_side_mm, row_y, inner, line),
                      true);
                row_y += line;
            }
            end = std::max(end, row_y + cell_top_mm);
        }
        // Drawn after the loop because the lower rule's position is known only once all headings
        // are wrapped.
        page().rules.emplace_back(area.left(), y, area.right(), y);
        page().rules.emplace_back(area.left(), end, area.right(), end);
        return end;
    }

    void table(double y) {
        const QRectF area = result_.content;
        const double line = measure_.line_height(CardFont::table);
        const double row_height = line + 2 * cell_top_mm;
        y = paragraph(content_.table_heading, CardFont::heading, area.left(), area.width(), y) + 1;
        y = header(y);
        for (std::size_t r = 0; r < content_.rows.size(); ++r) {
            // Looked at before a row is placed, so a row is never split between pages. Adding a
            // page makes page() refer to the new one, and the heading, inputs line and column
            // header that follow land there before the row does.
            if (y + row_height > bottom()) {
                result_.pages.emplace_back();
                y = paragraph(content_.table_continued, CardFont::heading, area.left(),
                              area.width(), area.top());
                // What the rows were solved for, on every page they go on to.
                y = paragraph(content_.inputs_line, CardFont::body, area.left(), area.width(), y) +
                    scale_;
                y = header(y);
            }
            const CardFont font = content_.marked_row == r ? CardFont::table_bold : CardFont::table;
            const std::vector<QString>& cells = content_.rows[r];
            // Stops at the shorter of cells and columns, so a row of uneven length never reads
            // past either.
            for (std::size_t i = 0; i < cells.size() && i < columns_.size(); ++i) {
                const auto [x, width] = columns_[i];
                place(cells[i], font,
                      QRectF(x + cell_side_mm, y + cell_top_mm, width - 2 * cell_side_mm, line),
                      true);
            }
            y += row_height;
            page().rules.emplace_back(area.left(), y, area.right(), y);
        }
    }

    // "Page 1 of 2" at the foot of every page of a card that has several.
    void number_pages() {
        // Called after table(), when the number of pages is final; "1 of 2" could not be written
        // any earlier.
        const int pages = static_cast<int>(result_.pages.size());
        if (pages < 2)
            return;
        const QRectF area = result_.content;
        const double line = measure_.line_height(CardFont::footer);
        // Uses place_on because place writes to the last page only, and the numbers go on all of
        // them.
        for (int i = 0; i < pages; ++i)
            place_on(result_.pages[static_cast<std::size_t>(i)],
                     QCoreApplication::translate("cli", "Страница %1 из %2").arg(i + 1).arg(pages),
                     CardFont::footer,
                     QRectF(area.left(), area.bottom() - line, area.width(), line), true);
    }

    struct Column {
        double x;
        double width;
    };

    const CardContent& content_;
    QSizeF picture_mm_;
    // Must stay declared before measure_, since members are initialised in this order and measure_
    // is built from scale_.
    double scale_;
    Measure measure_;
    bool numbered_;
    std::vector<Column> columns_;
    CardLayout result_;
};

} // namespace

// A5 gives 1, and A4 with its 210 mm gives about 1.42, so 8.5 point body text becomes about 12. A
// page narrower than A5 keeps 1, so the type never shrinks below its A5 size.
double type_scale_for(QSizeF page_mm) {
    constexpr double a5_width_mm = 148;
    return std::max(1.0, page_mm.width() / a5_width_mm);
}

// The one source of the card's fonts, called both for measuring and for painting. A size or weight
// changed here moves the layout along with the drawing.
QFont card_font(CardFont role, double type_scale) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
    switch (role) {
    case CardFont::title:
        font.setPointSizeF(11);
        font.setBold(true);
        break;
    case CardFont::heading:
        font.setPointSizeF(9);
        font.setBold(true);
        break;
    case CardFont::body:
        font.setPointSizeF(8.5);
        break;
    case CardFont::table:
        font.setPointSizeF(8);
        break;
    case CardFont::table_bold:
        font.setPointSizeF(8);
        font.setBold(true);
        break;
    case CardFont::footer:
        font.setPointSizeF(7);
        break;
    }
    // Applied last, to whichever A5 size the role has set: an 11 point title is about 15.6 point
    // on A4.
    font.setPointSizeF(font.pointSizeF() * type_scale);
    return font;
}

// Lays the card out without page numbers first and keeps that result if one page is enough.
// Otherwise it starts afresh with a new Layout, as the room kept for the footer can move rows to
// another page. The content and the device are only read, so both passes see the same card.
CardLayout lay_out_card(const CardContent& content, QSizeF page_mm, QSizeF picture_mm,
                        const QPaintDevice& device) {
    // Page numbers take room at the foot only when there is more than one page.
    CardLayout single = Layout(content, page_mm, picture_mm, device, false).run();
    if (single.pages.size() == 1)
        return single;
    return Layout(content, page_mm, picture_mm, device, true).run();
}

} // namespace stelovir
