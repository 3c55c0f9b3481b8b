#pragma once

#include "language/number_style.h"

#include <optional>
#include <string>
#include <string_view>

namespace stelovir {

// The shortest digits that read back as the same double ("3.2844706", "400",
// "1e-05"); a negative zero is written "0". The value must be finite.
std::string shortest_digits(double value);

// A number for reading, in the given style, as short as it reads back;
// "—" for a value that is not finite. (To fixed decimals:
// surface/number_style.h.)
std::string readable_shortest(double value, const NumberStyle& style);
void append_readable_shortest(std::string& out, double value, const NumberStyle& style);

// The number a whole text spells in the plain way (an optional sign, digits
// with a point, an exponent; blanks around it), nothing when the text is
// anything else.
std::optional<double> plain_number(std::string_view text);

// A whole number the text spells, nothing when it spells anything else.
std::optional<long long> plain_integer(std::string_view text);

} // namespace stelovir
