#pragma once

#include "inputs/form_controls.h"
#include "inputs/number_field.h"
#include "sight/sight_state.h"

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace stelovir {

// What the form does in answer to an action, one step at a time, in the order
// the window's handlers do it.

// A text assigned to a box; changed tells whether it differs from the text
// the box held (only then does the box's handler run; a live value runs
// none).
struct TextShown {
    Box box;
    std::string text;
    bool changed;
};
// A value assigned to a scroll bar.
struct BarShown {
    Bar bar;
    int value;
};
// The scale's label, Label8, given its text.
struct LabelShown {
    std::string text;
};
// A control enabled or disabled.
struct EnablingShown {
    Switchable control;
    bool enabled;
};
// One of the four reticle pictures shown, the others hidden.
struct PictureShown {
    std::size_t picture;
};
// A rejected number's message, shown while the rejected text is still in its
// box; modal in the window, which waits until it is closed.
struct MessageShown {
    const NumberField* field;
};
// The whole picture redrawn (Sight_draw with the state and the controls).
struct Redrawn {};
// The error band drawn over the picture already shown.
struct BandDrawnOver {};
// Live mode begun or ended: while it lasts the three main boxes and their
// bars show values from outside and take no user's edit.
struct LiveShown {
    bool live;
};
// A main box's live value out of its range, or in it again: no picture is
// drawn for it, and the picture shown stays that of the last values in range.
struct RangeShown {
    Box box;
    bool out_of_range;
};
// The save, About and exit buttons' requests, which the face carries out.
struct SaveAsked {};
struct AboutAsked {};
struct ExitAsked {};

using FormStep =
    std::variant<TextShown, BarShown, LabelShown, EnablingShown, PictureShown, MessageShown,
                 Redrawn, BandDrawnOver, LiveShown, RangeShown, SaveAsked, AboutAsked, ExitAsked>;

// The steps of one action, in order.
struct FormOutcome {
    std::vector<FormStep> steps;

    int redraws() const;
    // The first message shown, nullptr for none.
    const MessageShown* first_message() const;
    template <typename Step> bool has() const {
        for (const FormStep& step : steps)
            if (std::holds_alternative<Step>(step))
                return true;
        return false;
    }
};

struct FormControls;

// A face that shows the form as it goes: each step reaches it at its moment,
// before the next step is taken, so that a message shows while the rejected
// text is still in its box and before the picture changes. A redraw and the
// band draw with state, whose members the drawing routines write (the
// solution, the Revi spacing). A view must not act on the form from here.
class FormView {
public:
    virtual ~FormView() = default;
    virtual void happen(const FormStep& step, SightState& state, const FormControls& controls) = 0;
};

} // namespace stelovir
