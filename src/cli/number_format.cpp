#include "cli/number_format.h"

#include "language/interface_language.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace stelovir {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string with_sign(std::string text, char decimal_sign) {
    for (char& c : text)
        if (c == '.')
            c = decimal_sign;
    return text;
}

} // namespace

std::string shortest_digits(double value) {
    if (value == 0)
        return "0";
    char digits[64];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

std::string readable_fixed(double value, int decimals, char decimal_sign) {
    if (!std::isfinite(value))
        return "—";
    char digits[400];
    const auto result =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return readable_shortest(value, decimal_sign);
    std::string text(digits, result.ptr);
    // A value that rounds to zero is written without its sign.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return with_sign(std::move(text), decimal_sign);
}

std::string readable_shortest(double value, char decimal_sign) {
    if (!std::isfinite(value))
        return "—";
    return with_sign(shortest_digits(value), decimal_sign);
}

char interface_decimal_sign() {
    const QString sign = interface_locale().decimalPoint();
    return sign == QLatin1String(".") ? '.' : ',';
}

std::optional<double> plain_number(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('+') || text.starts_with('-'))
            return std::nullopt;
    }
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<long long> plain_integer(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('+') || text.starts_with('-'))
            return std::nullopt;
    }
    long long value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace stelovir
