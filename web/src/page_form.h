#pragma once

#include "inputs/centre_moves.h"
#include "inputs/number_field.h"
#include "inputs/option_controls.h"
#include "pixel_surface.h"
#include "redraw/caption_words.h"
#include "sight/control_view.h"
#include "sight/sight_state.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace stelovir::web {

// A message a rejected value shows: the control it belongs to ("Text1") and
// its text as written, in Russian.
struct InputMessage {
    std::string box;
    std::string text;
};

// The window's controls, for the page: their texts, bars, ticks, entries and
// enabled states are kept here, and each user action applies what the core's
// handler for it returns, in the order it gives. A number box and its bar go
// through the core's cascade, in which each change to one raises the other's
// handler as the window's controls do. Messages are collected instead of
// shown in a modal box. Each redraw keeps the state it would draw; the page
// draws the last one kept when it paints.
class PageForm {
public:
    PageForm();

    // User actions. Boxes and bars are numbered as the window's: Text1 to
    // Text7, VScroll1 to VScroll3.
    void type_text(int box, const std::string& text); // one edit: the handler runs
    void move_bar(int bar, int value);
    void move_scale(int value);
    void show_percent(int percent);             // the scale bar to where its label shows percent
    void tick_errors(bool ticked);              // Check1
    void tick_target(bool ticked);              // Check2
    void pick_reticle(const std::string& name); // Combo1
    void pick_target(const std::string& name);  // Combo2
    void move_centre(CentreMove move);          // Command5 to Command9
    void place_centre(int x, int y);            // a link's centre
    void refresh();                             // a full redraw, as the page opens

    // What the controls show.
    const std::string& text(int box) const;
    int bar(int bar) const { return bars_.at(bar - 1); }
    int scale_bar() const { return scale_bar_; }
    const std::string& scale_label() const { return label8_; }
    bool enabled(Switchable control) const {
        return enabled_.at(static_cast<std::size_t>(control));
    }
    // The controls the drawing routines read, as they stand.
    ControlView controls() const;
    int center_x() const { return state_.center_x; }
    int center_y() const { return state_.center_y; }

    // The messages of the last action, in order; taken once.
    std::vector<InputMessage> take_messages();
    // Whether the last action changed the picture.
    bool picture_changed() const { return picture_changed_; }
    // Whether the error band was drawn over the caption (Check1 ticked
    // without a redraw since).
    bool band_over_caption() const { return band_state_.has_value(); }

    // Draws the picture as last shown into a surface of the given size.
    // overlay, when given, receives the band drawn over the caption: a white
    // picture with the band's masks.
    void draw(PixelSurface& picture, PixelSurface* overlay, const CaptionWords& words) const;

    // Starts an action: forgets the last one's messages and change.
    void begin_action();

private:
    // A number box, its bar and its member as they stand, and taking them
    // back from what the core's cascade left.
    NumberBox number_box(const NumberField& field, int box) const;
    void take(const NumberField& field, int box, const BoxOutcome& outcome);
    void apply(const OptionChange& change);
    void redraw();

    SightState state_;
    ControlView controls_;               // the lists and check boxes; texts below
    std::array<std::string, 7> texts_{}; // Text1 to Text7
    std::array<int, 3> bars_{};          // VScroll1 to VScroll3
    int scale_bar_ = 0;                  // HScroll1
    std::string label8_;
    // Indexed by Switchable; start-up leaves every one disabled.
    std::array<bool, 6> enabled_{};

    // The picture as last drawn: the state and controls of the last redraw,
    // and the state the band over it was drawn with, if it was.
    SightState drawn_state_;
    ControlView drawn_controls_;
    std::optional<SightState> band_state_;

    std::vector<InputMessage> messages_;
    bool picture_changed_ = false;
};

} // namespace stelovir::web
