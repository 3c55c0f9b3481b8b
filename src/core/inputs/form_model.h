#pragma once

#include "inputs/centre_moves.h"
#include "inputs/form_actions.h"
#include "inputs/form_controls.h"
#include "inputs/form_steps.h"
#include "inputs/number_field.h"
#include "sight/control_view.h"
#include "sight/sight_state.h"

namespace stelovir {

// The form: what every control shows and the state record, and the rules
// that join them. Each face (the window, the command line, the page) hands
// it the user's actions and shows what it answers; none keeps a rule of its
// own.
//
// The handlers nest as the window's do: a handler that gives a control a
// different text or value runs that control's handler at once, inside the
// assignment, which may raise others in turn; an assignment that changes
// nothing raises nothing. Every step is answered in order, and handed to a
// view, when one is given, at its moment.
class FormModel {
public:
    // The controls as they are made, before the form loads: the boxes show
    // their names, the bars their first values, every member is zero.
    FormModel();

    // The form's Load event: the start-up texts and values, each set as a
    // user would see it set, the last one drawing the first picture.
    FormOutcome load(FormView* view = nullptr);

    // One user action, run to its end.
    FormOutcome act(const FormAction& action, FormView* view = nullptr);

    // Hands the view the picture as the form stands: a redraw that no
    // handler asked for (the first picture once Load is done), not answered
    // as a step.
    void draw(FormView& view);

    const FormControls& controls() const { return controls_; }
    const SightState& state() const { return state_; }
    // What the drawing routines read from the controls.
    ControlView control_view() const;

private:
    // The handlers, each as its control raises it.
    void text_change(Box box);
    void bar_change(Bar bar);
    void scale_change();
    void band_click();
    void marker_click();
    void target_click();
    void reticle_click();
    void button_click(Button button);

    // Assignments from the handlers: a text or value that differs raises the
    // control's handler inside the assignment.
    void set_text(Box box, std::string text);
    void set_bar(Bar bar, int value);
    void apply(const OptionChange& change);
    void move_centre(CentreMove move);
    void place_centre(int x, int y);

    void take(const TextEdited& edit);
    void take(const BarMoved& move);
    void take(const BoxTicked& tick);
    void take(const EntryPicked& pick);
    void take(const ListTextTyped& typed);
    void take(const ButtonClicked& click);
    void take(const CentrePlaced& place);
    void take(const LiveBegun& begun);
    void take(const LiveValues& values);
    void take(const LiveEnded& ended);

    // A main box is live: given a text and its bar a position without their
    // handlers.
    void show_live(Box box, const std::string& text, std::optional<int> bar);

    void step(FormStep step);

    SightState state_;
    FormControls controls_;
    // The action under way: where its steps go.
    FormOutcome* outcome_ = nullptr;
    FormView* view_ = nullptr;
};

// The number box behind a box, nullptr for Text7, which has no rule; and the
// box of a rule.
const NumberField* number_field(Box box);
Box box_of(const NumberField& field);

// What the drawing routines read from controls shown so: a main box whose
// live value is out of range is read as its last value in range.
ControlView control_view(const FormControls& controls);

// The form once Load has run: the command line and the page start from it.
const FormModel& loaded_form();

} // namespace stelovir
