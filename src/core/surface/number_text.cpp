#include "surface/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

namespace stelovir {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Walks a text character by character, stepping over blanks.
class Scanner {
public:
    explicit Scanner(std::string_view text)
        : text_(text) {}

    // The next character that is not a blank, or '\0' at the end.
    char peek() {
        while (pos_ < text_.size() && is_blank(text_[pos_]))
            ++pos_;
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void take() { ++pos_; }
    std::size_t position() const { return pos_; }
    void rewind(std::size_t pos) { pos_ = pos; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The decimal magnitude of a mantissa written with digits and a point: the
// power of ten of its leading nonzero digit, plus one. Used only to tell an
// overflow from an underflow when the value does not fit a double.
long long leading_magnitude(const std::string& mantissa) {
    long long before_point = 0;
    long long zeros_after_point = 0;
    bool seen_point = false;
    bool seen_nonzero = false;
    for (const char c : mantissa) {
        if (c == '.') {
            seen_point = true;
        } else if (!seen_point) {
            if (seen_nonzero || c != '0') {
                seen_nonzero = true;
                ++before_point;
            }
        } else if (!seen_nonzero) {
            if (c == '0')
                ++zeros_after_point;
            else
                seen_nonzero = true;
        }
    }
    return before_point > 0 ? before_point : -zeros_after_point;
}

// A plain whole number, the common case: blanks, a sign and up to 15 digits
// with nothing after them. It is exact in a double, so this gives what the
// full reading below gives, without building any text.
std::optional<double> read_plain_integer(std::string_view text) {
    std::size_t i = 0;
    const auto skip_blanks = [&] {
        while (i < text.size() && is_blank(text[i]))
            ++i;
    };
    skip_blanks();
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
        skip_blanks();
    }
    const std::size_t first = i;
    long long value = 0;
    while (i < text.size() && i - first < 15 && is_digit(text[i])) {
        value = value * 10 + (text[i] - '0');
        ++i;
    }
    if (i == first || i != text.size())
        return std::nullopt;
    if (value == 0)
        return 0.0;
    return negative ? -static_cast<double>(value) : static_cast<double>(value);
}

} // namespace

double read_number(std::string_view text) {
    if (const std::optional<double> plain = read_plain_integer(text))
        return *plain;
    Scanner scan(text);
    bool negative = false;
    if (const char c = scan.peek(); c == '+' || c == '-') {
        negative = c == '-';
        scan.take();
    }

    std::string mantissa;
    bool seen_point = false;
    bool seen_digit = false;
    bool nonzero = false;
    for (char c = scan.peek();; c = scan.peek()) {
        if (is_digit(c)) {
            seen_digit = true;
            nonzero = nonzero || c != '0';
        } else if (c == '.' && !seen_point) {
            seen_point = true;
        } else {
            break;
        }
        mantissa += c;
        scan.take();
    }
    if (!seen_digit || !nonzero)
        return 0.0;

    // An exponent counts only with at least one digit: "1e" and "1e+" read 1.
    std::string exponent;
    long long exponent_value = 0;
    const std::size_t before_exponent = scan.position();
    if (const char c = scan.peek(); c == 'e' || c == 'E') {
        scan.take();
        bool exponent_negative = false;
        if (const char sign = scan.peek(); sign == '+' || sign == '-') {
            exponent_negative = sign == '-';
            exponent += sign;
            scan.take();
        }
        bool exponent_digits = false;
        for (char d = scan.peek(); is_digit(d); d = scan.peek()) {
            exponent_digits = true;
            exponent += d;
            if (exponent_value < 1'000'000'000)
                exponent_value = exponent_value * 10 + (d - '0');
            scan.take();
        }
        if (!exponent_digits) {
            exponent.clear();
            scan.rewind(before_exponent);
        }
        if (exponent_negative)
            exponent_value = -exponent_value;
    }

    std::string number = mantissa;
    if (!exponent.empty())
        number += 'e' + exponent;
    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        const bool overflow = leading_magnitude(mantissa) + exponent_value > 0;
        value = overflow ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (result.ec != std::errc()) {
        value = 0.0;
    }
    if (value == 0.0)
        return 0.0;
    return negative ? -value : value;
}

std::string integer_text(long long value) {
    return std::to_string(value);
}

int scroll_integer(double value) {
    // nearbyint rounds in the default mode: to nearest, halves to even.
    return static_cast<int>(std::nearbyint(value));
}

std::string print_number(double value) {
    std::string text = value < 0 ? "-" : " ";
    if (std::isnan(value)) {
        text += "NaN";
    } else if (std::isinf(value)) {
        text += "\u221E";
    } else {
        char digits[64];
        const auto result = std::to_chars(digits, digits + sizeof digits, std::fabs(value));
        text.append(digits, result.ptr);
    }
    text += ' ';
    return text;
}

} // namespace stelovir
