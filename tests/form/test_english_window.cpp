// The window under --lang en, its language installed by the program's own
// function: every text a user or a screen reader meets is English, the lists
// still choose their routines, the picture's caption and readout are English
// and the command line draws the same picture.
#include "form/window_language.h"
#include "form_fixture.h"
#include "language/interface_texts.h"
#include "raster/raster_surface.h"
#include "redraw/sight_draw.h"
#include "support/cyrillic.h"
#include "support/in_temporary_directory.h"
#include "support/program_run.h"
#include "support/startup_state.h"

#include <QAbstractButton>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>

#include <memory>

using namespace stelovir;
using stelovir::testing::FormFixture;
using stelovir::testing::has_cyrillic;
using stelovir::testing::InTemporaryDirectory;

namespace {

// Every text a control shows or tells a screen reader.
QStringList texts_of(const QWidget* widget) {
    QStringList texts{widget->windowTitle(), widget->toolTip(), widget->accessibleName(),
                      widget->accessibleDescription()};
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        texts << button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget))
        texts << frame->title();
    if (const auto* box = qobject_cast<const QLineEdit*>(widget))
        texts << box->text();
    if (const auto* list = qobject_cast<const QComboBox*>(widget))
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
    return texts;
}

// The picture the window should show: the routines drawn directly from the
// controls' state with the given caption words.
QImage drawn(const ControlView& controls, const CaptionWords& words) {
    RasterSurface surface;
    SightState s = testing::startup_state();
    Sight_draw(s, controls, surface, s.sight_scale, words);
    return surface.image();
}

QStringList items_of(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

} // namespace

class EnglishWindowTest : public QObject {
    Q_OBJECT
private slots:
    void no_russian_text_anywhere();
    void controls_data();
    void controls();
    void messages_data();
    void messages();
    void lists_choose_their_routines();
    void caption_and_readout();
    void toolkit_texts_stay_english();
    void render_draws_the_same_picture();
};

void EnglishWindowTest::no_russian_text_anywhere() {
    FormFixture f;
    f.click("Check1");
    f.click("Check2");
    QList<QWidget*> widgets = f.form->findChildren<QWidget*>();
    widgets.prepend(f.form.get());
    for (const QWidget* widget : widgets)
        for (const QString& text : texts_of(widget))
            QVERIFY2(!has_cyrillic(text),
                     qPrintable(QStringLiteral("%1: %2").arg(widget->objectName(), text)));
}

void EnglishWindowTest::controls_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("accessible_name");
    QTest::newRow("frame") << "Frame2"
                           << "Graphical sight offset"
                           << "";
    QTest::newRow("exit") << "Command2"
                          << "Exit"
                          << "";
    QTest::newRow("about") << "Command3"
                           << "About"
                           << "";
    QTest::newRow("save") << "Command4"
                          << ""
                          << "Save picture";
    QTest::newRow("centre") << "Command9"
                            << ""
                            << "Centre";
    QTest::newRow("height label") << "Label1"
                                  << "Release height, m"
                                  << "";
    QTest::newRow("height box") << "Text1"
                                << "400"
                                << "Release height, m";
    QTest::newRow("height bar") << "VScroll1"
                                << ""
                                << "Release height, m";
    QTest::newRow("angle error") << "Text5"
                                 << "0"
                                 << "Dive angle error, deg";
    QTest::newRow("band") << "Check1"
                          << "Allow for input errors when solving the release"
                          << "";
    QTest::newRow("marker") << "Check2"
                            << "Show target marker"
                            << "";
    QTest::newRow("target speed") << "Label10"
                                  << "Target speed, km/h"
                                  << "";
    QTest::newRow("scale") << "HScroll1"
                           << ""
                           << "Sight scale";
    QTest::newRow("reticle list") << "Combo1"
                                  << ""
                                  << "Sight type";
    QTest::newRow("type 89 picture") << "Picture4"
                                     << ""
                                     << "Type 89";
    QTest::newRow("sight") << "bomb_sight"
                           << ""
                           << "Sight";
}

void EnglishWindowTest::controls() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QString, accessible_name);
    FormFixture f;
    QCOMPARE(f.form->windowTitle(), QString("Stelovir"));
    const QWidget* widget = f.control(qPrintable(control));
    if (!text.isEmpty())
        QVERIFY2(texts_of(widget).contains(text), qPrintable(texts_of(widget).join('|')));
    if (!accessible_name.isEmpty())
        QCOMPARE(widget->accessibleName(), accessible_name);
    QCOMPARE(f.control("Text1")->accessibleDescription(), QString("Range of values: 100 to 3000"));
    QCOMPARE(items_of(f.control<QComboBox>("Combo1")),
             (QStringList{"Revi", "MK3", "MK8", "Type 89"}));
    QCOMPARE(items_of(f.control<QComboBox>("Combo2")),
             (QStringList{"Circle", "T-34 tank", "Akagi carrier"}));
}

void EnglishWindowTest::messages_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("height") << "Text1"
                            << "5000"
                            << "Range of values: 100 to 3000";
    QTest::newRow("angle") << "Text2"
                           << "91"
                           << "Range of values: 1 to 90";
    QTest::newRow("speed") << "Text3"
                           << "50"
                           << "Range of values: 100 to 700";
    QTest::newRow("angle error") << "Text5"
                                 << "11"
                                 << "Range of values: 0 to 10";
}

void EnglishWindowTest::messages() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    InTemporaryDirectory dir;
    FormFixture f;
    f.click("Check1");
    f.paste(qPrintable(box), typed);
    QCOMPARE(f.messages.size(), std::size_t{1});
    QCOMPARE(f.messages[0].text, message);
    QCOMPARE(f.messages[0].title, QString("Input error"));
    QCOMPARE(f.messages[0].icon, MessageIcon::Error);

    f.click("Command3");
    QCOMPARE(f.messages.size(), std::size_t{2});
    QCOMPARE(f.messages[1].title, QString("About"));
    QCOMPARE(f.messages[1].text, QString("Stelovir, version " STELOVIR_VERSION
                                         "\n\nSight offset calculator for dive bombing."));

    // A folder in the way of the file: the save fails and says why.
    QVERIFY(QDir(dir.path(".")).mkdir("Bomb_sight.bmp"));
    f.click("Command4");
    QCOMPARE(f.messages.size(), std::size_t{3});
    QCOMPARE(f.messages[2].title, QString("Save error"));
    QCOMPARE(f.messages[2].text,
             QString("The picture could not be saved to the file “Bomb_sight.bmp”.\n"
                     "A folder stands where the file should be: ") +
                 QDir::toNativeSeparators(dir.path("Bomb_sight.bmp")));
}

// The lists show English names; what they choose is the routine of that name.
void EnglishWindowTest::lists_choose_their_routines() {
    FormFixture f;
    f.pick("Combo1", "Type 89");
    QVERIFY(f.control("Picture4")->isVisibleTo(f.form.get()));
    QVERIFY(!f.control("Picture1")->isVisibleTo(f.form.get()));
    ControlView expected = testing::startup_controls();
    expected.Combo1 = "Тип 89";
    QCOMPARE(f.form->picture(), drawn(expected, interface_caption_words()));

    f.click("Check2");
    QVERIFY(!f.control("Text7")->isEnabled()); // the circle takes no speed
    f.pick("Combo2", "T-34 tank");
    QVERIFY(f.control("Text7")->isEnabled());
    QVERIFY(f.control("Label10")->isEnabled());
    expected.Check2 = true;
    expected.Combo2 = "Танк Т-34";
    QCOMPARE(f.form->picture(), drawn(expected, interface_caption_words()));
    f.pick("Combo2", "Circle");
    QVERIFY(!f.control("Text7")->isEnabled());
}

void EnglishWindowTest::caption_and_readout() {
    FormFixture f;
    const ControlView controls = testing::startup_controls();
    QCOMPARE(interface_caption_words().before[0], std::string(" Release height: "));
    QCOMPARE(interface_caption_words().after[1], std::string(" deg"));
    QCOMPARE(f.form->picture(), drawn(controls, interface_caption_words()));
    QVERIFY(f.form->picture() != drawn(controls, caption_words()));
    QCOMPARE(f.form->solution_text(),
             QString("Fall time: 3.28 s\nGround range: 200.5 m\nLead angle: 3.38°\n"
                     "Sight offset: 23.6 mm"));
    QCOMPARE(f.control("bomb_sight")->accessibleDescription(), f.form->solution_text());
}

void EnglishWindowTest::toolkit_texts_stay_english() {
    QLineEdit edit(QStringLiteral("400"));
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QVERIFY(!menu->actions().isEmpty());
    QVERIFY2(menu->actions().front()->text().contains("Undo"),
             qPrintable(menu->actions().front()->text()));
}

// The command line under --lang en draws what the English window saves.
void EnglishWindowTest::render_draws_the_same_picture() {
    InTemporaryDirectory dir;
    {
        FormFixture f;
        f.click("Check2");
        f.pick("Combo2", "Akagi carrier");
        f.paste("Text7", "36");
        f.click("Command4");
        QCOMPARE(f.messages.size(), std::size_t{0});
    }
    const auto run = stelovir::testing::run_program(
        QStringLiteral(STELOVIR_BINARY), {"render", "--lang", "en", "--target", "Akagi carrier",
                                          "--target-speed", "36", "-o", dir.path("render.bmp")});
    QCOMPARE(run.exit_code, 0);
    QFile window(dir.path("Bomb_sight.bmp"));
    QFile rendered(dir.path("render.bmp"));
    QVERIFY(window.open(QIODevice::ReadOnly) && rendered.open(QIODevice::ReadOnly));
    QVERIFY2(window.readAll() == rendered.readAll(), "the bitmaps differ");
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (const QString problem = install_window_language(app, Language::english); !problem.isEmpty())
        qFatal("%s", qPrintable(problem));
    EnglishWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_english_window.moc"
