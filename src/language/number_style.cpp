#include "language/number_style.h"

#include "language/interface_language.h"

#include <QCoreApplication>

namespace stelovir {

std::string NumberStyle::styled(std::string_view plain) const {
    // An exponent follows the mantissa as it is: "-1,5e+300".
    if (const std::size_t e = plain.find_first_of("eE"); e != std::string_view::npos)
        return styled(plain.substr(0, e)) + std::string(plain.substr(e));
    std::string_view sign;
    if (plain.starts_with('-') || plain.starts_with('+')) {
        sign = plain.substr(0, 1);
        plain.remove_prefix(1);
    }
    const std::size_t whole_end = std::min(plain.find('.'), plain.size());
    const std::string_view whole = plain.substr(0, whole_end);
    if (whole.empty() || whole.find_first_not_of("0123456789") != std::string_view::npos)
        return std::string(sign) + std::string(plain);
    const std::string_view fraction = plain.substr(whole_end);
    const bool zero = plain.find_first_not_of("0.") == std::string_view::npos;
    std::string out(zero || sign == "+" ? std::string_view() : sign);
    const bool grouped = whole.size() >= 5;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        if (grouped && i > 0 && (whole.size() - i) % 3 == 0)
            out += group_separator;
        out += whole[i];
    }
    if (!fraction.empty()) {
        out += decimal_sign;
        out += fraction.substr(1);
    }
    return out;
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
