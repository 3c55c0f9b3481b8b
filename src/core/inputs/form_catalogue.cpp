#include "inputs/form_catalogue.h"

#include <array>

namespace stelovir::catalogue {

namespace {
template <std::size_t n, typename Control>
std::string_view named(const std::array<std::string_view, n>& names, Control control) {
    return names.at(index_of(control));
}
} // namespace

std::string_view control_name(Box box) {
    static constexpr std::array<std::string_view, box_count> names{
        "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"};
    return named(names, box);
}

std::string_view control_name(Bar bar) {
    static constexpr std::array<std::string_view, bar_count> names{"VScroll1", "VScroll2",
                                                                   "VScroll3", "HScroll1"};
    return named(names, bar);
}

std::string_view control_name(Check check) {
    static constexpr std::array<std::string_view, 2> names{"Check1", "Check2"};
    return named(names, check);
}

std::string_view control_name(List list) {
    static constexpr std::array<std::string_view, 2> names{"Combo1", "Combo2"};
    return named(names, list);
}

std::string_view control_name(Switchable control) {
    static constexpr std::array<std::string_view, switchable_count> names{
        "Text4", "Text5", "Text6", "Text7", "Label10", "Combo2"};
    return named(names, control);
}

} // namespace stelovir::catalogue
