#include "form/form1.h"

#include "form/bomb_sight_view.h"
#include "form/fixed_size.h"
#include "form/input_scroll_bar.h"
#include "form/twips.h"
#include "form/window_centring.h"
#include "form/window_fonts.h"
#include "language/interface_texts.h"
#include "output/solution_summary.h"
#include "redraw/routine_table.h"
#include "redraw/sight_draw.h"
#include "redraw/sight_err.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace stelovir {

Form1::Form1(MessagePresenter present, QWidget* parent)
    : QWidget(parent)
    , present_(present ? std::move(present) : modal_message_box(this))
    , caption_words_(interface_caption_words()) {
    setWindowTitle(tr("Стеловир"));
    setFont(window_font());
    // The window keeps the platform's face colour; only the fixed images
    // carry their own.

    drawing_.add(display_list_);
    create_controls();
    create_live_controls();
    set_tab_order();
    name_controls();
    bomb_sight->set_tooltip_text([this] { return picture_description(); });
    connect_handlers();

    // The controls sit where the layout puts them: the window is just their
    // size, neither grown around empty space nor cut short over them.
    new FixedSize(*this, QSize(twips_to_px(10455), twips_to_px(6150))); // owned by the window
    centre_on_its_screen(*this);

    // Every redraw of Load clears the picture, so only the last one is ever
    // seen: they are counted as they come and drawn once, when Load is done.
    // Load changes nothing after its last redraw.
    loading_ = true;
    Form_Load();
    loading_ = false;
    if (redraw_count_ > 0)
        form_.draw(*this);
    bomb_sight->setFocus();
}

void Form1::connect_handlers() {
    connect(Text1, &QLineEdit::textChanged, this, &Form1::Text1_Change);
    connect(Text2, &QLineEdit::textChanged, this, &Form1::Text2_Change);
    connect(Text3, &QLineEdit::textChanged, this, &Form1::Text3_Change);
    connect(Text4, &QLineEdit::textChanged, this, &Form1::Text4_Change);
    connect(Text5, &QLineEdit::textChanged, this, &Form1::Text5_Change);
    connect(Text6, &QLineEdit::textChanged, this, &Form1::Text6_Change);
    connect(Text7, &QLineEdit::textChanged, this, &Form1::Text7_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &Form1::VScroll1_Change);
    connect(VScroll2, &QScrollBar::valueChanged, this, &Form1::VScroll2_Change);
    connect(VScroll3, &QScrollBar::valueChanged, this, &Form1::VScroll3_Change);
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form1::HScroll1_Change);
    connect(Check1, &QCheckBox::clicked, this, &Form1::Check1_Click);
    connect(Check2, &QCheckBox::clicked, this, &Form1::Check2_Click);
    connect(Combo1, &QComboBox::activated, this, &Form1::Combo1_Click);
    connect(Combo2, &QComboBox::activated, this, &Form1::Combo2_Click);
    // Typing into a list's text part runs no handler; the drawing reads it.
    connect(Combo1, &QComboBox::editTextChanged, this, [this] {
        forward(ListTextTyped{List::Combo1, entry_name(List::Combo1)});
    });
    connect(Combo2, &QComboBox::editTextChanged, this, [this] {
        forward(ListTextTyped{List::Combo2, entry_name(List::Combo2)});
    });
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form1::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &Form1::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &Form1::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &Form1::Command9_Click);
}

void Form1::Form_Load() {
    redraw_count_ += form_.load(this).redraws();
}

void Form1::forward(const FormAction& action) {
    if (!writing_)
        redraw_count_ += form_.act(action, this).redraws();
}

std::string Form1::entry_name(List list) const {
    if (list == List::Combo1)
        return entry_shown_as(reticle_routines, Combo1->currentText());
    return entry_shown_as(target_routines, Combo2->currentText());
}

QString Form1::solution_text() const {
    return solution_summary(drawn_solution_);
}

void Form1::draw_picture(SightState& state, const FormControls& controls) {
    drawn_solution_ = Sight_draw(state, stelovir::control_view(controls), drawing_,
                                 state.sight_scale, caption_words_);
    bomb_sight->picture_changed();
    // While live a screen reader hears of the picture as the indicator
    // refreshes, not at every sample.
    if (!is_live())
        describe_sight();
}

void Form1::draw_band_over(SightState& state) {
    sight_err(state, drawing_, state.err_height, state.err_angle, state.err_speed);
    bomb_sight->picture_changed();
}

void Form1::show_message(const QString& text, const QString& title, MessageIcon icon) {
    // A press on a scroll bar would go on repeating behind a modal box,
    // which takes the button's release.
    for (InputScrollBar* bar : {VScroll1, VScroll2, VScroll3, HScroll1})
        bar->finish_press();
    // A key held down now repeats neither into the box nor, once it has
    // closed, into the window.
    repeated_keys_.swallow_repeats();
    present_(text, title, icon);
}

} // namespace stelovir
