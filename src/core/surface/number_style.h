#pragma once

#include <string>
#include <string_view>

namespace stelovir {

// How the texts for reading (readouts, cards, Markdown tables, messages)
// write a number: a decimal sign, and a whole part of five digits or more
// grouped in threes ("1239,5", "12 345,5" with a decimal comma and a no-break
// space; "1239.5", "12,345.5" with a point and a comma). A zero is never
// written with a minus.
struct NumberStyle {
    char decimal_sign = ',';
    std::string group_separator = "\u00a0";

    // Plain digits as this style writes them: "-1234567.5" becomes
    // "-1 234 567,5". A text that is not plain digits is kept as it is.
    std::string styled(std::string_view plain) const;
    // The same, appended to out.
    void append_styled(std::string& out, std::string_view plain) const;
};

// Russian's style: a decimal comma, groups apart by a no-break space.
NumberStyle decimal_comma_style();
// English's: a decimal point, groups apart by a comma.
NumberStyle decimal_point_style();

// A number to the given decimals (0 to 20), in the style; "—" for one that
// is not finite.
std::string readable_fixed(double value, int decimals, const NumberStyle& style);
void append_readable_fixed(std::string& out, double value, int decimals, const NumberStyle& style);

// The same with the trailing zeros of the fraction left out: to at most the
// given decimals ("0,5", "36", "0,123").
std::string readable_trimmed(double value, int decimals, const NumberStyle& style);

// A number rounded to at most the given significant digits (1 to 17),
// trailing zeros left out, in plain digits; "—" for one that is not finite.
std::string readable_significant(double value, int digits, const NumberStyle& style);

// The exact digits of a finite number to the given decimals (0 to 20), with
// a point whatever the C library's locale: "-1234.50". They come from the
// C++ library's conversion where it has one (it is the faster), else from
// printf's, which gives the same digits.
std::string fixed_digits(double value, int decimals);
std::string fixed_digits_by_printf(double value, int decimals);

} // namespace stelovir
