#include "output/solution_summary.h"

#include "language/interface_language.h"
#include "sight/release_solution.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace stelovir {

namespace {

// An input as short as it reads: "350", "52,5".
QString input_number(const QLocale& locale, double value) {
    return locale.toString(value, 'g', 6);
}

QString mark_line(const QString& sign, const BandMark& mark) {
    const QLocale locale = interface_locale();
    const QString inputs = QCoreApplication::translate("output", "%1 м, %2°, %3 км/ч")
                               .arg(input_number(locale, mark.inputs.h),
                                    input_number(locale, mark.inputs.a * 180 / M_PI),
                                    input_number(locale, mark.inputs.v));
    if (!mark.solution)
        return QCoreApplication::translate(
                   "output", "Отметка «%1» (%2): решения нет, отметки на картинке нет")
            .arg(sign, inputs);
    return QCoreApplication::translate("output", "Отметка «%1» (%2): вынос прицела %3 мм")
        .arg(sign, inputs, locale.toString(mark.solution->sight_offset, 'f', 1));
}

} // namespace

QString solution_summary(const SightState& drawn) {
    return solution_summary(solve_release(drawn, nominal_inputs(drawn)));
}

QString solution_summary(const ReleaseSolution& solved) {
    const QLocale locale = interface_locale();
    return QCoreApplication::translate("output", "Время падения: %1 с\nДальность по земле: %2 м\n"
                                                 "Угол упреждения: %3°\nВынос прицела: %4 мм")
        .arg(locale.toString(solved.fall_time, 'f', 2),
             locale.toString(solved.ground_range, 'f', 1),
             locale.toString(lead_angle_degrees(solved), 'f', 2),
             locale.toString(solved.sight_offset, 'f', 1));
}

QString band_summary(const SightState& drawn) {
    const ErrorBand band = solve_error_band(drawn);
    return mark_line(QStringLiteral("+"), band.plus) + QLatin1Char('\n') +
           mark_line(QStringLiteral("−"), band.minus);
}

} // namespace stelovir
