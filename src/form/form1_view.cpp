// The window as a view of the form: each step the form takes is shown at its
// moment. While the window writes a widget, its handlers hand nothing to the
// form: the form has already answered what it set. The widgets' other
// signals go out as for any change.
#include "form/bomb_sight_view.h"
#include "form/form1.h"
#include "form/input_scroll_bar.h"
#include "language/interface_texts.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace stelovir {

void Form1::happen(const FormStep& step, SightState& state, const FormControls& controls) {
    std::visit(
        [&](const auto& s) {
            using Step = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<Step, Redrawn>) {
                if (!loading_)
                    draw_picture(state, controls);
            } else if constexpr (std::is_same_v<Step, BandDrawnOver>)
                draw_band_over(state);
            else if constexpr (std::is_same_v<Step, ExitAsked>)
                Command2_exit();
            else if constexpr (std::is_same_v<Step, AboutAsked>)
                Command3_about();
            else if constexpr (std::is_same_v<Step, SaveAsked>)
                Command4_save();
            else
                show_step(s);
        },
        step);
}

void Form1::show_step(const TextShown& step) {
    const QScopedValueRollback writing(writing_, true);
    box(step.box)->setText(QString::fromStdString(step.text));
}

void Form1::show_step(const BarShown& step) {
    const QScopedValueRollback writing(writing_, true);
    bar(step.bar)->setValue(step.value);
}

void Form1::show_step(const LabelShown& step) {
    Label8->setText(QString::fromStdString(step.text));
    describe_scale();
}

void Form1::show_step(const EnablingShown& step) {
    control(step.control)->setEnabled(step.enabled);
}

void Form1::show_step(const PictureShown& step) {
    const std::array<QLabel*, reticle_picture_count> pictures = reticle_pictures();
    for (std::size_t i = 0; i < pictures.size(); ++i)
        pictures[i]->setVisible(i == step.picture);
}

void Form1::show_step(const MessageShown& step) {
    show_message(field_message(*step.field), tr("Ошибка ввода данных"), MessageIcon::Error);
}

std::array<QLabel*, reticle_picture_count> Form1::reticle_pictures() const {
    return {Picture1, Picture2, Picture3, Picture4};
}

QLineEdit* Form1::box(Box box) const {
    const std::array<QLineEdit*, box_count> boxes{Text1, Text2, Text3, Text4, Text5, Text6, Text7};
    return boxes[index_of(box)];
}

InputScrollBar* Form1::bar(Bar bar) const {
    const std::array<InputScrollBar*, bar_count> bars{VScroll1, VScroll2, VScroll3, HScroll1};
    return bars[index_of(bar)];
}

QWidget* Form1::control(Switchable control) const {
    const std::array<QWidget*, switchable_count> controls{Text4, Text5,   Text6,
                                                          Text7, Label10, Combo2};
    return controls[index_of(control)];
}

} // namespace stelovir
