#include "output/solution_summary.h"

#include "language/number_style.h"
#include "sight/solution_readout.h"

#include <QCoreApplication>

namespace stelovir {

namespace {

std::string translated(const char* written) {
    return QCoreApplication::translate("readout", written).toStdString();
}

ReadoutStyle interface_style(UnitSystem units) {
    return {.numbers = interface_number_style(), .units = units, .shown = translated};
}

QStringList shown_lines(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines)
        out.push_back(QString::fromStdString(line));
    return out;
}

} // namespace

QString solution_summary(const ReleaseSolution& solved) {
    return shown_lines(solution_lines(solved, interface_style(UnitSystem::metric), false))
        .join(QLatin1Char('\n'));
}

QStringList solution_readout(const SightState& drawn, UnitSystem units) {
    return shown_lines(
        solution_lines(solve_release(drawn, nominal_inputs(drawn)), interface_style(units), true));
}

QStringList band_readout(const SightState& drawn, UnitSystem units) {
    return shown_lines(band_lines(solve_error_band(drawn), interface_style(units)));
}

QString shown_unit(const char* written) {
    return QString::fromStdString(translated(written));
}

} // namespace stelovir
