#pragma once

#include <string>
#include <string_view>

namespace stelovir::testing {

// Checks the reading and writing of numbers on one arbitrary input: reading
// never gives NaN and agrees with the C library's reading of the same number;
// a printed finite number reads back equal; a minus sign negates; integers
// and the input's first eight bytes, taken as a double and as an integer,
// survive printing and reading; scroll rounding is to the nearest, halves to
// even. Returns the first broken property, or an empty string.
std::string check_number_text(std::string_view input);

} // namespace stelovir::testing
