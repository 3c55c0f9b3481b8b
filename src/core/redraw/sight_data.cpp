#include "redraw/sight_data.h"

#include "surface/number_text.h"

#include <string>

namespace stelovir {

void sight_data(const ControlView& controls, Surface& bomb_sight, const CaptionWords& words) {
    const std::array<const std::string*, 4> texts{&controls.Text1, &controls.Text2, &controls.Text3,
                                                  &controls.Text7};
    bomb_sight.CurrentX(0);
    bomb_sight.CurrentY(0);
    for (std::size_t line = 0; line < texts.size(); ++line)
        bomb_sight.Print(words.before[line] + print_number(read_number(*texts[line])) +
                         words.after[line]);
}

} // namespace stelovir
