#include "sight/solution_readout.h"

#include <cmath>

namespace stelovir {

namespace {

std::string shown(const ReadoutStyle& style, const char* written) {
    return style.shown ? style.shown(written) : std::string(written);
}

std::string mark_line(const char* sign, const BandMark& mark, const ReadoutStyle& style) {
    const NumberStyle& numbers = style.numbers;
    const bool metric = style.units == UnitSystem::metric;
    // Inputs in metres and km/h as short as they read; turned into feet and
    // knots, to a tenth.
    const auto input = [&](double value) {
        return metric ? readable_significant(value, 6, numbers) : readable_fixed(value, 1, numbers);
    };
    const std::string inputs = filled(
        shown(style, STELOVIR_TRANSLATABLE("readout", "%1 %2, %3°, %4 %5")),
        {input(length_in(style.units, mark.inputs.h)), shown(style, length_unit(style.units)),
         readable_significant(mark.inputs.a * 180 / M_PI, 6, numbers),
         input(speed_in(style.units, mark.inputs.v)), shown(style, speed_unit(style.units))});
    if (!mark.solution)
        return filled(
            shown(style, STELOVIR_TRANSLATABLE(
                             "readout", "Отметка «%1» (%2): решения нет, отметки на картинке нет")),
            {sign, inputs});
    return filled(
        shown(style, STELOVIR_TRANSLATABLE("readout", "Отметка «%1» (%2): вынос прицела %3 мм")),
        {sign, inputs, readable_fixed(mark.solution->sight_offset, 1, numbers)});
}

} // namespace

double lead_angle_mils(const ReleaseSolution& solution) {
    return lead_angle_degrees(solution) * mils_per_degree;
}

std::vector<std::string> solution_lines(const ReleaseSolution& solved, const ReadoutStyle& style,
                                        bool with_mils) {
    const NumberStyle& numbers = style.numbers;
    const std::string lead = readable_fixed(lead_angle_degrees(solved), 2, numbers);
    return {filled(shown(style, STELOVIR_TRANSLATABLE("readout", "Время падения: %1 с")),
                   {readable_fixed(solved.fall_time, 2, numbers)}),
            filled(shown(style, STELOVIR_TRANSLATABLE("readout", "Дальность по земле: %1 %2")),
                   {readable_fixed(length_in(style.units, solved.ground_range), 1, numbers),
                    shown(style, length_unit(style.units))}),
            with_mils
                ? filled(shown(style,
                               STELOVIR_TRANSLATABLE("readout", "Угол упреждения: %1° (%2 мил)")),
                         {lead, readable_fixed(lead_angle_mils(solved), 1, numbers)})
                : filled(shown(style, STELOVIR_TRANSLATABLE("readout", "Угол упреждения: %1°")),
                         {lead}),
            filled(shown(style, STELOVIR_TRANSLATABLE("readout", "Вынос прицела: %1 мм")),
                   {readable_fixed(solved.sight_offset, 1, numbers)})};
}

std::vector<std::string> band_lines(const ErrorBand& band, const ReadoutStyle& style) {
    return {mark_line("+", band.plus, style), mark_line("−", band.minus, style)};
}

std::string filled(std::string_view sentence, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(sentence.size() + 16 * values.size());
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        const char next = i + 1 < sentence.size() ? sentence[i + 1] : '\0';
        const std::size_t index = static_cast<std::size_t>(next - '1');
        if (sentence[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            out += values[index];
            ++i;
        } else {
            out += sentence[i];
        }
    }
    return out;
}

} // namespace stelovir
