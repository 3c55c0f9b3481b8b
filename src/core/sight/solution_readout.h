#pragma once

#include "sight/output_units.h"
#include "sight/release_solution.h"
#include "surface/number_style.h"

#include <functional>
#include <string>
#include <vector>

namespace stelovir {

// Gives a sentence of the readout, as written in Russian, in the interface's
// language, its placeholders (%1, %2, ...) kept. A face may keep its
// translation with it (the page hands it over from its script).
using ShownReadoutText = std::function<std::string(const char* written)>;

// How a face writes the readout: the numbers' style, the units, and the
// translation of its sentences (context "readout"; nullptr: as written).
struct ReadoutStyle {
    NumberStyle numbers = decimal_comma_style();
    UnitSystem units = UnitSystem::metric;
    ShownReadoutText shown = nullptr;
};

// The solution of a picture, one line each, the numbers rounded as the
// window's tooltip rounds them: fall time, ground range, lead angle and sight
// offset. with_mils adds the lead angle in NATO mils, 6400 to the circle.
std::vector<std::string> solution_lines(const ReleaseSolution& solved, const ReadoutStyle& style,
                                        bool with_mils);

// The error band, one line per mark: its shifted inputs and where it sits,
// or that it has no solution and is left out of the picture.
std::vector<std::string> band_lines(const ErrorBand& band, const ReadoutStyle& style);

// Degrees as NATO mils, 6400 to the circle.
inline constexpr double mils_per_degree = 6400.0 / 360.0;

// A lead angle in NATO mils.
double lead_angle_mils(const ReleaseSolution& solution);

// A sentence with its placeholders %1 to %9 filled in, whatever their order.
std::string filled(std::string_view sentence, const std::vector<std::string>& values);

} // namespace stelovir
