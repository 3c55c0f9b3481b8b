#include "form_invariants.h"

#include "sight/constants.h"
#include "surface/number_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace stelovir::testing {

namespace {

template <typename Widget> Widget* find(const Form1& form, const QString& name) {
    auto* widget = form.findChild<Widget*>(name);
    if (!widget)
        qFatal("the window has no control %s", qPrintable(name));
    return widget;
}

double number_in(const QLineEdit* box) {
    return read_number(box->text().toStdString());
}

std::string show(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// Collects the first broken invariant; the description is only made for it.
class Verdict {
public:
    template <typename Describe> void require(bool holds, Describe&& describe) {
        if (!holds && first_.empty())
            first_ = describe();
    }
    std::string first() const { return first_; }

private:
    std::string first_;
};

std::string name_of(const QObject* object) {
    return object->objectName().toStdString();
}

} // namespace

WindowControls::WindowControls(const Form1& form) {
    for (int i = 0; i < 7; ++i)
        text[i] = find<QLineEdit>(form, QStringLiteral("Text%1").arg(i + 1));
    for (int i = 0; i < 3; ++i)
        bar[i] = find<QScrollBar>(form, QStringLiteral("VScroll%1").arg(i + 1));
    bar[3] = find<QScrollBar>(form, QStringLiteral("HScroll1"));
    for (int i = 0; i < 2; ++i) {
        combo[i] = find<QComboBox>(form, QStringLiteral("Combo%1").arg(i + 1));
        check[i] = find<QCheckBox>(form, QStringLiteral("Check%1").arg(i + 1));
    }
    for (int i = 0; i < 4; ++i)
        picture[i] = find<QLabel>(form, QStringLiteral("Picture%1").arg(i + 1));
    Label8 = find<QLabel>(form, QStringLiteral("Label8"));
    Label10 = find<QLabel>(form, QStringLiteral("Label10"));
}

bool accepts(int box, double n) {
    switch (box) {
    case 0:
        return n > 99 && n < 3001;
    case 1:
        return n * single_pi / 180 > 0 && n * single_pi / 180 < 91 * single_pi / 180;
    case 2:
        return n > 99 && n < 701;
    case 3:
        return n >= 0 && n < 101;
    case 4:
        return n * single_pi / 180 >= 0 && n * single_pi / 180 < 11 * single_pi / 180;
    case 5: {
        const float e = static_cast<float>(n);
        return e >= 0 && e < 101;
    }
    default:
        return true;
    }
}

QString put_back_text(int box) {
    switch (box) {
    case 0:
        return QStringLiteral("400");
    case 1:
        return QStringLiteral("60");
    case 2:
        return QStringLiteral("440");
    default:
        return QStringLiteral("0");
    }
}

QString range_message(int box) {
    switch (box) {
    case 0:
        return QStringLiteral("Диапазон значений от 100 до 3000");
    case 1:
        return QStringLiteral("Диапазон значений от 1 до 90");
    case 2:
        return QStringLiteral("Диапазон значений от 100 до 700");
    case 4:
        return QStringLiteral("Диапазон значений от 0 до 10");
    default:
        return QStringLiteral("Диапазон значений от 0 до 100");
    }
}

std::string check_form(const Form1& form, const WindowControls& c, const ExpectedForm& model) {
    const SightState& s = form.state();
    Verdict v;

    // Each member that an accepted value sets is finite, accepted and read
    // from its text exactly as the handlers read it.
    const double n1 = number_in(c.text[0]);
    const double n2 = number_in(c.text[1]);
    const double n3 = number_in(c.text[2]);
    const double n4 = number_in(c.text[3]);
    const double n5 = number_in(c.text[4]);
    const double n6 = number_in(c.text[5]);
    const struct {
        const char* name;
        double value;
        double from_text;
        int box;
    } members[] = {
        {"drop_height", s.drop_height, n1, 0},
        {"dive_angle", s.dive_angle, n2 * single_pi / 180, 1},
        {"plane_speed", s.plane_speed, n3, 2},
        {"err_height", s.err_height, n4, 3},
        {"err_angle", s.err_angle, n5 * single_pi / 180, 4},
        {"err_speed", s.err_speed, static_cast<float>(n6), 5},
    };
    const double read[] = {n1, n2, n3, n4, n5, n6};
    for (const auto& m : members) {
        v.require(std::isfinite(m.value), [&] {
            return std::string(std::string(m.name) + " is not finite: " + show(m.value));
        });
        v.require(m.value == m.from_text, [&] {
            return std::string(std::string(m.name) + " = " + show(m.value) +
                               " but its text reads " + show(m.from_text));
        });
        v.require(accepts(m.box, read[m.box]), [&] {
            return std::string("Text" + std::to_string(m.box + 1) + " holds a rejected value " +
                               show(read[m.box]));
        });
    }
    v.require(std::isfinite(s.sight_scale),
              [&] { return std::string("sight_scale is not finite"); });

    // Scroll bars: in their ranges, and where their texts put them.
    for (const QScrollBar* bar : c.bar)
        v.require(bar->value() >= bar->minimum() && bar->value() <= bar->maximum(),
                  [&] { return std::string(name_of(bar) + " is outside its range"); });
    for (int i = 0; i < 3; ++i) {
        const QScrollBar* bar = c.bar[i];
        if (!accepts(i, read[i]))
            continue;
        const int expected = std::clamp(scroll_integer(read[i]), bar->minimum(), bar->maximum());
        v.require(bar->value() == expected, [&] {
            return std::string(name_of(bar) + " shows " + std::to_string(bar->value()) + " but " +
                               name_of(c.text[i]) + " reads " + show(read[i]));
        });
    }
    const int scale = c.bar[3]->value();
    v.require(s.sight_scale == scale, [&] {
        return std::string("sight_scale " + show(s.sight_scale) + " differs from HScroll1 " +
                           std::to_string(scale));
    });
    v.require(c.Label8->text() == QString::number(scale * 100 / 20), [&] {
        return std::string("Label8 reads " + c.Label8->text().toStdString() + " at scale " +
                           std::to_string(scale));
    });

    // The enable rules.
    const bool band = c.check[0]->isChecked();
    const bool target = c.check[1]->isChecked();
    for (int i = 3; i < 6; ++i)
        v.require(c.text[i]->isEnabled() == band, [&] {
            return std::string(name_of(c.text[i]) + (band ? " is disabled" : " is enabled") +
                               " while Check1 is " + (band ? "ticked" : "clear"));
        });
    v.require(c.combo[1]->isEnabled() == target, [&] {
        return std::string(std::string("Combo2 is ") + (target ? "disabled" : "enabled") +
                           " while Check2 is " + (target ? "ticked" : "clear"));
    });
    const bool speed = target && model.combo2_at_last_click != QStringLiteral("Круг");
    v.require(c.text[6]->isEnabled() == speed, [&] {
        return std::string(std::string("Text7 is ") + (speed ? "disabled" : "enabled") +
                           " (Check2 " + (target ? "ticked" : "clear") +
                           ", Combo2 at its last click " +
                           model.combo2_at_last_click.toStdString() + ")");
    });
    v.require(c.Label10->isEnabled() == speed,
              [&] { return std::string("Label10 is not enabled as Text7 is"); });

    // Exactly the picture of the last matching reticle choice is shown.
    for (int i = 0; i < 4; ++i) {
        const bool shown = model.shown_picture < 0 || i == model.shown_picture;
        v.require(c.picture[i]->isVisibleTo(c.picture[i]->parentWidget()) == shown, [&] {
            return std::string(name_of(c.picture[i]) + (shown ? " is hidden" : " is shown"));
        });
    }

    v.require(s.center_x == model.center_x && s.center_y == model.center_y, [&] {
        return std::string("the centre is (" + std::to_string(s.center_x) + ", " +
                           std::to_string(s.center_y) + "), the buttons put it at (" +
                           std::to_string(model.center_x) + ", " + std::to_string(model.center_y) +
                           ")");
    });
    return v.first();
}

} // namespace stelovir::testing
