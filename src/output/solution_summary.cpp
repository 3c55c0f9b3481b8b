#include "output/solution_summary.h"

#include "sight/release_solution.h"

#include <QLocale>

#include <cmath>

namespace stelovir {

namespace {

QString number(double value, int decimals) {
    return QLocale(QLocale::Russian, QLocale::Russia).toString(value, 'f', decimals);
}

// An input as short as it reads: "350", "52,5".
QString input_number(double value) {
    return QLocale(QLocale::Russian, QLocale::Russia).toString(value, 'g', 6);
}

QString mark_line(const QString& sign, const BandMark& mark) {
    const QString inputs =
        QStringLiteral("%1 м, %2°, %3 км/ч")
            .arg(input_number(mark.inputs.h), input_number(mark.inputs.a * 180 / M_PI),
                 input_number(mark.inputs.v));
    if (!mark.solution)
        return QStringLiteral("Отметка «%1» (%2): решения нет, отметки на картинке нет")
            .arg(sign, inputs);
    return QStringLiteral("Отметка «%1» (%2): вынос прицела %3 мм")
        .arg(sign, inputs, number(mark.solution->sight_offset, 1));
}

} // namespace

QString solution_summary(const SightState& drawn) {
    const ReleaseSolution solved = solve_release(drawn, nominal_inputs(drawn));
    return QStringLiteral("Время падения: %1 с\nДальность по земле: %2 м\n"
                          "Угол упреждения: %3°\nВынос прицела: %4 мм")
        .arg(number(solved.fall_time, 2), number(solved.ground_range, 1),
             number(lead_angle_degrees(solved), 2), number(solved.sight_offset, 1));
}

QString band_summary(const SightState& drawn) {
    const ErrorBand band = solve_error_band(drawn);
    return mark_line(QStringLiteral("+"), band.plus) + QLatin1Char('\n') +
           mark_line(QStringLiteral("−"), band.minus);
}

} // namespace stelovir
