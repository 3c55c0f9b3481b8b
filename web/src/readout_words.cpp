#include "readout_words.h"

#include <sstream>

namespace stelovir::web {

void ReadoutWords::set(std::string_view sentences, char decimal_sign) {
    shown_.clear();
    std::istringstream in{std::string(sentences)};
    for (std::string written, shown; std::getline(in, written) && std::getline(in, shown);)
        shown_[written] = shown;
    numbers_ = decimal_sign == '.' ? decimal_point_style() : decimal_comma_style();
}

ReadoutStyle ReadoutWords::style() const {
    return {.numbers = numbers_, .units = UnitSystem::metric, .shown = [this](const char* written) {
                const auto found = shown_.find(written);
                return found != shown_.end() ? found->second : std::string(written);
            }};
}

} // namespace stelovir::web
