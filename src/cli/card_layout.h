#pragma once

#include <QFont>
#include <QLineF>
#include <QPaintDevice>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace stelovir {

// What a kneeboard card says, in its order.
struct CardContent {
    QString document_title; // the PDF's own title
    QString title;
    QString inputs_heading;
    std::vector<QString> inputs; // "label: value" lines
    QString solution_heading;
    std::vector<QString> solution;
    QString table_heading;
    QString table_continued; // the heading of the table's further pages
    std::vector<QString> columns;
    std::vector<std::vector<QString>> rows;
    QString inputs_line;                   // the inputs in one line, atop every further page
    std::optional<std::size_t> marked_row; // set in bold: the picture's own height
};

enum class CardFont { title, heading, body, table, table_bold, footer };

// The card's fonts: DejaVu Sans, which has Cyrillic, in points, times the
// page's type scale. Letters are set one by one, never joined into
// ligatures, so that the PDF's text searches and copies as it reads.
QFont card_font(CardFont role, double type_scale = 1);

// How much larger than on A5 a page's type, margins and gaps are: its width
// over A5's, never below 1.
double type_scale_for(QSizeF page_mm);

// One line of text where the layout puts it, in millimetres from the page's
// top-left corner.
struct PlacedText {
    QString text;
    CardFont font = CardFont::body;
    QPointF baseline;
    QRectF room; // the space it was given
    QRectF ink;  // the space it takes: its advance and its line's height
};

struct CardPage {
    std::vector<PlacedText> texts;
    std::optional<QRectF> picture; // where the sight picture goes, at true size
    std::vector<QLineF> rules;     // the table's lines
};

struct CardLayout {
    QSizeF page_mm;
    double type_scale = 1;
    QRectF content; // the page inside its margins
    std::vector<CardPage> pages;
    // Texts that do not fit, wider than their space even on a line of their
    // own or below the page's margin: a card with any is not written, since
    // they would be cut.
    std::vector<QString> not_fitting;
};

// Lays the card out on pages of the given size, measuring every text with
// the fonts as the device sets them: the title and the picture at the top,
// the inputs and the solution in two columns below, then the table, which
// continues on further pages with its header when it does not fit. Texts
// wrap at blanks to their space.
CardLayout lay_out_card(const CardContent& content, QSizeF page_mm, QSizeF picture_mm,
                        const QPaintDevice& device);

} // namespace stelovir
