#include "cli/card_content.h"

#include "cli/cli_texts.h"
#include "cli/number_format.h"
#include "cli/solution_rows.h"
#include "language/interface_texts.h"
#include "output/solution_summary.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace stelovir {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

ValueGrid heights_around(double height, int rows) {
    constexpr double step = 50;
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

int default_card_rows(QSizeF page_mm) {
    // A5 takes nine below its picture; a larger page, whose type grows with
    // its width, has room for more in its greater height.
    return page_mm.height() > 290 ? 15 : page_mm.height() > 220 ? 13 : 9;
}

CardContent card_content(const PictureInputs& inputs, const ValueGrid& heights,
                         const OutputUnits& units) {
    const SightState& s = inputs.setup.state;
    const ControlView& c = inputs.setup.controls;
    const double height = box_number(c.Text1);
    const NumberStyle sign = interface_number_style();
    const bool metric = units.system == UnitSystem::metric;
    const auto shown = [&sign](double value) { return q(readable_shortest(value, sign)); };
    // An input in feet or knots, to a tenth.
    const auto converted = [&](double value, double factor) {
        return metric ? shown(value) : q(readable_fixed(value * factor, 1, sign));
    };
    CardContent card;
    card.title =
        QCoreApplication::translate("cli", "Стеловир — карточка бомбометания с пикирования");
    card.inputs_heading = QCoreApplication::translate("cli", "Исходные данные");
    const auto line = [&card](const QString& label, const QString& value) {
        card.inputs.push_back(QCoreApplication::translate("cli", "%1: %2").arg(label, value));
    };
    line(QCoreApplication::translate("cli", "Высота сброса, %1").arg(units.length_name()),
         converted(height, units.length_factor));
    line(cli_text::column_angle(), shown(box_number(c.Text2)));
    line(QCoreApplication::translate("cli", "Скорость самолета, %1").arg(units.speed_name()),
         converted(box_number(c.Text3), units.speed_factor));
    line(QCoreApplication::translate("cli", "Масштаб прицела"),
         QCoreApplication::translate("cli", "%1 %").arg(QString::number(inputs.scale_percent)));
    line(QCoreApplication::translate("cli", "Тип прицела"), shown_entry(c.Combo1));
    line(QCoreApplication::translate("cli", "Маркер цели"),
         c.Check2 ? shown_entry(c.Combo2) : QCoreApplication::translate("cli", "нет"));
    line(QCoreApplication::translate("cli", "Скорость цели, %1").arg(units.speed_name()),
         converted(box_number(c.Text7), units.speed_factor));
    const auto& [eh, ea, ev] = inputs.error_numbers;
    line(QCoreApplication::translate("cli", "Погрешность"),
         c.Check1 ? QCoreApplication::translate("cli", "±%1\u00a0%2, ±%3\u00a0град, ±%4\u00a0%5")
                        .arg(converted(eh, units.length_factor), units.length_name(), shown(ea),
                             converted(ev, units.speed_factor), units.speed_name())
                  : QCoreApplication::translate("cli", "не учитывается"));
    line(QCoreApplication::translate("cli", "Центр прицела"),
         QCoreApplication::translate("cli", "%1, %2\u00a0мм")
             .arg(QString::number(s.center_x), QString::number(s.center_y)));

    card.solution_heading = QCoreApplication::translate("cli", "Решение");
    for (const QString& text : solution_readout(s, units.system))
        card.solution.push_back(text);
    if (c.Check1)
        for (const QString& text : band_readout(s, units.system))
            card.solution.push_back(text);

    card.table_heading =
        QCoreApplication::translate("cli", "По высотам сброса: угол %1\u00a0град, скорость "
                                           "%2\u00a0%3, масштаб %4\u00a0%")
            .arg(shown(box_number(c.Text2)), converted(box_number(c.Text3), units.speed_factor),
                 units.speed_name(), QString::number(inputs.scale_percent));
    card.table_continued = QCoreApplication::translate("cli", "По высотам сброса (продолжение)");
    card.inputs_line =
        QCoreApplication::translate("cli", "%1\u00a0%2, %3\u00a0град, %4\u00a0%5, масштаб "
                                           "%6\u00a0%, %7")
            .arg(converted(height, units.length_factor), units.length_name(),
                 shown(box_number(c.Text2)), converted(box_number(c.Text3), units.speed_factor),
                 units.speed_name(), QString::number(inputs.scale_percent), shown_entry(c.Combo1));
    card.columns = {QCoreApplication::translate("cli", "Высота, %1").arg(units.length_name()),
                    QCoreApplication::translate("cli", "Время, с"),
                    QCoreApplication::translate("cli", "Дальность, %1").arg(units.length_name()),
                    QCoreApplication::translate("cli", "Упреждение, град"),
                    QCoreApplication::translate("cli", "Вынос, мм")};
    if (c.Check1) {
        card.columns.push_back(cli_text::column_plus_offset());
        card.columns.push_back(cli_text::column_minus_offset());
    }
    SightState row_state = s;
    for (std::int64_t i = 0; i < heights.count; ++i) {
        const double h = heights.value(i);
        set_box_numbers(row_state, h, std::nullopt, std::nullopt);
        const ReleaseSolution solved = solve_release(row_state, nominal_inputs(row_state));
        std::vector<QString> cells{
            converted(h, units.length_factor), q(readable_fixed(solved.fall_time, 2, sign)),
            q(readable_fixed(solved.ground_range * units.length_factor, 1, sign)),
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
