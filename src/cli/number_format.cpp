#include "cli/number_format.h"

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

} // namespace

std::string shortest_digits(double value) {
    if (value == 0)
        return "0";
    char digits[64];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

std::string readable_shortest(double value, const NumberStyle& style) {
    std::string out;
    append_readable_shortest(out, value, style);
    return out;
}

void append_readable_shortest(std::string& out, double value, const NumberStyle& style) {
    if (!std::isfinite(value)) {
        out += "—";
        return;
    }
    // Plain digits, not an exponent, for the numbers a reader meets:
    // "0.00001", never "1e-05"; the shortest form for the far ones.
    const double size = std::abs(value);
    if (size >= 1e15 || (size < 1e-9 && size != 0)) {
        style.append_styled(out, shortest_digits(value));
        return;
    }
    char digits[400];
    const auto result =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    if (result.ec != std::errc()) {
        out += shortest_digits(value);
        return;
    }
    style.append_styled(out, std::string_view(digits, result.ptr));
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
