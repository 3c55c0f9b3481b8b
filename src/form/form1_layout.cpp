// Creation and placement of the window's controls, positions in twips.
#include "form/bomb_sight_view.h"
#include "form/command_button.h"
#include "form/edit_history_limit.h"
#include "form/focused_wheel_filter.h"
#include "form/form1.h"
#include "form/input_scroll_bar.h"
#include "form/live_indicator.h"
#include "form/picture_box.h"
#include "form/return_key_filter.h"
#include "form/twips.h"
#include "form/window_fonts.h"
#include "form/window_pictures.h"
#include "form/wrapping_check_box.h"
#include "inputs/input_fields.h"
#include "language/interface_texts.h"
#include "redraw/routine_table.h"
#include "surface/picture_size.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace stelovir {

namespace {

// A scroll bar paints every pixel of its own: filling its background first
// changes no pixel, and tells the toolkit that the frame and window beneath
// need no repaint when the bar steps.
void opaque(QScrollBar* bar) {
    bar->setAutoFillBackground(true);
}

template <typename Widget> Widget* placed(Widget* widget, const char* name, const QRect& rect) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(rect);
    return widget;
}

QLabel* make_label(QWidget* parent, const char* name, const QString& caption, const QRect& rect,
                   bool centred = false) {
    auto* label = placed(new QLabel(caption, parent), name, rect);
    label->setAlignment(centred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLineEdit* make_text_box(QWidget* parent, const char* name, const QString& text, const QRect& rect,
                         bool centred = true) {
    auto* box = placed(new QLineEdit(text, parent), name, rect);
    new EditHistoryLimit(*box); // owned by the box
    if (centred)
        box->setAlignment(Qt::AlignCenter);
    return box;
}

QGroupBox* make_frame(QWidget* parent, const char* name, const QString& caption,
                      const QRect& rect) {
    return placed(new QGroupBox(caption, parent), name, rect);
}

QComboBox* make_combo(QWidget* parent, const char* name, const QStringList& items,
                      const QRect& rect) {
    auto* combo = placed(new QComboBox(parent), name, rect);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->lineEdit()->installEventFilter(new ReturnKeyFilter(combo));
    new EditHistoryLimit(*combo->lineEdit()); // owned by the text part
    // The wheel neither takes the focus to a list nor changes one without it.
    combo->setFocusPolicy(Qt::StrongFocus);
    combo->installEventFilter(new FocusedWheelFilter(combo));
    combo->addItems(items);
    combo->setCurrentIndex(0);
    return combo;
}

QLabel* make_picture(QWidget* parent, const char* name, const char* image, const QRect& rect) {
    auto* picture = placed(new PictureBox(parent), name, rect);
    show_window_picture(*picture, QString::fromLatin1(image));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setFocusPolicy(Qt::TabFocus);
    return picture;
}

// A glyph in the button's text colour, or a picture in its own colours.
enum class Glyph { one_colour, picture };

QPushButton* make_picture_button(QWidget* parent, const char* name, const char* image,
                                 const QString& tooltip, const QRect& rect, int glyph_px,
                                 Glyph glyph = Glyph::one_colour) {
    auto* button = placed(new CommandButton(parent), name, rect);
    if (glyph == Glyph::one_colour)
        button->set_glyph(QString::fromLatin1(image));
    else
        button->setIcon(window_picture(QString::fromLatin1(image)));
    button->setIconSize(QSize(glyph_px, glyph_px));
    button->setToolTip(tooltip);
    button->setAccessibleName(tooltip);
    return button;
}

// The first row of `box`, a sibling of `frame` that lies over its top
// border, a row inside the frame's contents: below the border, however the
// style draws it, with room to spare.
int first_row_inside(const QGroupBox& frame, const QWidget& box) {
    return frame.mapTo(box.parentWidget(), frame.contentsRect().topLeft()).y() + 1 - box.y();
}

// The names of a table's entries as a list shows them, in the table's order.
template <typename Table> QStringList shown_names(const Table& table) {
    QStringList names;
    for (const auto& entry : table)
        names << shown_entry(entry.name);
    return names;
}

} // namespace

// The controls are made as the form shows them before it loads.
QString Form1::made_text(Box box) const {
    return QString::fromStdString(form_.controls().text(box));
}

void Form1::create_controls() {
    Frame2 = make_frame(this, "Frame2", tr("Графическое определение выноса прицела"),
                        twips_rect(120, 120, 5295, 5295));
    bomb_sight = placed(new BombSightView(surface_.image(), display_list_, this), "bomb_sight",
                        QRect(twips_to_px(240), twips_to_px(360), sight_width_px, sight_height_px));
    create_sight_buttons();

    make_label(this, "Label7", tr("Масштаб прицела"), twips_rect(240, 5640, 1575, 255));
    HScroll1 = placed(new InputScrollBar(Qt::Horizontal, scale::bar_minimum, scale::bar_maximum,
                                         form_.controls().bar(Bar::HScroll1), this),
                      "HScroll1", twips_rect(1800, 5640, 2775, 255));
    opaque(HScroll1);
    // Every scale is a valid one: the picture follows the thumb as it is dragged.
    HScroll1->follow_thumb();
    Label8 = make_label(this, "Label8", QString::fromStdString(form_.controls().label8),
                        twips_rect(4680, 5640, 375, 375), true);
    make_label(this, "Label9", "%", twips_rect(5040, 5640, 255, 255));

    Picture5 =
        make_picture(this, "Picture5", ":/images/banner.png", twips_rect(5520, 232, 4845, 960));
    Picture5->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture5->setLineWidth(1);

    create_sight_frame();
    Command2 =
        placed(new CommandButton(tr("Выход"), this), "Command2", twips_rect(9000, 1417, 1215, 375));
    Command3 = placed(new CommandButton(tr("О программе"), this), "Command3",
                      twips_rect(9000, 1920, 1215, 375));
    create_input_frame();
    create_options_frame();
}

void Form1::create_sight_buttons() {
    Command5 = make_picture_button(bomb_sight, "Command5", ":/images/arrow_up.png", tr("Вверх"),
                                   twips_rect(360, 3840, 300, 300), 15);
    Command7 = make_picture_button(bomb_sight, "Command7", ":/images/arrow_left.png", tr("Влево"),
                                   twips_rect(0, 4200, 300, 300), 15);
    Command9 = make_picture_button(bomb_sight, "Command9", ":/images/centre.png", tr("По центру"),
                                   twips_rect(360, 4200, 300, 300), 15);
    Command6 = make_picture_button(bomb_sight, "Command6", ":/images/arrow_right.png", tr("Вправо"),
                                   twips_rect(720, 4200, 300, 300), 15);
    Command8 = make_picture_button(bomb_sight, "Command8", ":/images/arrow_down.png", tr("Вниз"),
                                   twips_rect(360, 4560, 300, 300), 15);
    Command4 =
        make_picture_button(bomb_sight, "Command4", ":/images/camera.png", tr("Сохранить картинку"),
                            twips_rect(4440, 4320, 533, 533), 32, Glyph::picture);
}

void Form1::create_sight_frame() {
    Frame4 = make_frame(this, "Frame4", tr("Тип прицела"), twips_rect(5520, 1200, 3375, 1215));
    Combo1 = make_combo(Frame4, "Combo1", shown_names(reticle_routines),
                        twips_rect(240, 480, 1575, 315));
    // Stacked with the first in front, as the window opens.
    Picture4 = make_picture(Frame4, "Picture4", ":/images/sight_type89.png",
                            twips_rect(1920, 160, 1335, 975));
    Picture3 = make_picture(Frame4, "Picture3", ":/images/sight_mk8.png",
                            twips_rect(1920, 180, 1095, 975));
    Picture2 = make_picture(Frame4, "Picture2", ":/images/sight_mk3.png",
                            twips_rect(1920, 180, 1335, 975));
    Picture1 = make_picture(Frame4, "Picture1", ":/images/sight_revi.png",
                            twips_rect(1920, 160, 1305, 900));
}

void Form1::create_input_frame() {
    Frame1 = make_frame(this, "Frame1", tr("Исходные данные"), twips_rect(5520, 2520, 4815, 1695));
    make_label(Frame1, "Label1", tr("Высота сброса, м"), twips_rect(240, 300, 2415, 375));
    make_label(Frame1, "Label2", tr("Угол пикирования, град"), twips_rect(225, 750, 2415, 375));
    make_label(Frame1, "Label3", tr("Скорость самолета, км/ч"), twips_rect(240, 1200, 2895, 345));
    // Larger values at the top.
    VScroll1 = placed(new InputScrollBar(Qt::Vertical, fields::drop_height.bar_minimum,
                                         fields::drop_height.bar_maximum,
                                         form_.controls().bar(Bar::VScroll1), Frame1),
                      "VScroll1", twips_rect(3240, 240, 255, 360));
    VScroll2 = placed(new InputScrollBar(Qt::Vertical, fields::dive_angle.bar_minimum,
                                         fields::dive_angle.bar_maximum,
                                         form_.controls().bar(Bar::VScroll2), Frame1),
                      "VScroll2", twips_rect(3240, 720, 255, 360));
    VScroll3 = placed(new InputScrollBar(Qt::Vertical, fields::plane_speed.bar_minimum,
                                         fields::plane_speed.bar_maximum,
                                         form_.controls().bar(Bar::VScroll3), Frame1),
                      "VScroll3", twips_rect(3240, 1200, 255, 360));
    const QFont signs = sign_font();
    make_label(Frame1, "Label4", "-/+", twips_rect(3480, 240, 495, 375), true)->setFont(signs);
    make_label(Frame1, "Label5", "+/-", twips_rect(3480, 720, 495, 375), true)->setFont(signs);
    make_label(Frame1, "Label6", "+/-", twips_rect(3480, 1200, 495, 375), true)->setFont(signs);
    // The signs' boxes overlap the bars by a pixel: the bars lie above them,
    // so that stepping a bar repaints the bar alone.
    for (QScrollBar* bar : {VScroll1, VScroll2, VScroll3}) {
        opaque(bar);
        bar->raise();
    }

    // The value and error boxes belong to the window and lie over the frame.
    Text1 = make_text_box(this, "Text1", made_text(Box::Text1), twips_rect(8160, 2760, 567, 340));
    Text2 = make_text_box(this, "Text2", made_text(Box::Text2), twips_rect(8160, 3240, 567, 340));
    Text3 = make_text_box(this, "Text3", made_text(Box::Text3), twips_rect(8160, 3720, 567, 340));
    Text4 = make_text_box(this, "Text4", made_text(Box::Text4), twips_rect(9480, 2760, 567, 340));
    Text5 = make_text_box(this, "Text5", made_text(Box::Text5), twips_rect(9480, 3240, 567, 340));
    Text6 = make_text_box(this, "Text6", made_text(Box::Text6), twips_rect(9480, 3720, 567, 340));
}

void Form1::create_options_frame() {
    Frame3 = make_frame(this, "Frame3", tr("Дополнительные настройки"),
                        twips_rect(5520, 4320, 4815, 1695));
    auto* band =
        placed(new WrappingCheckBox(
                   tr("Учитывать погрешность при определении параметров бомбометания"), this),
               "Check1", twips_rect(5640, 4560, 4575, 375));
    // It lies over the frame's top border, which its two lines would touch.
    band->keep_caption_below(first_row_inside(*Frame3, *band));
    Check1 = band;
    Check2 = placed(new QCheckBox(tr("Показать  маркер цели"), Frame3), "Check2",
                    twips_rect(120, 720, 2175, 375));
    Combo2 = make_combo(Frame3, "Combo2", shown_names(target_routines),
                        twips_rect(2640, 720, 1935, 315));
    Label10 =
        make_label(Frame3, "Label10", tr("Скорость цели, км/ч"), twips_rect(390, 1270, 2175, 255));
    Text7 = make_text_box(Frame3, "Text7", made_text(Box::Text7), twips_rect(2640, 1200, 615, 350),
                          false);
}

// The live indicator's button, shown only while live, comes after the picture.
void Form1::set_tab_order() {
    const QList<QWidget*> order = {bomb_sight, live_indicator_->end_button(),
                                   Text1,      Text2,
                                   Text3,      Text4,
                                   Text5,      Text6,
                                   Check1,     HScroll1,
                                   Command2,   Check2,
                                   Command3,   Command4,
                                   VScroll1,   VScroll2,
                                   VScroll3,   Command5,
                                   Command6,   Command7,
                                   Command8,   Command9,
                                   Combo1,     Picture2,
                                   Picture1,   Combo2,
                                   Picture3,   Picture4,
                                   Text7,      Picture5};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

} // namespace stelovir
