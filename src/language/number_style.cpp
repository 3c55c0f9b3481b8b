#include "language/number_style.h"

#include "language/interface_language.h"

#include <QCoreApplication>

namespace stelovir {

std::string NumberStyle::styled(std::string_view plain) const {
    std::string out;
    append_styled(out, plain);
    return out;
}

void NumberStyle::append_styled(std::string& out, std::string_view plain) const {
    // One pass over the text, which tables do millions of times: where the
    // whole part ends, whether all of it is digits and whether it is zero.
    std::size_t start = 0;
    const bool negative = !plain.empty() && plain[0] == '-';
    if (!plain.empty() && (plain[0] == '-' || plain[0] == '+'))
        start = 1;
    std::size_t point = plain.size();
    std::size_t exponent = plain.size();
    bool digits = start < plain.size();
    bool zero = true;
    for (std::size_t i = start; i < plain.size(); ++i) {
        const char c = plain[i];
        if (c == 'e' || c == 'E') {
            exponent = i;
            break;
        }
        if (c == '.' && point == plain.size())
            point = i;
        else if (c < '0' || c > '9')
            digits = false;
        else if (c != '0')
            zero = false;
    }
    if (!digits || point == start) {
        out += plain;
        return;
    }
    // "-1,5e+300": the exponent follows the mantissa as it is.
    if (negative && !zero)
        out += '-';
    const std::size_t whole_end = std::min(point, exponent);
    const std::size_t whole = whole_end - start;
    for (std::size_t i = start; i < whole_end; ++i) {
        if (whole >= 5 && i > start && (whole_end - i) % 3 == 0)
            out += group_separator;
        out += plain[i];
    }
    if (point < exponent) {
        out += decimal_sign;
        out += plain.substr(point + 1, exponent - point - 1);
    }
    out += plain.substr(exponent);
}

NumberStyle interface_number_style() {
    const bool point = interface_locale().decimalPoint() == QLatin1String(".");
    return point ? NumberStyle{.decimal_sign = '.', .group_separator = ","}
                 : NumberStyle{.decimal_sign = ',', .group_separator = "\u00a0"};
}

QString count_text(long long count) {
    return QString::fromStdString(interface_number_style().styled(std::to_string(count)));
}

int russian_plural_form(long long count) {
    const long long n = count < 0 ? -count : count;
    const long long last = n % 10;
    const long long last_two = n % 100;
    if (last == 1 && last_two != 11)
        return 0;
    if (last >= 2 && last <= 4 && (last_two < 12 || last_two > 14))
        return 1;
    return 2;
}

QString counted(const char* context, long long count, const char* one, const char* few,
                const char* many) {
    const bool english = interface_locale().language() == QLocale::English;
    const int form = english ? (count == 1 ? 0 : 2) : russian_plural_form(count);
    const char* source = form == 0 ? one : form == 1 ? few : many;
    return QCoreApplication::translate(context, source).arg(count_text(count));
}

} // namespace stelovir
