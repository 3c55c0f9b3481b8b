#pragma once

#include "form/message_presenter.h"
#include "form/repeated_key_guard.h"
#include "inputs/form_model.h"
#include "live/source.h"
#include "raster/raster_surface.h"
#include "redraw/caption_words.h"
#include "sight/control_view.h"
#include "sight/release_solution.h"
#include "sight/sight_state.h"
#include "surface/display_list.h"
#include "surface/surface_fanout.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShortcut;
class QTimer;

namespace stelovir {

class BombSightView;
class InputScrollBar;
class LiveFeed;
class LiveIndicator;
enum class FeedState;

// The program's only window: a view of the form. Its handlers hand each user
// action to the form model, which holds the controls' state, the state record
// and the rules; the window shows every step the model answers as it comes
// (a text, a bar's value, an enabling, a message, a redraw), writing its
// widgets without raising their handlers again. Every control carries its
// name as its objectName ("Text1", "VScroll2"...).
class Form1 final : public QWidget, private FormView {
    Q_OBJECT
public:
    // Messages go through present; by default a modal message box.
    explicit Form1(MessagePresenter present = {}, QWidget* parent = nullptr);

    const SightState& state() const { return form_.state(); }
    // The kept picture of bomb_sight: what is shown and what a save writes.
    const QImage& picture() const { return surface_.image(); }
    // How many full redraws have run since the window was made.
    int redraw_count() const { return redraw_count_; }
    // The drawing calls of the picture shown, which its view draws again at
    // a high-density screen's own pixels.
    const DisplayList& drawing() const { return display_list_; }
    // The solution of the picture shown, as the picture's tooltip tells it.
    QString solution_text() const;

    // Live mode: the three main boxes follow a source of live values (a
    // simulator's telemetry, a CSV replay) and take no edit, until the
    // source ends or the user ends it (Escape, the indicator's button); the
    // boxes then keep the last values they took.
    void go_live(std::unique_ptr<live::Source> source);
    void end_live();
    bool is_live() const { return form_.controls().live.on; }
    // The source followed while live, nullptr otherwise.
    const live::Source* live_source() const;

signals:
    // A line of a CSV feed that could not be read.
    void live_line_rejected(const stelovir::live::LineRejection& rejection);

private:
    void create_controls();
    QString made_text(Box box) const;
    void create_input_frame();
    void create_options_frame();
    void create_sight_frame();
    void create_sight_buttons();
    void set_tab_order();
    void name_controls();
    void connect_handlers();

    void Form_Load();

    void Text1_Change();
    void Text2_Change();
    void Text3_Change();
    void VScroll1_Change();
    void VScroll2_Change();
    void VScroll3_Change();
    void HScroll1_Change();

    void Text4_Change();
    void Text5_Change();
    void Text6_Change();
    void Text7_Change();
    void Check1_Click();
    void Check2_Click();
    void Combo1_Click();
    void Combo2_Click();

    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();

    // Hands a user's action to the form; its steps come back through
    // happen(). What the window writes itself is no action.
    void forward(const FormAction& action);
    void happen(const FormStep& step, SightState& state, const FormControls& controls) override;
    void show_step(const TextShown& step);
    void show_step(const BarShown& step);
    void show_step(const LabelShown& step);
    void show_step(const EnablingShown& step);
    void show_step(const PictureShown& step);
    void show_step(const MessageShown& step);
    void show_step(const LiveShown& step);
    void show_step(const RangeShown& step);
    QLineEdit* box(Box box) const;
    InputScrollBar* bar(Bar bar) const;
    QWidget* control(Switchable control) const;
    // Picture1 to Picture4, in the reticle list's order.
    std::array<QLabel*, reticle_picture_count> reticle_pictures() const;

    void Command2_exit();
    void Command3_about();
    void Command4_save();

    // Sight_draw(sight_scale) with the state and controls given, then repaint.
    void draw_picture(SightState& state, const FormControls& controls);
    void draw_band_over(SightState& state);
    // The entry a list's text names, as the drawing routines know it: the
    // text shown turned back from the interface's language.
    std::string entry_name(List list) const;
    // Tell a screen reader the scale as the window shows it, and the solution
    // of the picture drawn.
    void describe_scale();
    void describe_sight();
    // The picture's description: its marks, if any, and its solution.
    QString picture_description() const;

    void create_live_controls();
    void take_live_sample(const live::LiveSample& sample);
    FeedState feed_state() const;
    // The indicator and the picture's marks as the feed stands now.
    void refresh_live();
    void mark_main_box(Box box);
    void describe_main_box(Box box);
    // Every message goes through here: the input under way ends before the
    // box opens, and a key held down meanwhile repeats no further.
    void show_message(const QString& text, const QString& title, MessageIcon icon);

    MessagePresenter present_;
    RepeatedKeyGuard repeated_keys_;
    const CaptionWords caption_words_; // in the interface's language
    FormModel form_;
    RasterSurface surface_;
    DisplayList display_list_;        // the same calls, for drawing at other resolutions
    SurfaceFanout drawing_{surface_}; // where every redraw draws
    int redraw_count_ = 0;
    bool loading_ = false;           // Load is running: redraws are counted, drawn when it ends
    bool writing_ = false;           // a widget is being given what the form set
    ReleaseSolution drawn_solution_; // the solution the picture shown was drawn for

    LiveFeed* live_feed_ = nullptr; // while live
    LiveIndicator* live_indicator_ = nullptr;
    QShortcut* end_live_key_ = nullptr;
    QTimer* live_refresh_ = nullptr; // the indicator's numbers
    QTimer* live_silence_ = nullptr; // half a second without a sample
    bool live_silent_ = true;        // nothing for half a second, or nothing yet
    live::SampleState live_sample_state_ = live::SampleState::ready;

    BombSightView* bomb_sight = nullptr; // the drawing surface of the sight picture
    QLineEdit* Text1 = nullptr;          // release height, m
    QLineEdit* Text2 = nullptr;          // dive angle, degrees
    QLineEdit* Text3 = nullptr;          // aircraft speed, km/h
    QLineEdit* Text4 = nullptr;          // height error, m
    QLineEdit* Text5 = nullptr;          // dive-angle error, degrees
    QLineEdit* Text6 = nullptr;          // speed error, km/h
    QLineEdit* Text7 = nullptr;          // target speed, km/h
    InputScrollBar* VScroll1 = nullptr;  // release height, 1 to 3000, kept in step with Text1
    InputScrollBar* VScroll2 = nullptr;  // dive angle, 1 to 90, with Text2
    InputScrollBar* VScroll3 = nullptr;  // aircraft speed, 1 to 800, with Text3
    InputScrollBar* HScroll1 = nullptr;  // sight scale, 1 to 40
    QLabel* Label8 = nullptr;            // the sight scale in per cent
    QLabel* Label10 = nullptr;           // caption of the target speed
    QCheckBox* Check1 = nullptr;         // error band on or off
    QCheckBox* Check2 = nullptr;         // target marker on or off
    QComboBox* Combo1 = nullptr;         // reticle list
    QComboBox* Combo2 = nullptr;         // target list
    QLabel* Picture1 = nullptr;          // the Revi sight
    QLabel* Picture2 = nullptr;          // the Mk III sight
    QLabel* Picture3 = nullptr;          // the Mk VIII sight
    QLabel* Picture4 = nullptr;          // the Type 89 sight
    QLabel* Picture5 = nullptr;          // the banner at the top right
    QGroupBox* Frame1 = nullptr;         // the three main inputs and their errors
    QGroupBox* Frame2 = nullptr;         // around the sight picture
    QGroupBox* Frame3 = nullptr;         // the error band and the target marker
    QGroupBox* Frame4 = nullptr;         // the reticle list and its pictures
    QPushButton* Command2 = nullptr;     // exit
    QPushButton* Command3 = nullptr;     // About box
    QPushButton* Command4 = nullptr;     // save the picture
    QPushButton* Command5 = nullptr;     // pan up: the drawing 10 mm down
    QPushButton* Command6 = nullptr;     // pan right: the drawing 10 mm left
    QPushButton* Command7 = nullptr;     // pan left: the drawing 10 mm right
    QPushButton* Command8 = nullptr;     // pan down: the drawing 10 mm up
    QPushButton* Command9 = nullptr;     // re-centre the reticle
};

} // namespace stelovir
