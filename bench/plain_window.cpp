// The program's window as a plain Qt Widgets program builds it: the same
// controls at the same places, with the same captions, fonts, values and
// pictures, made the ordinary way (widgets from the toolkit, pictures and the
// window icon loaded from their files, the icon given before the window
// shows). The sight picture is a picture of its size in its background
// colour. The anchor that the program's start-up and memory are held to.
//
// With --pictures-when-drawn the pictures and the icon come as the program
// gives them, each rendition read when first drawn; with
// --icon-after-first-paint the icon is given once the window has painted, as
// the program gives it. So the benchmark tells what each of those buys.
#include "form/after_first_paint.h"
#include "form/twips.h"
#include "form/window_pictures.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include <cstring>
#include <utility>

using stelovir::twips_rect;
using stelovir::twips_to_px;

namespace {

// Builds a fixed, unwired copy of the window: main reads the switches, makes the icon, places the
// controls through the small helpers below, then shows the window and runs the event loop. No
// signal is connected, so a number that appears both in a scroll bar and in a text must be kept
// equal by hand. This flag is shared by main and the two picture helpers and has to be set before
// the first of them is called.
bool pictures_when_drawn = false;

// The parent owns the label; the pointer is returned only so that a caller can adjust it further.
// Top alignment replaces QLabel's default vertical centring.
QLabel* label(QWidget* parent, const QString& text, const QRect& rect) {
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(rect);
    return l;
}

QLineEdit* text_box(QWidget* parent, const QString& text, const QRect& rect) {
    auto* box = new QLineEdit(text, parent);
    box->setAlignment(Qt::AlignCenter);
    box->setGeometry(rect);
    return box;
}

QScrollBar* scroll_bar(QWidget* parent, Qt::Orientation orientation, int maximum, int value,
                       const QRect& rect) {
    auto* bar = new QScrollBar(orientation, parent);
    // The range goes first because setValue clamps to it: under Qt's default maximum of 99, a
    // starting value of 400 would become 99.
    bar->setRange(1, maximum);
    bar->setPageStep(1);
    bar->setValue(value);
    // A vertical bar normally has its minimum at the top; inverting it makes values grow upwards,
    // so 60 in 1 to 90 lies about a third of the way down.
    bar->setInvertedAppearance(orientation == Qt::Vertical);
    bar->setGeometry(rect);
    return bar;
}

QComboBox* combo(QWidget* parent, const QStringList& items, const QRect& rect) {
    auto* c = new QComboBox(parent);
    c->setEditable(true);
    // Adding items to an empty combo box selects the first one, so the order of the list decides
    // the text shown at the start.
    c->addItems(items);
    c->setGeometry(rect);
    return c;
}

QLabel* picture(QWidget* parent, const QString& file, const QRect& rect) {
    auto* p = new QLabel(parent);
    // Only the moment of loading differs between the branches: QPixmap decodes the file here,
    // before the window shows.
    if (pictures_when_drawn)
        stelovir::show_window_picture(*p, file);
    else
        p->setPixmap(QPixmap(file));
    p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    p->setGeometry(rect);
    return p;
}

// The rectangle is relative to the parent, while glyph is the icon's side in pixels, not twips.
QPushButton* picture_button(QWidget* parent, const QString& file, const QString& tip,
                            const QRect& rect, int glyph) {
    auto* button = new QPushButton(parent);
    if (pictures_when_drawn) {
        button->setIcon(stelovir::window_picture(file));
    } else {
        QIcon icon(file);
        icon.addFile(QString(file).replace(QStringLiteral(".png"), QStringLiteral("@2x.png")));
        button->setIcon(icon);
    }
    button->setIconSize(QSize(glyph, glyph));
    button->setToolTip(tip);
    button->setGeometry(rect);
    return button;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    bool icon_after_first_paint = false;
    for (int i = 1; i < argc; ++i) {
        // strcmp gives 0 on a match, and the || keeps a switch set once found, so order and
        // repeats don't matter. Unknown arguments are ignored.
        pictures_when_drawn = pictures_when_drawn || !std::strcmp(argv[i], "--pictures-when-drawn");
        icon_after_first_paint =
            icon_after_first_paint || !std::strcmp(argv[i], "--icon-after-first-paint");
    }
    // Declared before the window and kept to the end of main, since the deferred callback below
    // holds it by reference.
    QIcon icon;
    if (pictures_when_drawn) {
        icon = stelovir::window_icon();
    } else {
        // One icon collects the files, and Qt picks the best fit for each size it is asked for.
        for (const char* file : {"icon_16.png", "icon_24.png", "icon.png", "icon_48.png",
                                 "icon@2x.png", "icon_128.png", "icon_256.png"})
            icon.addFile(QStringLiteral(":/images/") + QLatin1String(file));
    }
    if (!icon_after_first_paint)
        QApplication::setWindowIcon(icon);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Стеловир"));
    window.setFont(QFont(QStringLiteral("Liberation Sans"), 8));

    (new QGroupBox(QStringLiteral("Графическое определение выноса прицела"), &window))
        ->setGeometry(twips_rect(120, 120, 5295, 5295));
    auto* sight = new QLabel(&window);
    QImage sight_picture(333, 324, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it must be filled before use.
    sight_picture.fill(qRgb(236, 233, 216));
    sight->setPixmap(QPixmap::fromImage(sight_picture));
    sight->setGeometry(twips_to_px(240), twips_to_px(360), 333, 324);
    // These buttons are children of the sight label, so their places count from its corner. The
    // arrows form a cross with a pitch of 360 twips around the centre button at (360, 4200): up is
    // at 3840, down at 4560.
    picture_button(sight, ":/images/arrow_up.png", "Вверх", twips_rect(360, 3840, 300, 300), 15);
    picture_button(sight, ":/images/arrow_left.png", "Влево", twips_rect(0, 4200, 300, 300), 15);
    picture_button(sight, ":/images/centre.png", "По центру", twips_rect(360, 4200, 300, 300), 15);
    picture_button(sight, ":/images/arrow_right.png", "Вправо", twips_rect(720, 4200, 300, 300),
                   15);
    picture_button(sight, ":/images/arrow_down.png", "Вниз", twips_rect(360, 4560, 300, 300), 15);
    picture_button(sight, ":/images/camera.png", "Сохранить картинку",
                   twips_rect(4440, 4320, 533, 533), 32);

    label(&window, "Масштаб прицела", twips_rect(240, 5640, 1575, 255));
    scroll_bar(&window, Qt::Horizontal, 40, 20, twips_rect(1800, 5640, 2775, 255));
    label(&window, "20", twips_rect(4680, 5640, 375, 375))->setAlignment(Qt::AlignHCenter);
    label(&window, "%", twips_rect(5040, 5640, 255, 255));

    auto* banner = picture(&window, ":/images/banner.png", twips_rect(5520, 232, 4845, 960));
    banner->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    auto* sight_type = new QGroupBox(QStringLiteral("Тип прицела"), &window);
    sight_type->setGeometry(twips_rect(5520, 1200, 3375, 1215));
    combo(sight_type, {"Revi", "MK3", "MK8", "Тип 89"}, twips_rect(240, 480, 1575, 315));
    // The four pictures overlap, and later siblings are stacked above earlier ones. The Revi
    // picture is therefore made last, to lie on top and match the combo box's first item.
    picture(sight_type, ":/images/sight_type89.png", twips_rect(1920, 160, 1335, 975));
    picture(sight_type, ":/images/sight_mk8.png", twips_rect(1920, 180, 1095, 975));
    picture(sight_type, ":/images/sight_mk3.png", twips_rect(1920, 180, 1335, 975));
    picture(sight_type, ":/images/sight_revi.png", twips_rect(1920, 160, 1305, 900));

    (new QPushButton(QStringLiteral("Выход"), &window))
        ->setGeometry(twips_rect(9000, 1417, 1215, 375));
    (new QPushButton(QStringLiteral("О программе"), &window))
        ->setGeometry(twips_rect(9000, 1920, 1215, 375));

    auto* inputs = new QGroupBox(QStringLiteral("Исходные данные"), &window);
    inputs->setGeometry(twips_rect(5520, 2520, 4815, 1695));
    label(inputs, "Высота сброса, м", twips_rect(240, 300, 2415, 375));
    label(inputs, "Угол пикирования, град", twips_rect(225, 750, 2415, 375));
    label(inputs, "Скорость самолета, км/ч", twips_rect(240, 1200, 2895, 345));
    scroll_bar(inputs, Qt::Vertical, 3000, 400, twips_rect(3240, 240, 255, 360));
    scroll_bar(inputs, Qt::Vertical, 90, 60, twips_rect(3240, 720, 255, 360));
    scroll_bar(inputs, Qt::Vertical, 800, 440, twips_rect(3240, 1200, 255, 360));
    const QFont signs(QStringLiteral("DejaVu Sans"), 12);
    // The tops repeat those of the three scroll bars above, so each sign sits beside its bar.
    for (const auto& [text, top] : {std::pair{"-/+", 240}, {"+/-", 720}, {"+/-", 1200}})
        label(inputs, text, twips_rect(3480, top, 495, 375))->setFont(signs);
    // These boxes belong to the window, not to the group, so they use window coordinates: 2760
    // less the group's top of 2520 gives 240, the first bar's top. Being made after the group
    // keeps them above it.
    text_box(&window, "400", twips_rect(8160, 2760, 567, 340));
    text_box(&window, "60", twips_rect(8160, 3240, 567, 340));
    text_box(&window, "440", twips_rect(8160, 3720, 567, 340));
    for (const int top : {2760, 3240, 3720})
        text_box(&window, "0", twips_rect(9480, top, 567, 340))->setEnabled(false);

    auto* options = new QGroupBox(QStringLiteral("Дополнительные настройки"), &window);
    options->setGeometry(twips_rect(5520, 4320, 4815, 1695));
    // Also a child of the window, laid over the options frame, so it must be created after that
    // frame.
    auto* errors = new QCheckBox(
        QStringLiteral("Учитывать погрешность при определении параметров бомбометания"), &window);
    errors->setGeometry(twips_rect(5640, 4560, 4575, 375));
    (new QCheckBox(QStringLiteral("Показать  маркер цели"), options))
        ->setGeometry(twips_rect(120, 720, 2175, 375));
    combo(options, {"Круг", "Танк Т-34", "Авианосец Акаги"}, twips_rect(2640, 720, 1935, 315))
        ->setEnabled(false);
    label(options, "Скорость цели, км/ч", twips_rect(390, 1270, 2175, 255))->setEnabled(false);
    // Made directly because text_box would centre the text; this one keeps the default left
    // alignment.
    auto* target_speed = new QLineEdit(QStringLiteral("0"), options);
    target_speed->setGeometry(twips_rect(2640, 1200, 615, 350));
    target_speed->setEnabled(false);

    window.resize(twips_to_px(10455), twips_to_px(6150));
    // Set up before show() so that the first paint cannot be missed.
    if (icon_after_first_paint)
        new stelovir::AfterFirstPaint(window, [&icon] { QApplication::setWindowIcon(icon); });
    window.show();
    return app.exec();
}
