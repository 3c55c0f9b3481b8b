#include "cli/render_command.h"

#include "cli/cli_texts.h"
#include "cli/console.h"
#include "cli/gui_session.h"
#include "cli/number_format.h"
#include "cli/pdf_fields.h"
#include "cli/picture_drawing.h"
#include "cli/picture_inputs.h"
#include "cli/value_quote.h"
#include "raster/picture_encoding.h"
#include "vector/pdf_drawing.h"
#include "vector/svg_drawing.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cmath>
#include <optional>

namespace stelovir {

namespace {

enum class PictureFormat { bmp, png, svg, pdf };

std::optional<PictureFormat> format_of(const std::string& path) {
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower();
    if (suffix == QLatin1String("bmp"))
        return PictureFormat::bmp;
    if (suffix == QLatin1String("png"))
        return PictureFormat::png;
    if (suffix == QLatin1String("svg"))
        return PictureFormat::svg;
    if (suffix == QLatin1String("pdf"))
        return PictureFormat::pdf;
    return std::nullopt;
}

constexpr int window_dpi = 96;
constexpr int highest_dpi = 1200;

} // namespace

int run_render(const Invocation& invocation, const std::string& program) {
    const GivenOption* output = invocation.find("output");
    if (output == nullptr) {
        print_message(cli_text::output_needed(QStringLiteral("render")));
        return exit_usage;
    }
    const std::optional<PictureFormat> format = format_of(output->value);
    if (!format) {
        print_message(
            QCoreApplication::translate("cli", "«%1»: имя файла картинки должно кончаться на .bmp, "
                                               ".png, .svg или .pdf")
                .arg(stelovir::quoted(output->value)));
        return exit_usage;
    }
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

    const GuiSession session(program, invocation);
    QByteArray bytes;
    const char* format_name = "";
    switch (*format) {
    case PictureFormat::bmp:
    case PictureFormat::png: {
        format_name = *format == PictureFormat::bmp ? "BMP" : "PNG";
        // 96 dots per inch make 3780 dots per metre, as the window's file records.
        const int dots_per_metre = static_cast<int>(std::lround(dpi / 0.0254));
        bytes = encoded_picture(raster_picture(inputs.setup, dpi), format_name, dots_per_metre);
        break;
    }
    case PictureFormat::svg:
        format_name = "SVG";
        bytes = svg_drawing(vector_sight_picture(inputs.setup), picture_title(inputs.setup));
        break;
    case PictureFormat::pdf:
        format_name = "PDF";
        // The page is the picture's own size, not rounded up to whole points.
        bytes = with_pdf_fields(
            pdf_drawing(vector_sight_picture(inputs.setup), picture_title(inputs.setup)),
            document_date(), picture_size_mm() * (72 / 25.4));
        break;
    }
    if (bytes.isEmpty()) {
        print_message(
            QCoreApplication::translate("cli", "Картинку не удалось записать в формате %1")
                .arg(QString::fromLatin1(format_name)));
        return exit_not_written;
    }
    return write_output(bytes, output->value);
}

} // namespace stelovir
