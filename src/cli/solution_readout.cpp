/*
 * Words the solved release as lines of text for the reader, in the chosen units and the
 * interface's number style. solution_readout solves for the nominal inputs, while band_readout
 * solves the error band once and passes its two marks to mark_line. Lengths and speeds are
 * multiplied by the unit factors just before formatting, but the sight offset is in millimetres in
 * both unit systems.
 */
#include "cli/solution_readout.h"

#include "cli/number_format.h"
#include "cli/solution_rows.h"
#include "sight/release_solution.h"

#include <QCoreApplication>

#include <cmath>

namespace stelovir {

namespace {

QString fixed(double value, int decimals, const NumberStyle& style) {
    return QString::fromStdString(readable_fixed(value, decimals, style));
}

QString mark_line(const QString& sign, const BandMark& mark, const OutputUnits& units) {
    const NumberStyle style = interface_number_style();
    const bool metric = units.system == UnitSystem::metric;
    // Metric inputs keep six significant digits; in other units the converted value is cut to one
    // decimal, as it is seldom round.
    const auto input = [&](double value) {
        return metric ? QString::fromStdString(readable_significant(value, 6, style))
                      : fixed(value, 1, style);
    };
    // The angle is held in radians: π/3 is shown as 60°.
    const QString inputs =
        QCoreApplication::translate("cli", "%1 %2, %3°, %4 %5")
            .arg(input(mark.inputs.h * units.length_factor), units.length_name(),
                 QString::fromStdString(readable_significant(mark.inputs.a * 180 / M_PI, 6, style)),
                 input(mark.inputs.v * units.speed_factor), units.speed_name());
    // A mark can lack a solution, so this check has to come before the offset is read. The inputs
    // are still told.
    if (!mark.solution)
        return QCoreApplication::translate(
                   "cli", "Отметка «%1» (%2): решения нет, отметки на картинке нет")
            .arg(sign, inputs);
    return QCoreApplication::translate("cli", "Отметка «%1» (%2): вынос прицела %3 мм")
        .arg(sign, inputs, fixed(mark.solution->sight_offset, 1, style));
}

} // namespace

QStringList solution_readout(const SightState& drawn, const OutputUnits& units) {
    const ReleaseSolution solved = solve_release(drawn, nominal_inputs(drawn));
    const NumberStyle style = interface_number_style();
    // The ground range is the one line here that follows the chosen units.
    return {
        QCoreApplication::translate("cli", "Время падения: %1 с")
            .arg(fixed(solved.fall_time, 2, style)),
        QCoreApplication::translate("cli", "Дальность по земле: %1 %2")
            .arg(fixed(solved.ground_range * units.length_factor, 1, style), units.length_name()),
        QCoreApplication::translate("cli", "Угол упреждения: %1° (%2 мил)")
            .arg(fixed(lead_angle_degrees(solved), 2, style),
                 fixed(lead_angle_mils(solved), 1, style)),
        QCoreApplication::translate("cli", "Вынос прицела: %1 мм")
            .arg(fixed(solved.sight_offset, 1, style))};
}

QStringList band_readout(const SightState& drawn, const OutputUnits& units) {
    const ErrorBand band = solve_error_band(drawn);
    // The plus mark comes first. The second sign is the true minus character, not a hyphen.
    return {mark_line(QStringLiteral("+"), band.plus, units),
            mark_line(QStringLiteral("−"), band.minus, units)};
}

} // namespace stelovir
