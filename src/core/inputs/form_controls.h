#pragma once

#include "inputs/option_controls.h"
#include "redraw/routine_table.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

namespace stelovir {

// The window's controls that carry state, by their names.
enum class Box { Text1, Text2, Text3, Text4, Text5, Text6, Text7 };
enum class Bar { VScroll1, VScroll2, VScroll3, HScroll1 };
enum class Check { Check1, Check2 };
enum class List { Combo1, Combo2 };
enum class Button {
    Command2,
    Command3,
    Command4,
    Command5,
    Command6,
    Command7,
    Command8,
    Command9
};

inline constexpr std::size_t box_count = 7;
// Text1 to Text3, the boxes a live feed fills.
inline constexpr std::size_t main_box_count = 3;
inline constexpr std::size_t bar_count = 4;
inline constexpr std::size_t switchable_count = 6;
// One picture beside the reticle list for each reticle.
inline constexpr std::size_t reticle_picture_count = reticle_routines.size();

constexpr std::size_t index_of(auto control) {
    return static_cast<std::size_t>(control);
}

// Live mode: the three main boxes filled from outside.
struct LiveControls {
    bool on = false;
    // Whether each main box's last value lies outside its range.
    std::array<bool, main_box_count> out_of_range{};
    // Each main box's text for the last value it accepted (before the first,
    // the text it held as live mode began): what the picture is drawn from
    // while its value is out of range, and what the box keeps at the end.
    std::array<std::string, main_box_count> accepted;

    bool operator==(const LiveControls&) const = default;
};

// What every control of the form shows. Texts are UTF-8; a list's text is an
// entry's name as written (Russian), or whatever was typed into it.
struct FormControls {
    std::array<std::string, box_count> texts; // Text1 to Text7
    std::array<int, bar_count> bars{};        // VScroll1 to VScroll3, HScroll1
    std::string label8;                       // the scale in per cent
    std::array<bool, 2> checks{};             // Check1, Check2
    std::array<std::string, 2> lists;         // Combo1, Combo2
    std::array<bool, switchable_count> enabled{};
    // Which of Picture1 to Picture4 is shown alone; none while all four are
    // shown as they are made, Picture1 in front.
    std::optional<std::size_t> reticle_picture;
    LiveControls live;

    const std::string& text(Box box) const { return texts[index_of(box)]; }
    int bar(Bar bar) const { return bars[index_of(bar)]; }
    bool ticked(Check check) const { return checks[index_of(check)]; }
    const std::string& list(List list) const { return lists[index_of(list)]; }
    bool is_enabled(Switchable control) const { return enabled[index_of(control)]; }

    bool operator==(const FormControls&) const = default;
};

} // namespace stelovir
