#pragma once

#include "inputs/form_model.h"
#include "pixel_surface.h"
#include "redraw/caption_words.h"
#include "sight/control_view.h"
#include "sight/sight_state.h"
#include "sight/solution_readout.h"

#include <optional>
#include <string>
#include <vector>

namespace stelovir::web {

// The form as the page shows it: the form model, loaded as the window loads,
// and what the page keeps of each action's steps: its messages, whether the
// picture changed, and the picture as the last redraw left it (the page
// draws it when it paints, at the screen's resolution), with the band drawn
// over it if Check1 was ticked since.
class PageForm final : private FormView {
public:
    PageForm();

    // Starts an action: forgets the last one's messages and change.
    void begin_action();
    // One user action.
    void act(const FormAction& action);
    // A full redraw, as the page opens.
    void refresh();

    const FormModel& form() const { return form_; }
    // The rules whose messages the last action showed, in order.
    const std::vector<const NumberField*>& messages() const { return messages_; }
    bool picture_changed() const { return picture_changed_; }
    bool band_over_caption() const { return band_state_.has_value(); }

    // Draws the picture as last shown into a surface of the given size.
    // overlay, when given, receives the band drawn over the caption: a white
    // picture with the band's masks.
    void draw(PixelSurface& picture, PixelSurface* overlay, const CaptionWords& words) const;

    // The solution of the picture as last shown, one line each, as the
    // window's tooltip writes it: fall time, ground range, lead angle, sight
    // offset.
    std::vector<std::string> readout(const ReadoutStyle& style) const;

private:
    void happen(const FormStep& step, SightState& state, const FormControls& controls) override;

    FormModel form_;
    SightState drawn_state_;
    ControlView drawn_controls_;
    std::optional<SightState> band_state_;
    std::vector<const NumberField*> messages_;
    bool picture_changed_ = false;
};

} // namespace stelovir::web
