#pragma once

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

// The window's controls and handlers, for the page. Each user action runs
// one handler; handlers assign texts and bar values, and an assignment that
// changes a control runs its Change handler at once, inside it, as in the
// window. Messages are collected instead of shown in a modal box. A redraw
// asked for during an action is made once the action is over; the picture
// so drawn is the one the window's last redraw in it draws.
class PageForm {
public:
    PageForm();

    // User actions. Boxes and bars are numbered as the window's: Text1 to
    // Text7, VScroll1 to VScroll3.
    void type_text(int box, const std::string& text);
    void move_bar(int bar, int value);
    void move_scale(int value);
    void tick_errors(bool ticked);              // Check1
    void tick_target(bool ticked);              // Check2
    void pick_reticle(const std::string& name); // Combo1
    void pick_target(const std::string& name);  // Combo2
    void pan(int dx, int dy);        // Command5 to Command8: the centre moves by (dx, dy) mm
    void recentre();                 // Command9
    void place_centre(int x, int y); // a link's centre
    void refresh();                  // a full redraw, as the page opens

    // What the controls show.
    const std::string& text(int box) const;
    int bar(int bar) const { return bars_.at(bar - 1); }
    int scale_bar() const { return scale_bar_; }
    const std::string& scale_label() const { return label8_; }
    // The controls the drawing routines read, as they stand.
    ControlView controls() const;
    bool errors_enabled() const { return controls_.Check1; }
    bool target_list_enabled() const { return target_list_enabled_; }
    bool target_speed_enabled() const { return target_speed_enabled_; }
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
    // Ends an action: makes the redraw it asked for.
    void end_action();

private:
    void set_text(int box, const std::string& text);
    void set_bar(int bar, int value);
    void text_change(int box);
    void bar_change(int bar);
    void scale_change();
    void redraw() { redraw_asked_ = true; }
    void reject(int box, const std::string& message);

    SightState state_;
    ControlView controls_;               // the lists and check boxes; texts below
    std::array<std::string, 7> texts_{}; // Text1 to Text7
    std::array<int, 3> bars_{};
    int scale_bar_ = 0;
    std::string label8_;
    bool target_list_enabled_ = false;
    bool target_speed_enabled_ = false;

    // The picture as last drawn: the state and controls of the last redraw,
    // and the state the band over it was drawn with, if it was.
    SightState drawn_state_;
    ControlView drawn_controls_;
    std::optional<SightState> band_state_;

    std::vector<InputMessage> messages_;
    bool redraw_asked_ = false;
    bool picture_changed_ = false;
};

} // namespace stelovir::web
