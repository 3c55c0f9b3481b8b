#include "surface/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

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

// A number written as its digits and the power of ten of the first:
// 0.0125 is {"125", -2}.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The value nearest to a decimal, as read_number reads it.
double decimal_value(const Decimal& d) {
    const std::string text =
        d.digits + 'e' + std::to_string(d.exponent - static_cast<int>(d.digits.size()) + 1);
    return std::strtod(text.c_str(), nullptr);
}

// The positive finite value v correctly rounded to `count` digits. The
// printed text's point may be a comma in some locales: only its digits and
// exponent are taken.
Decimal rounded_decimal(double v, int count) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*e", count - 1, v);
    Decimal d;
    const char* c = buffer;
    for (; *c != 'e' && *c != '\0'; ++c)
        if (is_digit(*c))
            d.digits += *c;
    if (*c == 'e')
        d.exponent = std::atoi(c + 1);
    return d;
}

// The decimal one unit of its last digit away, up or down; the same number
// of digits, the exponent moving when the digits carry or borrow.
Decimal neighbour(Decimal d, int step) {
    const std::size_t n = d.digits.size();
    if (step > 0) {
        std::size_t i = n;
        while (i > 0 && d.digits[i - 1] == '9')
            d.digits[--i] = '0';
        if (i == 0) {
            d.digits = '1' + std::string(n - 1, '0');
            ++d.exponent;
        } else {
            ++d.digits[i - 1];
        }
    } else {
        std::size_t i = n;
        while (i > 0 && d.digits[i - 1] == '0')
            d.digits[--i] = '9';
        --d.digits[i - 1];
        if (d.digits[0] == '0') { // 1000 down to 0999: one power of ten less
            d.digits = std::string(n, '9');
            --d.exponent;
        }
    }
    return d;
}

// The fewest digits that read back as v; among several such, the nearest to
// v. The correctly rounded digits are the nearest; where the gap to the next
// value below is narrower than the one above (at a power of two), the
// neighbour above may read back when they do not.
Decimal shortest_decimal(double v) {
    for (int count = 1; count < 17; ++count) {
        const Decimal rounded = rounded_decimal(v, count);
        if (decimal_value(rounded) == v)
            return rounded;
        for (const int step : {1, -1}) {
            const Decimal other = neighbour(rounded, step);
            if (other.digits.size() == rounded.digits.size() && decimal_value(other) == v)
                return other;
        }
    }
    return rounded_decimal(v, 17);
}

// The shortest text that reads back as the positive finite v: plain digits
// ("0.0125", "400", a whole number with all its digits) or, when that is strictly shorter, the
// exponent form
// ("1e+20", "1.5e-07"), as the C++ library's shortest form writes it.
std::string shortest_text(double v) {
    if (v == 0)
        return "0";
    const Decimal d = shortest_decimal(v);
    const int n = static_cast<int>(d.digits.size());
    std::string plain;
    if (d.exponent < 0) {
        plain = "0." + std::string(-d.exponent - 1, '0') + d.digits;
    } else if (d.exponent + 1 >= n) {
        // A whole number is written with all its digits, exactly: 2^70 as
        // 1180591620717411303424, not with the shortest digits and zeros.
        char buffer[400];
        std::snprintf(buffer, sizeof buffer, "%.0f", v);
        plain = buffer;
    } else {
        plain = d.digits.substr(0, d.exponent + 1) + '.' + d.digits.substr(d.exponent + 1);
    }
    std::string scientific = d.digits.substr(0, 1);
    if (n > 1)
        scientific += '.' + d.digits.substr(1);
    const int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
    scientific += d.exponent < 0 ? "e-" : "e+";
    if (magnitude < 10)
        scientific += '0';
    scientific += std::to_string(magnitude);
    return scientific.size() < plain.size() ? scientific : plain;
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
    long long exponent_value = 0;
    const std::size_t before_exponent = scan.position();
    if (const char c = scan.peek(); c == 'e' || c == 'E') {
        scan.take();
        bool exponent_negative = false;
        if (const char sign = scan.peek(); sign == '+' || sign == '-') {
            exponent_negative = sign == '-';
            scan.take();
        }
        bool exponent_digits = false;
        for (char d = scan.peek(); is_digit(d); d = scan.peek()) {
            exponent_digits = true;
            if (exponent_value < 1'000'000'000)
                exponent_value = exponent_value * 10 + (d - '0');
            scan.take();
        }
        if (!exponent_digits) {
            exponent_value = 0;
            scan.rewind(before_exponent);
        }
        if (exponent_negative)
            exponent_value = -exponent_value;
    }

    // The digits without their point, the exponent moved to make up for it:
    // a text of digits and an exponent reads alike in every locale, so the
    // program's locale (a decimal comma in Russian) cannot change it.
    long long fraction_digits = 0;
    std::string number;
    number.reserve(mantissa.size() + 24);
    bool after_point = false;
    for (const char c : mantissa) {
        if (c == '.') {
            after_point = true;
            continue;
        }
        number += c;
        fraction_digits += after_point ? 1 : 0;
    }
    number += 'e';
    number += std::to_string(exponent_value - fraction_digits);
    // Correctly rounded, as every reading of a decimal number here is; too
    // large a number gives an infinity, too small a one zero.
    const double value = std::strtod(number.c_str(), nullptr);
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

std::string shortest_number_text(double value) {
    return (std::signbit(value) && value != 0 ? "-" : "") + shortest_text(std::fabs(value));
}

std::string print_number(double value) {
    std::string text = value < 0 ? "-" : " ";
    if (std::isnan(value)) {
        text += "NaN";
    } else if (std::isinf(value)) {
        text += "\u221E";
    } else {
        text += shortest_text(std::fabs(value));
    }
    text += ' ';
    return text;
}

} // namespace stelovir
