#include "cli/output_format.h"

#include "cli/console.h"
#include "cli/value_quote.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <array>
#include <span>

namespace stelovir {

namespace {

std::string_view format_name(OutputFormat format) {
    switch (format) {
    case OutputFormat::text:
        return "text";
    case OutputFormat::csv:
        return "csv";
    case OutputFormat::json:
        return "json";
    case OutputFormat::md:
        return "md";
    }
    return {};
}

constexpr std::array<PictureFormat, 4> picture_formats{PictureFormat::bmp, PictureFormat::png,
                                                       PictureFormat::svg, PictureFormat::pdf};

// The format --format names among those offered: nothing without --format,
// else the message naming the offered ones.
template <typename Format>
std::variant<std::optional<Format>, QString> given_format(const Invocation& invocation,
                                                          std::span<const Format> offered) {
    const GivenOption* given = invocation.find("format");
    if (given == nullptr)
        return std::nullopt;
    QStringList listed;
    for (const Format format : offered) {
        if (names(given->value, format_name(format)))
            return format;
        listed.push_back(QString::fromLatin1(format_name(format)));
    }
    return QCoreApplication::translate("cli", "--format «%1»: %2 пишет в форматах %3")
        .arg(stelovir::quoted(given->value), QString::fromLatin1(command_name(invocation.command)),
             listed.join(QStringLiteral(", ")));
}

} // namespace

std::string_view format_name(PictureFormat format) {
    switch (format) {
    case PictureFormat::bmp:
        return "bmp";
    case PictureFormat::png:
        return "png";
    case PictureFormat::svg:
        return "svg";
    case PictureFormat::pdf:
        return "pdf";
    }
    return {};
}

bool names(std::string_view value, std::string_view word) {
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
        value.remove_suffix(1);
    if (value.size() != word.size())
        return false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i] >= 'A' && value[i] <= 'Z' ? char(value[i] - 'A' + 'a') : value[i];
        if (c != word[i])
            return false;
    }
    return true;
}

std::variant<OutputFormat, QString> read_format(const Invocation& invocation,
                                                std::initializer_list<OutputFormat> offered) {
    auto format = given_format(invocation, std::span(offered.begin(), offered.size()));
    if (QString* error = std::get_if<QString>(&format))
        return std::move(*error);
    return std::get<std::optional<OutputFormat>>(format).value_or(*offered.begin());
}

std::variant<std::optional<PictureFormat>, QString>
read_picture_format(const Invocation& invocation) {
    return given_format(invocation, std::span<const PictureFormat>(picture_formats));
}

std::optional<PictureFormat> picture_format_of(const std::string& path) {
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower();
    for (const PictureFormat format : picture_formats)
        if (suffix == QString::fromLatin1(format_name(format)))
            return format;
    return std::nullopt;
}

std::variant<UnitSystem, QString> read_unit_system(const Invocation& invocation) {
    const GivenOption* given = invocation.find("units");
    if (given == nullptr || names(given->value, "metric"))
        return UnitSystem::metric;
    if (names(given->value, "imperial"))
        return UnitSystem::imperial;
    return QCoreApplication::translate(
               "cli", "--units «%1»: единицы — metric (м, км/ч) или imperial (фт, уз)")
        .arg(stelovir::quoted(given->value));
}

std::optional<OutputChoice> take_output_choice(const Invocation& invocation,
                                               std::initializer_list<OutputFormat> offered) {
    const auto format = read_format(invocation, offered);
    const auto units = read_unit_system(invocation);
    for (const QString* error : {std::get_if<QString>(&format), std::get_if<QString>(&units)})
        if (error != nullptr) {
            print_message(*error);
            return std::nullopt;
        }
    return OutputChoice{.format = std::get<OutputFormat>(format),
                        .units = output_units(std::get<UnitSystem>(units))};
}

} // namespace stelovir
