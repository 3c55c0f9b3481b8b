#include "cli/card_command.h"

#include "cli/card_content.h"
#include "cli/card_layout.h"
#include "cli/cli_texts.h"
#include "cli/console.h"
#include "cli/gui_session.h"
#include "cli/number_format.h"
#include "cli/picture_drawing.h"
#include "cli/picture_inputs.h"
#include "cli/value_grid.h"
#include "inputs/input_fields.h"
#include "vector/painted_picture.h"
#include "vector/pdf_drawing.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace stelovir {

namespace {

// The most rows a card's table may have: a few dozen pages.
constexpr std::int64_t card_row_limit = 1000;

std::optional<QPageSize> page_named(const std::string& name) {
    const QString page = QString::fromStdString(name).trimmed().toLower();
    if (page == QLatin1String("a5"))
        return QPageSize(QPageSize::A5);
    if (page == QLatin1String("a4"))
        return QPageSize(QPageSize::A4);
    if (page == QLatin1String("letter"))
        return QPageSize(QPageSize::Letter);
    return std::nullopt;
}

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

QString shown(double value) {
    return q(readable_shortest(value, interface_decimal_sign()));
}

void paint_page(QPainter& painter, const CardPage& page, const VectorPicture& picture) {
    const double dots_per_mm = pdf_dots_per_inch / 25.4;
    const QPen rule(QColor(96, 96, 96), 0.2 * dots_per_mm);
    if (page.picture) {
        paint_picture(painter, picture, page.picture->topLeft(), pdf_dots_per_inch);
        painter.setPen(rule);
        painter.setBrush(Qt::NoBrush);
        const QRectF frame = *page.picture;
        painter.drawRect(QRectF(frame.topLeft() * dots_per_mm, frame.size() * dots_per_mm));
    }
    painter.setPen(rule);
    for (const QLineF& line : page.rules)
        painter.drawLine(QLineF(line.p1() * dots_per_mm, line.p2() * dots_per_mm));
    painter.setPen(Qt::black);
    for (const PlacedText& text : page.texts) {
        painter.setFont(card_font(text.font));
        painter.drawText(text.baseline * dots_per_mm, text.text);
    }
}

} // namespace

int run_card(const Invocation& invocation, const std::string& program) {
    const GivenOption* output = invocation.find("output");
    if (output == nullptr) {
        print_message(cli_text::output_needed(QStringLiteral("card")));
        return exit_usage;
    }
    if (QFileInfo(q(output->value)).suffix().toLower() != QLatin1String("pdf")) {
        print_message(cli_text::bad_card_extension(q(output->value)));
        return exit_usage;
    }
    QPageSize page_size(QPageSize::A5);
    if (const GivenOption* page = invocation.find("page")) {
        const std::optional<QPageSize> named = page_named(page->value);
        if (!named) {
            print_message(cli_text::bad_page(q(page->value)));
            return exit_usage;
        }
        page_size = *named;
    }
    const std::optional<PictureInputs> taken =
        take_picture_inputs(invocation, GridUse::card_height);
    if (!taken)
        return exit_usage;
    const PictureInputs& inputs = *taken;
    std::optional<ValueGrid> heights;
    for (const GivenOption* option : invocation.all("height")) {
        if (!is_grid_text(option->value))
            continue;
        if (heights) {
            print_message(cli_text::repeated_option(q(option->written)));
            return exit_usage;
        }
        auto grid = read_grid_for(fields::drop_height, option->written, option->value);
        if (const QString* error = std::get_if<QString>(&grid)) {
            print_message(*error);
            return exit_usage;
        }
        heights = std::get<ValueGrid>(grid);
    }
    if (!heights)
        heights = heights_around(inputs.setup.state.drop_height);
    if (heights->count > card_row_limit) {
        print_message(cli_text::too_many_card_rows(heights->count, card_row_limit));
        return exit_usage;
    }
    const GuiSession session(program, invocation);
    const VectorPicture picture = vector_sight_picture(inputs.setup);
    const CardContent content = card_content(inputs, *heights);
    const ControlView& c = inputs.setup.controls;

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(cli_text::card_document_title(
            shown(box_number(c.Text1)), shown(box_number(c.Text2)), shown(box_number(c.Text3))));
        pdf.setCreator(cli_text::program_name() + QStringLiteral(" " STELOVIR_VERSION));
        pdf.setResolution(pdf_dots_per_inch);
        pdf.setPageLayout(QPageLayout(page_size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        const CardLayout layout =
            lay_out_card(content, page_size.size(QPageSize::Millimeter), picture_size_mm(), pdf);
        if (!layout.not_fitting.empty()) {
            print_message(cli_text::card_text_too_wide(layout.not_fitting.front()));
            return exit_not_written;
        }
        QPainter painter(&pdf);
        for (std::size_t i = 0; i < layout.pages.size(); ++i) {
            if (i > 0)
                pdf.newPage();
            paint_page(painter, layout.pages[i], picture);
        }
    }
    return write_output(bytes, output->value);
}

} // namespace stelovir
