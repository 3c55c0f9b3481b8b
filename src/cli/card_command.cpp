#include "cli/card_command.h"

#include "cli/card_content.h"
#include "cli/card_layout.h"
#include "cli/cli_texts.h"
#include "cli/console.h"
#include "cli/gui_session.h"
#include "cli/number_format.h"
#include "cli/output_format.h"
#include "cli/pdf_fields.h"
#include "cli/picture_drawing.h"
#include "cli/picture_inputs.h"
#include "cli/value_grid.h"
#include "cli/value_quote.h"
#include "vector/painted_picture.h"
#include "vector/pdf_drawing.h"

#include <QBuffer>
#include <QCoreApplication>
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
    if (names(name, "a5"))
        return QPageSize(QPageSize::A5);
    if (names(name, "a4"))
        return QPageSize(QPageSize::A4);
    if (names(name, "letter"))
        return QPageSize(QPageSize::Letter);
    return std::nullopt;
}

QString q(const std::string& text) {
    return stelovir::quoted(text);
}

void paint_page(QPainter& painter, const CardPage& page, const VectorPicture& picture,
                double type_scale) {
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
        painter.setFont(card_font(text.font, type_scale));
        painter.drawText(text.baseline * dots_per_mm, text.text);
    }
}

} // namespace

int run_card(const Invocation& invocation, const std::string& program) {
    const GivenOption* output = invocation.find("output");
    if (output == nullptr) {
        print_message(QCoreApplication::translate(
            "cli", "команде card нужен файл: -o ФАЙЛ.pdf, или -o - для стандартного вывода"));
        return exit_usage;
    }
    // The program's own streams have no name to check.
    if (!own_stream(output->value) &&
        QFileInfo(QString::fromStdString(output->value)).suffix().toLower() !=
            QLatin1String("pdf")) {
        print_message(QCoreApplication::translate("cli",
                                                  "«%1»: карточка пишется в PDF, имя файла должно "
                                                  "кончаться на .pdf")
                          .arg(q(output->value)));
        return exit_usage;
    }
    QPageSize page_size(QPageSize::A5);
    if (const GivenOption* page = invocation.find("page")) {
        const std::optional<QPageSize> named = page_named(page->value);
        if (!named) {
            print_message(QCoreApplication::translate(
                              "cli", "--page «%1»: размер страницы — A5, A4 или letter")
                              .arg(q(page->value)));
            return exit_usage;
        }
        page_size = *named;
    }
    const auto units = read_unit_system(invocation);
    if (const QString* error = std::get_if<QString>(&units)) {
        print_message(*error);
        return exit_usage;
    }
    const std::optional<PictureInputs> taken =
        take_picture_inputs(invocation, GridUse::card_height);
    if (!taken)
        return exit_usage;
    const PictureInputs& inputs = *taken;
    std::optional<ValueGrid> heights;
    const GivenOption* heights_option = nullptr;
    const std::vector<const GivenOption*> given_heights = invocation.all("height");
    for (const GivenOption* option : given_heights) {
        if (!is_grid_text(option->value))
            continue;
        if (heights) {
            print_message(cli_text::repeated_option(q(option->written),
                                                    static_cast<long long>(given_heights.size())));
            return exit_usage;
        }
        auto grid = read_grid_for(GridBox::height, option->written, option->value);
        if (const QString* error = std::get_if<QString>(&grid)) {
            print_message(*error);
            return exit_usage;
        }
        heights = std::get<ValueGrid>(grid);
        heights_option = option;
    }
    if (!heights)
        heights = heights_around(static_cast<int>(box_number(inputs.setup.controls.Text1)),
                                 default_card_rows(page_size.size(QPageSize::Millimeter)));
    if (heights->count > card_row_limit) {
        print_message(QCoreApplication::translate(
                          "cli", "в таблице карточки вышло бы %1, а можно не больше %2")
                          .arg(cli_text::rows_counted(heights->count), count_text(card_row_limit)));
        return exit_usage;
    }
    if (!binary_output_allowed(output->value, QStringLiteral("PDF"), QStringLiteral("card.pdf")))
        return exit_usage;
    // The grid's values as the height box takes each, as table takes them.
    TableAxis height_axis(GridBox::height, *heights);
    if (heights_option != nullptr)
        height_axis.note_rounded(*heights_option);
    // Opened before the toolkit starts, which could otherwise be handed a
    // closed standard output's descriptor for a file of its own.
    OutputStream stream = open_output(output->value);
    if (stream.failed())
        return finish_output(stream, output->value);
    const GuiSession session(program, invocation);
    const VectorPicture picture = vector_sight_picture(inputs.setup);
    const CardContent content =
        card_content(inputs, height_axis, output_units(std::get<UnitSystem>(units)));

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(content.document_title);
        pdf.setCreator(QCoreApplication::translate("cli", "Стеловир") +
                       QStringLiteral(" " STELOVIR_VERSION));
        pdf.setResolution(pdf_dots_per_inch);
        pdf.setPageLayout(QPageLayout(page_size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        const CardLayout layout =
            lay_out_card(content, page_size.size(QPageSize::Millimeter), picture_size_mm(), pdf);
        if (!layout.not_fitting.empty()) {
            print_message(QCoreApplication::translate(
                              "cli", "Карточка не записана: текст «%1» не помещается на "
                                     "странице")
                              .arg(stelovir::quoted(layout.not_fitting.front().toStdString())));
            return exit_not_written;
        }
        QPainter painter(&pdf);
        for (std::size_t i = 0; i < layout.pages.size(); ++i) {
            if (i > 0)
                pdf.newPage();
            paint_page(painter, layout.pages[i], picture, layout.type_scale);
        }
    }
    stream.write(with_pdf_fields(bytes, document_date(), std::nullopt));
    return finish_output(stream, output->value);
}

} // namespace stelovir
