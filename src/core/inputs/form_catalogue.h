#pragma once

#include "inputs/form_controls.h"
#include "inputs/option_controls.h"

#include <string_view>

// The form's facts that every face shows and none repeats: the lists'
// entries are the routine table (redraw/routine_table.h: names as written,
// short names), the caption's words are redraw/caption_words.h, the start-up
// values sight/startup_values.h and the form as Load leaves it
// (loaded_form()), the number boxes' ranges inputs/input_fields.h. Here: the
// ranges the faces add, and the controls' names.
namespace stelovir::catalogue {

// The resolutions a picture is drawn at, dots per inch.
inline constexpr int lowest_dpi = 96;
inline constexpr int highest_dpi = 1200;

// How far from the picture's corner a link or a command may place the
// reticle centre, mm, either way.
inline constexpr int centre_reach = 10000;

// The controls' names, as the window names its controls and the page its
// elements: "Text1", "VScroll2", "Combo1", "Label10".
std::string_view control_name(Box box);
std::string_view control_name(Bar bar);
std::string_view control_name(Check check);
std::string_view control_name(List list);
std::string_view control_name(Switchable control);

} // namespace stelovir::catalogue
