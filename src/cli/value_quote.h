#pragma once

#include <QString>

#include <string_view>

namespace stelovir {

// The most characters of a value a message quotes.
inline constexpr qsizetype quoted_length = 40;

// A value as a message quotes it: whole up to quoted_length characters,
// else its first ones and "…".
QString quoted(std::string_view value);

} // namespace stelovir
