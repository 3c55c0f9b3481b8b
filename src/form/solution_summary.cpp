/*
 * Recomputes the solution from the inputs of a drawn state and formats four of its results as
 * text. The work is done on a copy, so the caller's state stays as it was.
 */
#include "form/solution_summary.h"

#include "sight/sight_calc.h"

#include <cmath>

namespace stelovir {

QString solution_summary(const SightState& drawn) {
    SightState solved = drawn;
    Sight_calc(solved, solved.drop_height, solved.dive_angle, solved.plane_speed);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    const auto number = [&](double value, int decimals) {
        return russian.toString(value, 'f', decimals);
    };
    // The angle is turned from radians to degrees: 0.1 shows as 5,73°, with the Russian decimal
    // comma.
    return QStringLiteral("Время падения: %1 с\nДальность по земле: %2 м\n"
                          "Угол упреждения: %3°\nВынос прицела: %4 мм")
        .arg(number(solved.fall_time, 2), number(solved.ground_range, 1),
             number(solved.lead_angle * 180 / M_PI, 2), number(solved.sight_offset, 1));
}

} // namespace stelovir
