#pragma once

#include "sight/solution_readout.h"
#include "surface/number_style.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace stelovir::web {

// The solution readout's sentences and number style in the page's language,
// as the page's script hands them over from its translation.
class ReadoutWords {
public:
    // sentences: lines, each sentence as written followed by the same as
    // shown (none: as written); decimal_sign: the language's, '.' or ','.
    void set(std::string_view sentences, char decimal_sign);

    // The readout written so; it refers to these words and lives no longer.
    ReadoutStyle style() const;

private:
    std::unordered_map<std::string, std::string> shown_;
    NumberStyle numbers_ = decimal_comma_style();
};

} // namespace stelovir::web
