#include "form/form1.h"

#include "form/bomb_sight_view.h"
#include "form/box_number.h"
#include "form/input_scroll_bar.h"
#include "form/twips.h"
#include "form/window_centring.h"
#include "form/window_fonts.h"
#include "language/interface_texts.h"
#include "output/solution_summary.h"
#include "redraw/routine_table.h"
#include "redraw/sight_draw.h"
#include "sight/constants.h"
#include "sight/startup_values.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace stelovir {

namespace {
std::string utf8(const QString& text) {
    return text.toStdString();
}
} // namespace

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
    set_tab_order();
    name_controls();
    bomb_sight->set_tooltip_text([this] { return solution_text(); });
    connect_handlers();

    // The controls sit where the layout puts them: the window may grow, but
    // never so small that it cuts them off.
    const QSize layout_size(twips_to_px(10455), twips_to_px(6150));
    setMinimumSize(layout_size);
    resize(layout_size);
    centre_on_its_screen(*this);

    // Every redraw of Load clears the picture, so only the last one is ever
    // seen: they are counted as they come and drawn once, when Load is done.
    // Load changes nothing after its last redraw.
    loading_ = true;
    Form_Load();
    loading_ = false;
    if (redraw_count_ > 0)
        draw_picture();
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
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form1::describe_scale);
    connect(Check1, &QCheckBox::clicked, this, &Form1::Check1_Click);
    connect(Check2, &QCheckBox::clicked, this, &Form1::Check2_Click);
    connect(Combo1, &QComboBox::activated, this, &Form1::Combo1_Click);
    connect(Combo2, &QComboBox::activated, this, &Form1::Combo2_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &Form1::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &Form1::Command7_Click);
    connect(Command8, &QPushButton::clicked, this, &Form1::Command8_Click);
    connect(Command9, &QPushButton::clicked, this, &Form1::Command9_Click);
}

// Every assignment below that changes a text or a value runs that control's
// Change handler at once, before the next step.
void Form1::Form_Load() {
    state_.deg_to_rad = static_cast<float>(single_pi / 180);
    Text1->setText(as_text(startup::drop_height));
    Text2->setText(as_text(startup::dive_angle));
    Text3->setText(as_text(startup::plane_speed));
    Text4->setText(as_text(startup::error));
    Text5->setText(as_text(startup::error));
    Text6->setText(as_text(startup::error));
    Text4->setEnabled(false);
    Text5->setEnabled(false);
    Text6->setEnabled(false);
    Text7->setEnabled(false);
    Label10->setEnabled(false);
    Combo2->setEnabled(false);
    state_.center_x = startup::center_x;
    state_.center_y = startup::center_y;
    HScroll1->setValue(startup::sight_scale);
    VScroll1->setValue(startup::drop_height);
    VScroll2->setValue(startup::dive_angle);
    VScroll3->setValue(startup::plane_speed);
}

ControlView Form1::control_view() const {
    return ControlView{.Text1 = utf8(Text1->text()),
                       .Text2 = utf8(Text2->text()),
                       .Text3 = utf8(Text3->text()),
                       .Text7 = utf8(Text7->text()),
                       .Combo1 = reticle_name(),
                       .Combo2 = target_name(),
                       .Check1 = Check1->isChecked(),
                       .Check2 = Check2->isChecked()};
}

std::string Form1::reticle_name() const {
    return entry_shown_as(reticle_routines, Combo1->currentText());
}

std::string Form1::target_name() const {
    return entry_shown_as(target_routines, Combo2->currentText());
}

QString Form1::solution_text() const {
    return solution_summary(drawn_solution_);
}

void Form1::redraw() {
    ++redraw_count_;
    if (!loading_)
        draw_picture();
}

void Form1::draw_picture() {
    drawn_solution_ =
        Sight_draw(state_, control_view(), drawing_, state_.sight_scale, caption_words_);
    bomb_sight->picture_changed();
    describe_sight();
}

void Form1::show_input_error(const NumberField& field) {
    show_message(field_message(field), tr("Ошибка ввода данных"), MessageIcon::Error);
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
