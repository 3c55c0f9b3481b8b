#include "surface/number_style.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <version>

namespace stelovir {

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// printf's digits with a point in place of the locale's decimal sign, which
// may be a comma or a sign of several bytes.
std::string with_point(const char* printed) {
    std::string out;
    const char* c = printed;
    if (*c == '-')
        out += *c++;
    while (is_digit(*c))
        out += *c++;
    while (*c != '\0' && !is_digit(*c))
        ++c;
    if (*c != '\0')
        out += '.';
    while (is_digit(*c))
        out += *c++;
    return out;
}

} // namespace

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
        else if (!is_digit(c))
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

NumberStyle decimal_comma_style() {
    return {.decimal_sign = ',', .group_separator = "\u00a0"};
}

NumberStyle decimal_point_style() {
    return {.decimal_sign = '.', .group_separator = ","};
}

std::string fixed_digits_by_printf(double value, int decimals) {
    // The widest finite double has 309 whole digits.
    char printed[400];
    std::snprintf(printed, sizeof printed, "%.*f", decimals, value);
    return with_point(printed);
}

std::string fixed_digits(double value, int decimals) {
#if defined(__cpp_lib_to_chars)
    char digits[400];
    const auto result =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    if (result.ec == std::errc())
        return std::string(digits, result.ptr);
#endif
    return fixed_digits_by_printf(value, decimals);
}

std::string readable_fixed(double value, int decimals, const NumberStyle& style) {
    std::string out;
    append_readable_fixed(out, value, decimals, style);
    return out;
}

void append_readable_fixed(std::string& out, double value, int decimals, const NumberStyle& style) {
    if (!std::isfinite(value)) {
        out += "—";
        return;
    }
    style.append_styled(out, fixed_digits(value, decimals));
}

std::string readable_trimmed(double value, int decimals, const NumberStyle& style) {
    if (!std::isfinite(value))
        return "—";
    std::string digits = fixed_digits(value, decimals);
    if (digits.find('.') != std::string::npos) {
        while (digits.back() == '0')
            digits.pop_back();
        if (digits.back() == '.')
            digits.pop_back();
    }
    return style.styled(digits);
}

std::string readable_significant(double value, int digits, const NumberStyle& style) {
    if (!std::isfinite(value))
        return "—";
    if (value == 0)
        return "0";
    // The rounded digits and the power of ten of the first: "1.23450e+03".
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.*e", digits - 1, std::fabs(value));
    std::string significant;
    const char* c = printed;
    for (; *c != 'e' && *c != '\0'; ++c)
        if (is_digit(*c))
            significant += *c;
    const int exponent = *c == 'e' ? std::atoi(c + 1) : 0;
    while (significant.size() > 1 && significant.back() == '0')
        significant.pop_back();
    const int count = static_cast<int>(significant.size());
    std::string plain = value < 0 ? "-" : "";
    if (exponent < 0)
        plain += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + significant;
    else if (exponent + 1 >= count)
        plain += significant + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
    else
        plain += significant.substr(0, static_cast<std::size_t>(exponent + 1)) + '.' +
                 significant.substr(static_cast<std::size_t>(exponent + 1));
    return style.styled(plain);
}

} // namespace stelovir
