#include "number_properties.h"

#include "surface/number_text.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace stelovir::testing {

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::string show(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// The C library's reading in the "C" locale, whatever locale is in force.
class CReader {
public:
    CReader()
        : locale_(newlocale(LC_ALL_MASK, "C", nullptr)) {}
    ~CReader() {
        if (locale_)
            freelocale(locale_);
    }
    CReader(const CReader&) = delete;
    CReader& operator=(const CReader&) = delete;
    double operator()(const std::string& text) const {
        return strtod_l(text.c_str(), nullptr, locale_);
    }

private:
    locale_t locale_;
};

// The number a text starts with, found independently of the reader under
// test: drop every blank, then take the longest prefix of the form
// [sign] digits-with-one-point [e [sign] digits]. Empty when there is none.
std::string leading_number(std::string_view text) {
    std::string packed;
    for (const char c : text)
        if (!is_blank(c))
            packed += c;
    std::size_t i = 0;
    if (i < packed.size() && (packed[i] == '+' || packed[i] == '-'))
        ++i;
    bool point = false;
    bool digit = false;
    for (; i < packed.size(); ++i) {
        if (is_digit(packed[i]))
            digit = true;
        else if (packed[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (!digit)
        return {};
    std::size_t end = i;
    if (i < packed.size() && (packed[i] == 'e' || packed[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < packed.size() && (packed[j] == '+' || packed[j] == '-'))
            ++j;
        const std::size_t digits = j;
        while (j < packed.size() && is_digit(packed[j]))
            ++j;
        if (j > digits)
            end = j;
    }
    return packed.substr(0, end);
}

std::string round_trip(double v) {
    const std::string printed = print_number(v);
    if (printed.size() < 3 || (printed.front() != ' ' && printed.front() != '-') ||
        printed.back() != ' ')
        return "print_number(" + show(v) + ") is \"" + printed + "\"";
    if (const double back = read_number(printed); back != v)
        return "print_number(" + show(v) + ") = \"" + printed + "\" reads back as " + show(back);
    return {};
}

} // namespace

std::string check_number_text(std::string_view input) {
    const double r = read_number(input);
    if (std::isnan(r))
        return "read_number gave NaN";

    static const CReader c_reader;
    const std::string number = leading_number(input);
    const double expected = number.empty() ? 0.0 : c_reader(number);
    if (r != expected)
        return "read_number gave " + show(r) + " where the C library reads \"" + number + "\" as " +
               show(expected);

    if (std::isfinite(r))
        if (std::string problem = round_trip(r); !problem.empty())
            return problem;

    std::size_t first = 0;
    while (first < input.size() && is_blank(input[first]))
        ++first;
    if (first == input.size() || (input[first] != '+' && input[first] != '-')) {
        const double negated = read_number("-" + std::string(input));
        if (negated != -r)
            return "a leading minus reads " + show(negated) + ", not " + show(-r);
    }

    if (input.size() >= 8) {
        double d = 0;
        std::memcpy(&d, input.data(), sizeof d);
        if (std::isfinite(d)) {
            if (std::string problem = round_trip(d); !problem.empty())
                return problem;
        } else {
            print_number(d); // only must not fail
        }
        long long n = 0;
        std::memcpy(&n, input.data(), sizeof n);
        if (const double back = read_number(integer_text(n)); back != static_cast<double>(n))
            return "integer_text(" + std::to_string(n) + ") reads back as " + show(back);
    }

    if (std::fabs(r) < 2e9) {
        const int s = scroll_integer(r);
        const double distance = std::fabs(s - r);
        if (distance > 0.5 || (distance == 0.5 && s % 2 != 0))
            return "scroll_integer(" + show(r) + ") is " + std::to_string(s);
    }
    return {};
}

} // namespace stelovir::testing
