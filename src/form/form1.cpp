#include "form/form1.h"

#include "form/bomb_sight_view.h"
#include "form/box_number.h"
#include "form/reversed_scroll_bar.h"
#include "form/twips.h"
#include "form/window_pictures.h"
#include "output/solution_summary.h"
#include "redraw/sight_draw.h"
#include "sight/constants.h"
#include "sight/startup_values.h"
#include "surface/colour.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace stelovir {

namespace {
std::string utf8(const QString& text) {
    return text.toStdString();
}
} // namespace

Form1::Form1(MessagePresenter present, QWidget* parent)
    : QWidget(parent)
    , present_(present ? std::move(present) : modal_message_box(this)) {
    setWindowTitle("Стеловир");
    setWindowIcon(window_icon());
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setPointSize(8);
    setFont(font);
    // The face colour of the fixed images, so that they show no edge.
    QPalette face = palette();
    const QColor face_colour(red_of(colours::face), green_of(colours::face),
                             blue_of(colours::face));
    face.setColor(QPalette::Window, face_colour);
    face.setColor(QPalette::Button, face_colour);
    setPalette(face);

    drawing_.add(display_list_);
    create_controls();
    for (QScrollBar* bar : {static_cast<QScrollBar*>(VScroll1), static_cast<QScrollBar*>(VScroll2),
                            static_cast<QScrollBar*>(VScroll3), HScroll1})
        bar->setFocusPolicy(Qt::StrongFocus);
    set_tab_order();
    bomb_sight->setAccessibleName(QStringLiteral("Картина прицела"));
    bomb_sight->set_tooltip_text([this] { return solution_text(); });
    connect_handlers();

    resize(twips_to_px(10455), twips_to_px(6150));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Form_Load();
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
    connect(VScroll1, &ReversedScrollBar::scrollValueChanged, this, &Form1::VScroll1_Change);
    connect(VScroll2, &ReversedScrollBar::scrollValueChanged, this, &Form1::VScroll2_Change);
    connect(VScroll3, &ReversedScrollBar::scrollValueChanged, this, &Form1::VScroll3_Change);
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form1::HScroll1_Change);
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
    VScroll1->setScrollValue(startup::drop_height);
    VScroll2->setScrollValue(startup::dive_angle);
    VScroll3->setScrollValue(startup::plane_speed);
}

ControlView Form1::control_view() const {
    return ControlView{.Text1 = utf8(Text1->text()),
                       .Text2 = utf8(Text2->text()),
                       .Text3 = utf8(Text3->text()),
                       .Text7 = utf8(Text7->text()),
                       .Combo1 = utf8(Combo1->currentText()),
                       .Combo2 = utf8(Combo2->currentText()),
                       .Check1 = Check1->isChecked(),
                       .Check2 = Check2->isChecked()};
}

QString Form1::solution_text() const {
    return solution_summary(drawn_);
}

void Form1::redraw() {
    ++redraw_count_;
    drawn_ = state_;
    Sight_draw(state_, control_view(), drawing_, state_.sight_scale);
    bomb_sight->update();
}

void Form1::show_input_error(const char* text) {
    present_(QString::fromUtf8(text), QStringLiteral("Ошибка ввода данных"), MessageIcon::Error);
}

} // namespace stelovir
