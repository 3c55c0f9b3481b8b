#include "page_form.h"

#include "redraw/sight_draw.h"
#include "redraw/sight_err.h"
#include "sight/release_solution.h"

namespace stelovir::web {

PageForm::PageForm() {
    form_.load(this);
}

void PageForm::begin_action() {
    messages_.clear();
    picture_changed_ = false;
}

void PageForm::act(const FormAction& action) {
    form_.act(action, this);
}

void PageForm::refresh() {
    form_.draw(*this);
}

// The window draws at once on every redraw, so what it shows after an action
// is what its last redraw drew: the state and controls as they stood then.
// The band goes over the picture already shown, drawn with the state as it
// stands at the band's step, whenever the page paints.
void PageForm::happen(const FormStep& step, SightState& state, const FormControls& controls) {
    if (std::holds_alternative<Redrawn>(step)) {
        drawn_state_ = state;
        drawn_controls_ = control_view(controls);
        band_state_.reset();
        picture_changed_ = true;
    } else if (std::holds_alternative<BandDrawnOver>(step)) {
        band_state_ = state;
        picture_changed_ = true;
    } else if (const auto* message = std::get_if<MessageShown>(&step)) {
        messages_.push_back(message->field);
    }
}

void PageForm::draw(PixelSurface& picture, PixelSurface* overlay, const CaptionWords& words) const {
    SightState state = drawn_state_;
    Sight_draw(state, drawn_controls_, picture, state.sight_scale, words);
    if (!band_state_)
        return;
    SightState band = *band_state_;
    sight_err(band, picture, band.err_height, band.err_angle, band.err_speed);
    if (overlay != nullptr) {
        overlay->fill(0xFFFFFFFFu);
        band = *band_state_;
        sight_err(band, *overlay, band.err_height, band.err_angle, band.err_speed);
    }
}

std::vector<std::string> PageForm::readout(const ReadoutStyle& style) const {
    return solution_lines(solve_release(drawn_state_, nominal_inputs(drawn_state_)), style, false);
}

} // namespace stelovir::web
