#include "cli/render_command.h"

#include "cli/cli_texts.h"
#include "cli/console.h"
#include "cli/gui_session.h"
#include "cli/number_format.h"
#include "cli/output_format.h"
#include "cli/pdf_fields.h"
#include "cli/picture_drawing.h"
#include "cli/picture_inputs.h"
#include "cli/value_quote.h"
#include "inputs/form_catalogue.h"
#include "raster/picture_encoding.h"
#include "surface/picture_size.h"
#include "vector/pdf_drawing.h"
#include "vector/svg_drawing.h"

#include <QCoreApplication>

#include <optional>

namespace stelovir {

namespace {

constexpr int window_dpi = catalogue::lowest_dpi;
constexpr int highest_dpi = catalogue::highest_dpi;

// The format the picture is written in: --format's, else the one the
// file name's extension names; nothing, after saying why, when neither
// names one or the two differ.
std::optional<PictureFormat> chosen_format(const Invocation& invocation,
                                           const std::optional<std::string>& output) {
    auto asked = read_picture_format(invocation);
    if (const QString* error = std::get_if<QString>(&asked)) {
        print_message(*error);
        return std::nullopt;
    }
    const std::optional<PictureFormat> given = std::get<std::optional<PictureFormat>>(asked);
    if (!output) {
        if (!given)
            print_message(QCoreApplication::translate(
                "cli", "команде render нужен файл: -o ФАЙЛ, а для стандартного вывода — формат: "
                       "--format bmp, png, svg или pdf"));
        return given;
    }
    const std::optional<PictureFormat> named = picture_format_of(*output);
    if (given && named && *given != *named) {
        print_message(QCoreApplication::translate(
                          "cli", "«%1»: расширение имени файла (.%2) не совпадает с --format %3")
                          .arg(stelovir::quoted(*output), QString::fromLatin1(format_name(*named)),
                               QString::fromLatin1(format_name(*given))));
        return std::nullopt;
    }
    if (!given && !named)
        print_message(
            QCoreApplication::translate("cli", "«%1»: имя файла картинки должно кончаться на .bmp, "
                                               ".png, .svg или .pdf, иначе укажите формат: "
                                               "--format bmp, png, svg или pdf")
                .arg(stelovir::quoted(*output)));
    return given ? given : named;
}

} // namespace

int run_render(const Invocation& invocation, const std::string& program) {
    std::optional<std::string> output;
    if (const GivenOption* given = invocation.find("output"))
        output = given->value;
    const std::optional<PictureFormat> format = chosen_format(invocation, output);
    if (!format)
        return exit_usage;
    int dpi = window_dpi;
    if (const GivenOption* given = invocation.find("dpi")) {
        if (*format == PictureFormat::svg || *format == PictureFormat::pdf) {
            print_message(QCoreApplication::translate(
                "cli", "--dpi относится только к картинкам .bmp и .png: "
                       ".svg и .pdf — векторные рисунки"));
            return exit_usage;
        }
        const std::optional<long long> value = plain_integer(given->value);
        if (!value || *value < window_dpi || *value > highest_dpi) {
            print_message(QCoreApplication::translate(
                              "cli", "--dpi «%1»: нужно целое число точек на дюйм от 96 до 1200")
                              .arg(stelovir::quoted(given->value)));
            return exit_usage;
        }
        dpi = static_cast<int>(*value);
    }
    const std::optional<PictureInputs> taken = take_picture_inputs(invocation, GridUse::none);
    if (!taken)
        return exit_usage;
    const PictureInputs& inputs = *taken;
    const QString upper_name = QString::fromLatin1(format_name(*format)).toUpper();
    if (*format != PictureFormat::svg &&
        !binary_output_allowed(output, upper_name,
                               QStringLiteral("sight.") +
                                   QString::fromLatin1(format_name(*format))))
        return exit_usage;
    // Opened before the toolkit starts, which could otherwise be handed a
    // closed standard output's descriptor for a file of its own.
    OutputStream stream = open_output(output);
    if (stream.failed())
        return finish_output(stream, output);

    const GuiSession session(program, invocation);
    QByteArray bytes;
    switch (*format) {
    case PictureFormat::bmp:
    case PictureFormat::png: {
        bytes = encoded_picture(raster_picture(inputs.setup, dpi),
                                upper_name.toLatin1().constData(), dots_per_metre(dpi));
        break;
    }
    case PictureFormat::svg:
        bytes = svg_drawing(vector_sight_picture(inputs.setup), picture_title(inputs.setup));
        break;
    case PictureFormat::pdf:
        // The page is the picture's own size, not rounded up to whole points.
        bytes = with_pdf_fields(
            pdf_drawing(vector_sight_picture(inputs.setup), picture_title(inputs.setup)),
            document_date(), picture_size_mm() * (72 / 25.4));
        break;
    }
    if (bytes.isEmpty()) {
        print_message(
            QCoreApplication::translate("cli", "Картинку не удалось записать в формате %1")
                .arg(upper_name));
        return exit_not_written;
    }
    stream.write(bytes);
    return finish_output(stream, output);
}

} // namespace stelovir
