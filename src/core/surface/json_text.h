#pragma once

#include <string>
#include <string_view>

namespace stelovir {

// A UTF-8 text as a JSON string, quotes included: quotes and backslashes
// escaped, every control character written as \u00XX, everything else as it
// is.
std::string json_string(std::string_view text);
void append_json_string(std::string& out, std::string_view text);

} // namespace stelovir
