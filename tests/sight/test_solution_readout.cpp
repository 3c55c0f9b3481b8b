// The readout the core writes for every face: its lines in both number
// styles, the units, the band's marks, its sentences handed to a translation
// that may reorder their placeholders; and feet and knots correctly rounded.
#include "inputs/sight_setup.h"
#include "sight/output_units.h"
#include "sight/solution_readout.h"

#include <QTest>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using namespace stelovir;

namespace {

ReleaseSolution solved_for(const char* height, const char* angle, const char* speed) {
    InputTexts inputs;
    inputs.drop_height = height;
    inputs.dive_angle = angle;
    inputs.plane_speed = speed;
    const SightSetup setup = std::get<SightSetup>(set_up(inputs));
    return solve_release(setup.state, nominal_inputs(setup.state));
}

QStringList shown(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines)
        out << QString::fromStdString(line);
    return out;
}

// An English translation that writes the unit first, to see the placeholders
// filled by number rather than by order.
std::string reordered(const char* written) {
    if (std::strcmp(written, "Дальность по земле: %1 %2") == 0)
        return "Range (%2): %1";
    if (std::strcmp(written, "м") == 0)
        return "m";
    return written;
}

// The correctly rounded value · numerator / denominator of a positive value:
// its digits worked out by long division on the value's exact binary
// fraction, all of them when they end (a quotient may fall exactly halfway
// between two doubles), else 80 and a last 1 that stands for the rest, read
// back by the C++ library, which rounds correctly. Independent of the
// arithmetic under test.
double exact_quotient(double value, long long numerator, long long denominator) {
    int power = 0;
    const double mantissa = std::frexp(value, &power); // value = mantissa · 2^power
    __extension__ typedef unsigned __int128 Wide;
    const auto whole =
        static_cast<Wide>(std::ldexp(mantissa, 53)); // value = whole · 2^(power - 53)
    const int shift = 53 - power;                    // 0 < shift < 64 here
    Wide remainder = whole * static_cast<Wide>(numerator);
    const Wide divisor = static_cast<Wide>(denominator) << shift;
    const auto integral = static_cast<unsigned long long>(remainder / divisor);
    std::string digits = std::to_string(integral) + '.';
    remainder %= divisor;
    for (int i = 0; i < 80 && remainder != 0; ++i) {
        remainder *= 10;
        digits += char('0' + static_cast<int>(remainder / divisor));
        remainder %= divisor;
    }
    if (remainder != 0)
        digits += '1';
    double read = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), read);
    return read;
}

} // namespace

class SolutionReadoutTest : public QObject {
    Q_OBJECT
private slots:
    void lines_data();
    void lines();
    void band();
    void placeholders_by_number();
    void feet_and_knots_correctly_rounded();
};

void SolutionReadoutTest::lines_data() {
    QTest::addColumn<QString>("angle");
    QTest::addColumn<bool>("comma");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<bool>("mils");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("tooltip, four digits not grouped")
        << "30" << true << false << false
        << QStringList{"Время падения: 16,73 с", "Дальность по земле: 2817,6 м",
                       "Угол упреждения: 16,80°", "Вынос прицела: 120,7 мм"};
    QTest::newRow("with mils, a decimal point")
        << "30" << false << false << true
        << QStringList{"Время падения: 16.73 с", "Дальность по земле: 2817.6 м",
                       "Угол упреждения: 16.80° (298.6 мил)", "Вынос прицела: 120.7 мм"};
    QTest::newRow("feet, five digits grouped")
        << "1" << true << true << true
        << QStringList{"Время падения: 24,39 с", "Дальность по земле: 15\u00a0555,4 фт",
                       "Угол упреждения: 31,32° (556,9 мил)", "Вынос прицела: 243,4 мм"};
    QTest::newRow("a right angle: no negative zero")
        << "90" << true << false << false
        << QStringList{"Время падения: 11,87 с", "Дальность по земле: 0,0 м",
                       "Угол упреждения: 0,00°", "Вынос прицела: 0,0 мм"};
}

void SolutionReadoutTest::lines() {
    QFETCH(QString, angle);
    QFETCH(bool, comma);
    QFETCH(bool, imperial);
    QFETCH(bool, mils);
    QFETCH(QStringList, expected);
    const ReadoutStyle style{.numbers = comma ? decimal_comma_style() : decimal_point_style(),
                             .units = imperial ? UnitSystem::imperial : UnitSystem::metric,
                             .shown = nullptr};
    const std::string degrees = angle.toStdString();
    QCOMPARE(shown(solution_lines(solved_for("3000", degrees.c_str(), "700"), style, mils)),
             expected);
}

void SolutionReadoutTest::band() {
    InputTexts inputs;
    inputs.drop_height = "100";
    inputs.dive_angle = "85";
    inputs.errors = {"100", "5", "50"};
    const SightSetup setup = std::get<SightSetup>(set_up(inputs));
    const ErrorBand band = solve_error_band(setup.state);
    QCOMPARE(shown(band_lines(band, ReadoutStyle{})),
             (QStringList{"Отметка «+» (0 м, 90°, 490 км/ч): решения нет, отметки на картинке нет",
                          "Отметка «−» (200 м, 80°, 390 км/ч): вынос прицела 5,1 мм"}));
    const ReadoutStyle imperial{.numbers = decimal_point_style(), .units = UnitSystem::imperial};
    QCOMPARE(QString::fromStdString(band_lines(band, imperial)[0]),
             QString("Отметка «+» (0.0 фт, 90°, 264.6 уз): решения нет, отметки на картинке нет"));
}

void SolutionReadoutTest::placeholders_by_number() {
    const ReadoutStyle style{.numbers = decimal_point_style(), .shown = reordered};
    QCOMPARE(
        QString::fromStdString(solution_lines(solved_for("3000", "30", "700"), style, false)[1]),
        QString("Range (m): 2817.6"));
    QCOMPARE(filled("%2 %1 %3 %%1 %9", {"a", "b"}), std::string("b a %3 %a %9"));
}

void SolutionReadoutTest::feet_and_knots_correctly_rounded() {
    // Exactly: QCOMPARE would take doubles a hair apart as equal.
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // Every centimetre up to 3100 m, every hundredth of a km/h up to 900.
    for (int centimetres = 1; centimetres <= 310000; ++centimetres) {
        const double metres = centimetres / 100.0;
        QVERIFY2(same(length_in(UnitSystem::imperial, metres), exact_quotient(metres, 1250, 381)),
                 qPrintable(QString::number(metres, 'g', 17)));
    }
    for (int hundredths = 1; hundredths <= 90000; ++hundredths) {
        const double kmh = hundredths / 100.0;
        QVERIFY2(same(speed_in(UnitSystem::imperial, kmh), exact_quotient(kmh, 250, 463)),
                 qPrintable(QString::number(kmh, 'g', 17)));
    }
    // The round trips a pilot sees: 50 ft and 20 kt, given in feet and knots.
    QVERIFY(same(length_in(UnitSystem::imperial, 15.24), 50.0));
    QVERIFY(same(speed_in(UnitSystem::imperial, 37.04), 20.0));
    QVERIFY(same(length_in(UnitSystem::imperial, -15.24), -50.0));
    QVERIFY(same(length_in(UnitSystem::metric, 15.24), 15.24));
    QVERIFY(std::isinf(speed_in(UnitSystem::imperial, HUGE_VAL)));
}

QTEST_GUILESS_MAIN(SolutionReadoutTest)
#include "test_solution_readout.moc"
