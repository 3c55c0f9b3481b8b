#pragma once

#include "form/message_presenter.h"
#include "form/repeated_key_guard.h"
#include "inputs/number_field.h"
#include "raster/raster_surface.h"
#include "redraw/caption_words.h"
#include "sight/control_view.h"
#include "sight/sight_state.h"
#include "surface/display_list.h"
#include "surface/surface_fanout.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace stelovir {

class BombSightView;
class InputScrollBar;

// The program's only window: the controls, the state record, the handlers
// that keep texts and scroll bars in step, and the picture they redraw.
// Every control carries its name as its objectName ("Text1", "VScroll2"...).
class Form1 final : public QWidget {
    Q_OBJECT
public:
    // Messages go through present; by default a modal message box.
    explicit Form1(MessagePresenter present = {}, QWidget* parent = nullptr);

    const SightState& state() const { return state_; }
    // The kept picture of bomb_sight: what is shown and what a save writes.
    const QImage& picture() const { return surface_.image(); }
    // How many full redraws have run since the window was made.
    int redraw_count() const { return redraw_count_; }
    // The solution of the picture shown, as the picture's tooltip tells it.
    QString solution_text() const;
    // Lets watcher see every drawing call from now on; the watcher must
    // outlive the window.
    void watch_drawing(Surface& watcher) { drawing_.add(watcher); }

private:
    void create_controls();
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

    // Sight_draw(sight_scale) with the controls as they stand, then repaint.
    void redraw();
    void draw_picture();
    ControlView control_view() const;
    // The entries the lists' texts name, as the drawing routines know them:
    // the text shown turned back from the interface's language.
    std::string reticle_name() const;
    std::string target_name() const;
    void show_input_error(const NumberField& field);
    // Tell a screen reader the scale as the window shows it, and the solution
    // of the picture drawn.
    void describe_scale();
    void describe_sight();
    // Every message goes through here: the input under way ends before the
    // box opens, and a key held down meanwhile repeats no further.
    void show_message(const QString& text, const QString& title, MessageIcon icon);

    MessagePresenter present_;
    RepeatedKeyGuard repeated_keys_;
    const CaptionWords caption_words_; // in the interface's language
    SightState state_;
    RasterSurface surface_;
    DisplayList display_list_;        // the same calls, for drawing at other resolutions
    SurfaceFanout drawing_{surface_}; // where every redraw draws
    int redraw_count_ = 0;
    bool loading_ = false; // Load is running: redraws are counted, drawn when it ends
    SightState drawn_;     // the inputs of the last full redraw

    BombSightView* bomb_sight = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLineEdit* Text7 = nullptr;
    InputScrollBar* VScroll1 = nullptr;
    InputScrollBar* VScroll2 = nullptr;
    InputScrollBar* VScroll3 = nullptr;
    InputScrollBar* HScroll1 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label10 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Picture2 = nullptr;
    QLabel* Picture3 = nullptr;
    QLabel* Picture4 = nullptr;
    QLabel* Picture5 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command9 = nullptr;
};

} // namespace stelovir
