// Extreme texts pasted into every input box: each either passes the box's
// test, with the member and the scroll bar set as the window rules say, or
// shows the box's message and is put back. Nothing drawn is ever not finite.
#include "checking_surface.h"
#include "form_invariants.h"

#include "form/form_fixture.h"

#include <QRegularExpression>
#include <QScrollBar>

#include <cmath>
#include <limits>

using namespace stelovir;
using namespace stelovir::testing;

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double pi = static_cast<double>(3.14159265358979323846f);

struct BoxRule {
    const char* name;
    const char* target; // Combo2 entry that enables Text7, else empty
    double low;         // accepted when low < n (or low <= n when inclusive) and n < high
    double high;
    bool inclusive;
    int start;       // start-up value of the member, in the text's unit
    const char* bar; // scroll bar kept in step, or empty
};

constexpr BoxRule boxes[] = {
    {"Text1", "", 99, 3001, false, 400, "VScroll1"},
    {"Text2", "", 0, 91, false, 60, "VScroll2"},
    {"Text3", "", 99, 701, false, 440, "VScroll3"},
    {"Text4", "", 0, 101, true, 0, ""},
    {"Text5", "", 0, 11, true, 0, ""},
    {"Text6", "", 0, 101, true, 0, ""},
    {"Text7", "Танк Т-34", -infinity, infinity, true, 0, ""},
    {"Text7", "Авианосец Акаги", -infinity, infinity, true, 0, ""},
};

bool passes(const BoxRule& box, double n) {
    if (box.name == std::string_view("Text7"))
        return true;
    if (box.name == std::string_view("Text6"))
        n = static_cast<float>(n); // stored in single precision, tested after
    return (box.inclusive ? n >= box.low : n > box.low) && n < box.high;
}

// The member a box sets, in the unit of its text (degrees for the angles).
double member_of(const SightState& s, const QString& box) {
    if (box == "Text1")
        return s.drop_height;
    if (box == "Text2")
        return s.dive_angle * 180 / pi;
    if (box == "Text3")
        return s.plane_speed;
    if (box == "Text4")
        return s.err_height;
    if (box == "Text5")
        return s.err_angle * 180 / pi;
    return s.err_speed;
}

int half_even(double v) {
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

class ExtremeValuesTest : public QObject {
    Q_OBJECT
private slots:
    // Any warning fails, but the font database's note that a font cannot
    // shape some rare script: that is about the fonts installed, not us.
    void init() {
        QTest::failOnWarning(QRegularExpression("^(?![\\s\\S]*OpenType support missing for )"));
    }
    void pasted_data();
    void pasted();
};

void ExtremeValuesTest::pasted_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("input");
    QTest::addColumn<double>("number"); // what the text reads as

    const struct {
        const char* label;
        QString text;
        double number;
    } inputs[] = {
        {"1e308", "1e308", 1e308},
        {"1e309", "1e309", infinity},
        {"-1e309", "-1e309", -infinity},
        {"400 digits", "7" + QString(399, '3'), infinity},
        {"400 digits, tiny", "0." + QString(397, '0') + "5", 0},
        {"10000 characters", "150" + QString(9997, 'x'), 150},
        {"nan", "nan", 0},
        {"inf", "inf", 0},
        {"+.5e-3", "+.5e-3", 0.0005},
        {"blanks in a number", "  -  5", -5},
        {"Arabic-Indic digits", "١٢٣", 0},
        {"full-width digits", "１２３", 0},
    };
    for (int b = 0; b < static_cast<int>(std::size(boxes)); ++b)
        for (const auto& input : inputs)
            QTest::addRow("%s%s%s: %s", boxes[b].name, *boxes[b].target ? ", " : "",
                          boxes[b].target, input.label)
                << b << input.text << input.number;
}

void ExtremeValuesTest::pasted() {
    QFETCH(int, box);
    QFETCH(QString, input);
    QFETCH(double, number);
    const BoxRule& b = boxes[box];
    const QString name = QString::fromLatin1(b.name);

    FormFixture f;
    ExpectedForm model;
    if (name == "Text4" || name == "Text5" || name == "Text6")
        f.click("Check1");
    if (*b.target) {
        f.click("Check2");
        f.pick("Combo2", QString::fromUtf8(b.target));
        model.combo2_at_last_click = QString::fromUtf8(b.target);
    }
    QVERIFY(f.box(b.name)->isEnabled());
    const int redraws = f.form->redraw_count();

    f.paste(b.name, input);

    const SightState& s = f.state();
    if (passes(b, number)) {
        QVERIFY(f.messages.empty());
        QVERIFY(f.form->redraw_count() > redraws || *b.bar);
        if (*b.bar) {
            auto* bar = f.control<QScrollBar>(b.bar);
            const int moved_to = std::clamp(half_even(number), bar->minimum(), bar->maximum());
            if (moved_to != b.start) {
                // The bar moved, and its handler wrote its value back.
                QCOMPARE(bar->value(), moved_to);
                QCOMPARE(f.text(b.name), QString::number(moved_to));
                number = moved_to;
            } else {
                QCOMPARE(f.text(b.name), input);
            }
        } else {
            QCOMPARE(f.text(b.name), input);
        }
        if (name != "Text7")
            QCOMPARE(member_of(s, name),
                     name == "Text6" ? double{static_cast<float>(number)} : number);
    } else {
        QCOMPARE(f.messages.size(), std::size_t{1});
        QCOMPARE(f.messages[0].title, QString("Ошибка ввода данных"));
        QCOMPARE(f.messages[0].icon, MessageIcon::Error);
        QCOMPARE(f.messages[0].text, range_message(box));
        QCOMPARE(f.text(b.name), put_back_text(box));
        QCOMPARE(member_of(s, name), static_cast<double>(b.start));
    }

    for (const double member : {s.drop_height, s.dive_angle, s.plane_speed, s.err_height,
                                s.err_angle, double{s.err_speed}, s.sight_scale})
        QVERIFY(std::isfinite(member));
    CheckingSurface surface;
    f.form->drawing().replay(surface);
    QVERIFY2(surface.fault().empty(), surface.fault().c_str());
    const std::string broken = check_form(*f.form, WindowControls(*f.form), model);
    QVERIFY2(broken.empty(), broken.c_str());
}

QTEST_MAIN(ExtremeValuesTest)
#include "test_extreme_values.moc"
