#include "cli/box_rules.h"

#include "cli/number_format.h"
#include "inputs/sight_setup.h"
#include "surface/number_text.h"

namespace stelovir {

GridBox grid_box_of(std::string_view key) {
    if (key == "angle")
        return GridBox::angle;
    if (key == "speed")
        return GridBox::speed;
    return GridBox::height;
}

PastedNumber paste_into_box(GridBox box, double number) {
    InputTexts inputs;
    std::optional<std::string>& text = box == GridBox::height  ? inputs.drop_height
                                       : box == GridBox::angle ? inputs.dive_angle
                                                               : inputs.plane_speed;
    text = shortest_digits(number);
    const std::variant<SightSetup, InputRejection> set = set_up(inputs);
    if (const auto* rejection = std::get_if<InputRejection>(&set))
        return {.accepted = false, .number = 0, .member = 0, .refused_by = rejection->field};
    const SightSetup& setup = std::get<SightSetup>(set);
    switch (box) {
    case GridBox::height:
        return {.accepted = true,
                .number = read_number(setup.controls.Text1),
                .member = setup.state.drop_height,
                .refused_by = nullptr};
    case GridBox::angle:
        return {.accepted = true,
                .number = read_number(setup.controls.Text2),
                .member = setup.state.dive_angle,
                .refused_by = nullptr};
    case GridBox::speed:
        break;
    }
    return {.accepted = true,
            .number = read_number(setup.controls.Text3),
            .member = setup.state.plane_speed,
            .refused_by = nullptr};
}

} // namespace stelovir
