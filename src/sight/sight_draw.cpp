/*
 * Composes one complete sight picture on a surface that is cleared at the start of each call.
 * Sight_draw() runs the calculation on the state first, then passes that same state to the
 * reticle, the aim mark and the optional target and error drawings. The names in the two combo
 * boxes choose the reticle and the target, while the caption is taken from the input texts and not
 * from the state.
 */
#include "sight/sight_draw.h"

#include "reticles/sight_mk3.h"
#include "reticles/sight_mk8.h"
#include "reticles/sight_revi.h"
#include "reticles/sight_type89.h"
#include "sight/sight_calc.h"
#include "sight/sight_err.h"
#include "surface/number_text.h"
#include "targets/trg_avianosec_akagi.h"
#include "targets/trg_circle.h"
#include "targets/trg_t34.h"

#include <string>

namespace stelovir {

namespace {

// The state is passed as non-const because Sight_revi() takes it that way.
void draw_reticle(SightState& state, const std::string& name, Surface& bomb_sight) {
    // Each name is tested on its own; a typed name that matches none draws no reticle.
    if (name == "Revi")
        Sight_revi(state, bomb_sight);
    if (name == "MK3")
        sight_mk3(state, bomb_sight);
    if (name == "MK8")
        sight_mk8(state, bomb_sight);
    if (name == "Тип 89")
        sight_type89(state, bomb_sight);
}

// Reached only when Check2 is ticked; a name that matches none of the three draws no target.
void draw_target(const SightState& state, const ControlView& controls, Surface& bomb_sight) {
    const std::string& name = controls.Combo2;
    if (name == "Круг")
        trg_circle(state, bomb_sight);
    if (name == "Авианосец Акаги")
        trg_avianosec_AKAGI(state, controls, bomb_sight);
    if (name == "Танк Т-34")
        trg_t34(state, controls, bomb_sight);
}

std::string caption_line(const char* label, const std::string& text, const char* unit) {
    return label + print_number(read_number(text)) + unit;
}

} // namespace

void Sight_draw(SightState& state, const ControlView& controls, Surface& bomb_sight, double R) {
    bomb_sight.Cls();
    // Has to come before the drawing calls, which receive the state it is given to work on.
    Sight_calc(state, state.drop_height, state.dive_angle, state.plane_speed);
    draw_reticle(state, controls.Combo1, bomb_sight);
    aim_mark(state, bomb_sight, R);
    if (controls.Check2)
        draw_target(state, controls, bomb_sight);
    if (controls.Check1)
        sight_err(state, bomb_sight, state.err_height, state.err_angle, state.err_speed);
    sight_data(controls, bomb_sight);
}

void aim_mark(const SightState& state, Surface& bomb_sight, double R) {
    const double X = state.center_x;
    const double Y = state.center_y;
    const double o = state.sight_offset;
    // Positions are worked out in double and narrowed to the surface's float only at the call.
    const auto f = [](double v) { return static_cast<float>(v); };
    // With R = 36 the bar runs from X - 9 to X + 9, and each prong ends 4 further out and 4 above
    // or below it.
    bomb_sight.Line(f(X - R / 4), f(Y + o), f(X + R / 4), f(Y + o));
    bomb_sight.Line(f(X - R / 4), f(Y + o), f(X - R / 4 - R / 9), f(Y + o - R / 9));
    bomb_sight.Line(f(X - R / 4), f(Y + o), f(X - R / 4 - R / 9), f(Y + o + R / 9));
    bomb_sight.Line(f(X + R / 4), f(Y + o), f(X + R / 4 + R / 9), f(Y + o - R / 9));
    bomb_sight.Line(f(X + R / 4), f(Y + o), f(X + R / 4 + R / 9), f(Y + o + R / 9));
}

void sight_data(const ControlView& controls, Surface& bomb_sight) {
    // Sets the start point itself, so the caption does not depend on where earlier drawing left
    // the current point.
    bomb_sight.CurrentX(0);
    bomb_sight.CurrentY(0);
    bomb_sight.Print(caption_line(" Высота сброса: ", controls.Text1, " м"));
    bomb_sight.Print(caption_line(" Угол пикирования: ", controls.Text2, " град"));
    bomb_sight.Print(caption_line(" Скорость самолета: ", controls.Text3, " км/ч"));
    bomb_sight.Print(caption_line(" Скорость цели: ", controls.Text7, " км/ч"));
}

} // namespace stelovir
