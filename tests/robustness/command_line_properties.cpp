#include "command_line_properties.h"

#include "cli/invocation.h"
#include "cli/picture_inputs.h"
#include "cli/value_grid.h"
#include "inputs/input_fields.h"
#include "redraw/routine_table.h"

#include <vector>

namespace stelovir::testing {

namespace {

std::string check_inputs(const PictureInputs& inputs) {
    const SightState& s = inputs.setup.state;
    const ControlView& c = inputs.setup.controls;
    if (!fields::drop_height.accepts(s.drop_height) || !fields::dive_angle.accepts(s.dive_angle) ||
        !fields::plane_speed.accepts(s.plane_speed))
        return "a height, angle or speed the window rejects";
    if (c.Check1 &&
        (!fields::err_height.accepts(s.err_height) || !fields::err_angle.accepts(s.err_angle) ||
         !fields::err_speed.accepts(s.err_speed)))
        return "an error the window rejects";
    if (!scale::bar_for_percent(inputs.scale_percent) || s.sight_scale < scale::bar_minimum ||
        s.sight_scale > scale::bar_maximum)
        return "a scale the bar cannot show";
    if (s.center_x < -10000 || s.center_x > 10000 || s.center_y < -10000 || s.center_y > 10000)
        return "a centre out of reach";
    if (find_reticle(c.Combo1) == nullptr || find_target(c.Combo2) == nullptr)
        return "a reticle or target the lists do not name";
    return {};
}

std::string check_grid(const Invocation& invocation, std::string_view key, GridBox box,
                       const NumberField& field) {
    for (const GivenOption* option : invocation.all(key)) {
        const auto read = read_grid_for(box, option->written, option->value);
        const ValueGrid* grid = std::get_if<ValueGrid>(&read);
        if (grid == nullptr)
            continue;
        if (grid->count < 1 || grid->count > grid_limit)
            return "a grid of no values or too many";
        const std::int64_t last = grid->count - 1;
        if (grid->written(0).compare(grid->from) != 0 ||
            grid->written(last).compare(grid->to) > 0 ||
            (grid->count > 1 && grid->written(last + 1).compare(grid->to) <= 0))
            return "a grid that stops short of its end or runs past it";
        if (!field.accepts(field.member(grid->value(0))) ||
            !field.accepts(field.member(grid->value(last))))
            return "a grid out of its box's range";
    }
    return {};
}

} // namespace

std::string check_command_line(std::string_view input) {
    std::vector<std::string> arguments(1);
    for (const char c : input) {
        if (c == '\n')
            arguments.emplace_back();
        else
            arguments.back() += c;
    }
    const auto read = read_invocation(arguments);
    const Invocation* invocation = std::get_if<Invocation>(&read);
    if (invocation == nullptr || invocation->command == Command::window)
        return {};
    const GridUse grids = invocation->command == Command::table  ? GridUse::table
                          : invocation->command == Command::card ? GridUse::card_height
                                                                 : GridUse::none;
    const auto inputs = read_picture_inputs(*invocation, grids);
    if (const PictureInputs* accepted = std::get_if<PictureInputs>(&inputs))
        if (std::string problem = check_inputs(*accepted); !problem.empty())
            return problem;
    std::string problem = check_grid(*invocation, "height", GridBox::height, fields::drop_height);
    if (problem.empty() && grids == GridUse::table)
        problem = check_grid(*invocation, "angle", GridBox::angle, fields::dive_angle);
    if (problem.empty() && grids == GridUse::table)
        problem = check_grid(*invocation, "speed", GridBox::speed, fields::plane_speed);
    return problem;
}

} // namespace stelovir::testing
