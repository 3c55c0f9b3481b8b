#pragma once

#include <string>
#include <string_view>

namespace stelovir {

// The leading decimal number of a text: an optional sign, digits with one
// optional point, an optional exponent. Blanks are skipped anywhere in it; any
// other character (a comma too) ends it. A text without a number reads 0.
// A number too large for a double reads as an infinity of its sign.
double read_number(std::string_view text);

// An integral value written as its digits: "400", "-20".
std::string integer_text(long long value);

// The integer a scroll bar takes for a value: nearest, halves to even.
// The value must lie well inside the range of int.
int scroll_integer(double value);

// A finite number as the shortest digits that read back as the same value,
// with its minus sign: "-0.0125", "400", "1e+20".
std::string shortest_number_text(double value);

// A number as Print writes it: a leading blank (or its minus sign), the
// shortest digits that read back as the same value, a trailing blank.
std::string print_number(double value);

} // namespace stelovir
