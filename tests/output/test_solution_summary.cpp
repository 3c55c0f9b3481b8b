// The window's tooltip and the readout solve and the card print are one
// readout: the same lines in the same number style, the tooltip without the
// mils; in Russian and in English.
#include "inputs/sight_setup.h"
#include "language/interface_language.h"
#include "output/solution_summary.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>

using namespace stelovir;

class SolutionSummaryTest : public QObject {
    Q_OBJECT
private slots:
    void tooltip_is_the_readout_without_mils();
};

void SolutionSummaryTest::tooltip_is_the_readout_without_mils() {
    InputTexts inputs;
    inputs.drop_height = "3000";
    inputs.dive_angle = "30";
    inputs.plane_speed = "700";
    const SightState state = std::get<SightSetup>(set_up(inputs)).state;
    const ReleaseSolution solved = solve_release(state, nominal_inputs(state));
    const auto without_mils = [](QStringList lines) {
        lines[2].remove(QRegularExpression(" \\(.*\\)$"));
        return lines.join('\n');
    };
    const QString russian = solution_summary(solved);
    QCOMPARE(russian, QString("Время падения: 16,73 с\nДальность по земле: 2817,6 м\n"
                              "Угол упреждения: 16,80°\nВынос прицела: 120,7 мм"));
    QCOMPARE(russian, without_mils(solution_readout(state, UnitSystem::metric)));
    QVERIFY(install_interface_language(*QCoreApplication::instance(), Language::english).isEmpty());
    const QString english = solution_summary(solved);
    QCOMPARE(english, QString("Fall time: 16.73 s\nGround range: 2817.6 m\nLead angle: 16.80°\n"
                              "Sight offset: 120.7 mm"));
    QCOMPARE(english, without_mils(solution_readout(state, UnitSystem::metric)));
    QCOMPARE(solution_readout(state, UnitSystem::imperial).at(1),
             QString("Ground range: 9244.1 ft"));
}

QTEST_GUILESS_MAIN(SolutionSummaryTest)
#include "test_solution_summary.moc"
