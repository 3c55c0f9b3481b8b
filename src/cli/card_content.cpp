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
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace stelovir {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// The superscript of a power of ten: "¹⁵", "⁻¹²".
QString superscript(int power) {
    static const char16_t digits[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";
    QString out = power < 0 ? QString(QChar(0x207B)) : QString();
    for (const QChar c : QString::number(std::abs(power)))
        out += QChar(digits[c.digitValue()]);
    return out;
}

// A number as the card shows it: to a thousandth at most, so that no digits
// run on however a value was written; one of a million billion or more as
// its first digits and a power of ten, "1,5 × 10¹⁵", which fits a line.
QString card_number(double value, const NumberStyle& style) {
    if (!(std::fabs(value) >= 1e15))
        return q(readable_trimmed(value, 3, style));
    // printf's digits, rounded once: "-1.500e+300", its point perhaps the
    // locale's comma.
    char printed[32];
    std::snprintf(printed, sizeof printed, "%.3e", value);
    const char* exponent = std::strchr(printed, 'e');
    std::string mantissa;
    for (const char* c = printed; c != exponent; ++c)
        mantissa += (*c >= '0' && *c <= '9') || *c == '-' ? *c : '.';
    while (mantissa.back() == '0')
        mantissa.pop_back();
    if (mantissa.back() == '.')
        mantissa.pop_back();
    return q(style.styled(mantissa)) + QStringLiteral("\u00a0×\u00a010") +
           superscript(std::atoi(exponent + 1));
}

} // namespace

ValueGrid heights_around(int height, int rows) {
    constexpr double step = 50;
    const int below_room = static_cast<int>(std::floor((height - 100) / step));
    const int above_room = static_cast<int>(std::floor((3000 - height) / step));
    int below = std::clamp(rows / 2, 0, std::max(below_room, 0));
    const int above = std::clamp(rows - 1 - below, 0, std::max(above_room, 0));
    below = std::clamp(rows - 1 - above, 0, std::max(below_room, 0));
    return ValueGrid::whole_numbers(height - below * static_cast<int>(step), static_cast<int>(step),
                                    below + above + 1);
}

int default_card_rows(QSizeF page_mm) {
    // A5 takes nine below its picture; a larger page, whose type grows with
    // its width, has room for more in its greater height.
    return page_mm.height() > 290 ? 15 : page_mm.height() > 220 ? 13 : 9;
}

CardContent card_content(const PictureInputs& inputs, TableAxis& heights,
                         const OutputUnits& units) {
    const SightState& s = inputs.setup.state;
    const ControlView& c = inputs.setup.controls;
    const double height = box_number(c.Text1);
    const NumberStyle sign = interface_number_style();
    const bool metric = units.system == UnitSystem::metric;
    // A number as the boxes hold it, to a thousandth at most: whatever digits
    // a value is written with, the card shows no long runs of them.
    const auto shown = [&sign](double value) { return card_number(value, sign); };
    // A length or a speed in the card's units: turned into feet or knots, to
    // a tenth.
    const auto length = [&](double metres) {
        return metric ? shown(metres) : q(readable_fixed(units.length(metres), 1, sign));
    };
    const auto speed = [&](double kmh) {
        return metric ? shown(kmh) : q(readable_fixed(units.speed(kmh), 1, sign));
    };
    CardContent card;
    card.document_title =
        QCoreApplication::translate("cli", "Стеловир: карточка сброса, %1 %2, %3 град, %4 %5")
            .arg(length(height), units.length_name(), shown(box_number(c.Text2)),
                 speed(box_number(c.Text3)), units.speed_name());
    card.title =
        QCoreApplication::translate("cli", "Стеловир — карточка бомбометания с пикирования");
    card.inputs_heading = QCoreApplication::translate("cli", "Исходные данные");
    const auto line = [&card](const QString& label, const QString& value) {
        card.inputs.push_back(QCoreApplication::translate("cli", "%1: %2").arg(label, value));
    };
    line(QCoreApplication::translate("cli", "Высота сброса, %1").arg(units.length_name()),
         length(height));
    line(cli_text::column_angle(), shown(box_number(c.Text2)));
    line(QCoreApplication::translate("cli", "Скорость самолета, %1").arg(units.speed_name()),
         speed(box_number(c.Text3)));
    line(QCoreApplication::translate("cli", "Масштаб прицела"),
         QCoreApplication::translate("cli", "%1 %").arg(shown(inputs.scale_percent)));
    line(QCoreApplication::translate("cli", "Тип прицела"), shown_entry(c.Combo1));
    line(QCoreApplication::translate("cli", "Маркер цели"),
         c.Check2 ? shown_entry(c.Combo2) : QCoreApplication::translate("cli", "нет"));
    line(QCoreApplication::translate("cli", "Скорость цели, %1").arg(units.speed_name()),
         speed(box_number(c.Text7)));
    const auto& [eh, ea, ev] = inputs.error_numbers;
    line(QCoreApplication::translate("cli", "Погрешность"),
         c.Check1
             ? QCoreApplication::translate("cli", "±%1\u00a0%2, ±%3\u00a0град, ±%4\u00a0%5")
                   .arg(length(eh), units.length_name(), shown(ea), speed(ev), units.speed_name())
             : QCoreApplication::translate("cli", "не учитывается"));
    line(QCoreApplication::translate("cli", "Центр прицела"),
         QCoreApplication::translate("cli", "%1, %2\u00a0мм")
             .arg(shown(s.center_x), shown(s.center_y)));

    card.solution_heading = QCoreApplication::translate("cli", "Решение");
    for (const QString& text : solution_readout(s, units.system))
        card.solution.push_back(text);
    if (c.Check1)
        for (const QString& text : band_readout(s, units.system))
            card.solution.push_back(text);

    card.table_heading =
        QCoreApplication::translate("cli", "По высотам сброса: угол %1\u00a0град, скорость "
                                           "%2\u00a0%3, масштаб %4\u00a0%")
            .arg(shown(box_number(c.Text2)), speed(box_number(c.Text3)), units.speed_name(),
                 shown(inputs.scale_percent));
    card.table_continued = QCoreApplication::translate("cli", "По высотам сброса (продолжение)");
    card.inputs_line =
        QCoreApplication::translate("cli", "%1\u00a0%2, %3\u00a0град, %4\u00a0%5, масштаб "
                                           "%6\u00a0%, %7")
            .arg(length(height), units.length_name(), shown(box_number(c.Text2)),
                 speed(box_number(c.Text3)), units.speed_name(), shown(inputs.scale_percent),
                 shown_entry(c.Combo1));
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
    for (std::int64_t i = 0; i < heights.count(); ++i) {
        const PastedNumber& h = heights.taken(i);
        row_state.drop_height = h.member;
        const ReleaseSolution solved = solve_release(row_state, nominal_inputs(row_state));
        std::vector<QString> cells{length(h.number), q(readable_fixed(solved.fall_time, 2, sign)),
                                   q(readable_fixed(units.length(solved.ground_range), 1, sign)),
                                   q(readable_fixed(lead_angle_degrees(solved), 2, sign)),
                                   q(readable_fixed(solved.sight_offset, 1, sign))};
        if (c.Check1) {
            const ErrorBand band = solve_error_band(row_state);
            cells.push_back(q(readable_offset(band.plus.solution, sign)));
            cells.push_back(q(readable_offset(band.minus.solution, sign)));
        }
        if (h.number == height)
            card.marked_row = card.rows.size();
        card.rows.push_back(std::move(cells));
    }
    return card;
}

} // namespace stelovir
