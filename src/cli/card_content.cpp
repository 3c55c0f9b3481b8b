#include "cli/card_content.h"

#include "cli/cli_texts.h"
#include "cli/number_format.h"
#include "cli/solution_rows.h"
#include "inputs/input_fields.h"
#include "language/interface_texts.h"
#include "output/solution_summary.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace stelovir {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

// Nine heights 50 m apart around the picture's own, which is always one of
// them, all within the height box's range.
ValueGrid heights_around(double height) {
    constexpr double step = 50;
    constexpr int rows = 9;
    const int below_room = static_cast<int>(std::floor((height - 100) / step));
    const int above_room = static_cast<int>(std::floor((3000 - height) / step));
    int below = std::clamp(rows / 2, 0, std::max(below_room, 0));
    const int above = std::clamp(rows - 1 - below, 0, std::max(above_room, 0));
    below = std::clamp(rows - 1 - above, 0, std::max(below_room, 0));
    return {.from = height - below * step,
            .to = height + above * step,
            .step = step,
            .count = below + above + 1};
}

CardContent card_content(const PictureInputs& inputs, const ValueGrid& heights) {
    const SightState& s = inputs.setup.state;
    const ControlView& c = inputs.setup.controls;
    const double height = box_number(c.Text1);
    const char sign = interface_decimal_sign();
    const auto shown = [sign](double value) { return q(readable_shortest(value, sign)); };
    CardContent card;
    card.title = cli_text::card_title();
    card.inputs_heading = cli_text::card_inputs_heading();
    const auto line = [&card](const QString& label, const QString& value) {
        card.inputs.push_back(cli_text::labelled(label, value));
    };
    line(cli_text::column_height(), shown(height));
    line(cli_text::column_angle(), shown(box_number(c.Text2)));
    line(cli_text::column_speed(), shown(box_number(c.Text3)));
    line(cli_text::input_scale(),
         cli_text::input_scale_value(QString::number(inputs.scale_percent)));
    line(cli_text::input_reticle(), shown_entry(c.Combo1));
    line(cli_text::input_target(), c.Check2 ? shown_entry(c.Combo2) : cli_text::nothing_chosen());
    line(cli_text::input_target_speed(), shown(box_number(c.Text7)));
    const auto& [eh, ea, ev] = inputs.error_numbers;
    line(cli_text::input_errors(),
         c.Check1 ? cli_text::input_errors_values(shown(eh), shown(ea), shown(ev))
                  : cli_text::not_counted());
    line(cli_text::input_center(),
         cli_text::input_center_value(QString::number(s.center_x), QString::number(s.center_y)));

    card.solution_heading = cli_text::card_solution_heading();
    QString solution = solution_summary(s);
    if (c.Check1)
        solution += QLatin1Char('\n') + band_summary(s);
    for (const QString& text : solution.split(QLatin1Char('\n')))
        card.solution.push_back(text);

    card.table_heading =
        cli_text::card_table_heading(shown(box_number(c.Text2)), shown(box_number(c.Text3)),
                                     QString::number(inputs.scale_percent));
    card.table_continued = cli_text::card_table_continued();
    card.columns = {cli_text::card_column_height(), cli_text::card_column_fall_time(),
                    cli_text::card_column_ground_range(), cli_text::card_column_lead_angle(),
                    cli_text::card_column_sight_offset()};
    if (c.Check1) {
        card.columns.push_back(cli_text::column_plus_offset());
        card.columns.push_back(cli_text::column_minus_offset());
    }
    SightState row_state = s;
    for (std::int64_t i = 0; i < heights.count; ++i) {
        const double h = heights.value(i);
        row_state.drop_height = fields::drop_height.member(h);
        const ReleaseSolution solved = solve_release(row_state, nominal_inputs(row_state));
        std::vector<QString> cells{shown(h), q(readable_fixed(solved.fall_time, 2, sign)),
                                   q(readable_fixed(solved.ground_range, 1, sign)),
                                   q(readable_fixed(lead_angle_degrees(solved), 2, sign)),
                                   q(readable_fixed(solved.sight_offset, 1, sign))};
        if (c.Check1) {
            const ErrorBand band = solve_error_band(row_state);
            cells.push_back(q(readable_offset(band.plus.solution, sign)));
            cells.push_back(q(readable_offset(band.minus.solution, sign)));
        }
        if (h == s.drop_height)
            card.marked_row = card.rows.size();
        card.rows.push_back(std::move(cells));
    }
    return card;
}

} // namespace stelovir
