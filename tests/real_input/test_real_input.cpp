// The window under input as a window system delivers it, with the real modal
// message boxes: one press gives one message, and nothing moves after it.
#include "box_watchdog.h"
#include "form/bomb_sight_view.h"
#include "form/form1.h"
#include "input_driver.h"
#include "scroll_bar_part.h"
#include "support/live_pipe.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <memory>
#include <optional>

#include <dirent.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace stelovir;
using namespace stelovir::testing;

namespace {

const QString input_error = QStringLiteral("Ошибка ввода данных");

// The window as the program opens it, with its own message boxes.
class RealWindow {
public:
    RealWindow()
        : input(InputDriver::from_environment())
        , form(std::make_unique<Form1>()) {
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            qFatal("the window did not become active");
    }

    template <typename Widget = QWidget> Widget* control(const char* name) const {
        auto* widget = form->findChild<Widget*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QString text(const char* name) const { return control<QLineEdit>(name)->text(); }
    int redraws() const { return form->redraw_count(); }

    // Gives the keyboard focus to a control, as a click on it or Tab would.
    void focus(const char* name) const {
        control(name)->setFocus(Qt::TabFocusReason);
        QTest::qWait(20);
    }

    std::unique_ptr<InputDriver> input;
    std::unique_ptr<Form1> form;
};

// The centre of one part of a scroll bar: an arrow, or the trough on one side.
QPoint part_of(const QScrollBar* bar, QStyle::SubControl part) {
    return scroll_bar_part(bar, part).center();
}

// The part of a bar that lies at its top (or left) or bottom (or right) end.
QStyle::SubControl arrow_at(const QString& end) {
    return end == "upper" || end == "left" ? QStyle::SC_ScrollBarSubLine
                                           : QStyle::SC_ScrollBarAddLine;
}

Key key_named(const QString& name) {
    static const std::pair<const char*, Key (*)()> named[] = {{"Up", keys::up},
                                                              {"Down", keys::down},
                                                              {"Left", keys::left},
                                                              {"Right", keys::right},
                                                              {"PageUp", keys::page_up},
                                                              {"PageDown", keys::page_down},
                                                              {"Home", keys::home},
                                                              {"End", keys::end},
                                                              {"Return", keys::enter},
                                                              {"Space", keys::space},
                                                              {"Backspace", keys::backspace}};
    for (const auto& [key_name, key] : named)
        if (name == QLatin1String(key_name))
            return key();
    if (name.size() == 1 && name[0].isDigit())
        return keys::digit(name[0].toLatin1());
    qFatal("no key %s", qPrintable(name));
}

// What a user does to a control, written as "click upper", "hold lower",
// "key Down", "hold-key Down", "hold-key-long Down", "wheel down", "paste 900".
// An arrow held, or a key held, comes up while the message it brings is still
// open, as a user lets go on seeing it; a key held long stays down after the
// message has been closed.
void perform(RealWindow& w, QWidget* control, const QString& gesture) {
    const QString verb = gesture.section(' ', 0, 0);
    const QString what = gesture.section(' ', 1);
    if (verb == "click" || verb == "hold") {
        auto* bar = qobject_cast<QScrollBar*>(control);
        const QPoint at = what == "trough-right" ? part_of(bar, QStyle::SC_ScrollBarAddPage)
                                                 : part_of(bar, arrow_at(what));
        w.input->press_for(control, at, verb == "hold" ? 1000 : 60);
    } else if (verb == "key") {
        w.input->tap(key_named(what));
    } else if (verb == "hold-key") {
        w.input->key_for(key_named(what), 1200);
    } else if (verb == "hold-key-long") {
        w.input->key_for(key_named(what), 3000);
    } else if (verb == "wheel") {
        w.input->wheel(control, control->rect().center(), what == "up" ? 1 : -1);
    } else if (verb == "paste") {
        QApplication::clipboard()->setText(what);
        qobject_cast<QLineEdit*>(control)->selectAll();
        w.input->tap(keys::paste());
    } else {
        qFatal("unknown gesture %s", qPrintable(gesture));
    }
}

// Two busy loops on the CPUs of this process while the object lives: every
// thread of the process is held to two CPUs, and two child processes spin
// there. The loops end with the object, with the process, or a minute on.
class BusyLoops {
public:
    BusyLoops() {
        sched_getaffinity(0, sizeof saved_, &saved_);
        cpu_set_t pair;
        CPU_ZERO(&pair);
        for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 2; ++cpu)
            if (CPU_ISSET(cpu, &saved_)) {
                CPU_SET(cpu, &pair);
                ++taken;
            }
        set_affinity(pair);
        for (pid_t& loop : loops_) {
            loop = fork();
            if (loop == 0) {
                prctl(PR_SET_PDEATHSIG, SIGKILL);
                const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(1);
                while (std::chrono::steady_clock::now() < end) {
                }
                _exit(0);
            }
        }
    }
    ~BusyLoops() {
        for (const pid_t loop : loops_)
            if (loop > 0) {
                kill(loop, SIGKILL);
                waitpid(loop, nullptr, 0);
            }
        set_affinity(saved_);
    }
    BusyLoops(const BusyLoops&) = delete;
    BusyLoops& operator=(const BusyLoops&) = delete;

private:
    static void set_affinity(const cpu_set_t& cpus) {
        DIR* tasks = opendir("/proc/self/task");
        if (!tasks)
            return;
        while (const dirent* task = readdir(tasks))
            if (const pid_t id = static_cast<pid_t>(std::atoi(task->d_name)); id > 0)
                sched_setaffinity(id, sizeof cpus, &cpus);
        closedir(tasks);
    }

    cpu_set_t saved_{};
    pid_t loops_[2] = {-1, -1};
};

// Lets every timer that may still run (a scroll bar's auto-repeat, a held
// key) show itself, then tells whether the window stayed as it was.
bool stays_still(const RealWindow& w, const char* box) {
    const QString text = w.text(box);
    const int redraws = w.redraws();
    QTest::qWait(1000);
    return w.text(box) == text && w.redraws() == redraws;
}

} // namespace

class RealInputTest : public QObject {
    Q_OBJECT
private slots:
    void scroll_bar_past_its_range_by_pointer_data();
    void scroll_bar_past_its_range_by_pointer();
    void scroll_bar_past_its_range_by_keys_data();
    void scroll_bar_past_its_range_by_keys();
    void text_box_rejection_data();
    void text_box_rejection();
    void command_boxes_data();
    void command_boxes();
    void keys_press_the_focused_button_data();
    void keys_press_the_focused_button();
    void pointer_and_keys_move_the_thumb_their_way_data();
    void pointer_and_keys_move_the_thumb_their_way();
    void wheel_over_a_list_data();
    void wheel_over_a_list();
    void live_mode_ended_by_its_user_data();
    void live_mode_ended_by_its_user();

private:
    void scroll_bar_past_its_range();
};

namespace {

// Pushing a height or a speed past its range from its scroll bar; by_keys
// picks the rows made with the keyboard, the others use the pointer.
void scroll_bar_rows(bool by_keys) {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("rejected");
    QTest::addColumn<int>("redraws");
    const auto row = [by_keys](const char* name, const char* bar, const char* start,
                               const char* gesture, const char* rejected, int redraws) {
        const QByteArray made_by(gesture);
        if ((made_by.startsWith("key") || made_by.startsWith("hold-key")) != by_keys)
            return;
        const bool height = QByteArray(bar) == "VScroll1";
        QTest::newRow(name) << bar << (height ? "Text1" : "Text3") << start << gesture << rejected
                            << redraws;
    };
    // The cascade of a rejected step draws twice: the put-back value, and
    // again when the first handler ends. A held arrow first makes a good step.
    row("height 100, lower arrow clicked", "VScroll1", "100", "click lower", "99", 2);
    row("height 101, lower arrow held", "VScroll1", "101", "hold lower", "99", 3);
    row("speed 100, lower arrow clicked", "VScroll3", "100", "click lower", "99", 2);
    row("speed 700, upper arrow clicked", "VScroll3", "700", "click upper", "701", 2);
    row("speed 699, upper arrow held", "VScroll3", "699", "hold upper", "701", 3);
    row("height 100, Down", "VScroll1", "100", "key Down", "99", 2);
    row("height 101, Down held", "VScroll1", "101", "hold-key Down", "99", 3);
    row("height 101, Down held past the message", "VScroll1", "101", "hold-key-long Down", "99", 3);
    row("height 100, PageDown", "VScroll1", "100", "key PageDown", "99", 2);
    row("height 100, End", "VScroll1", "100", "key End", "1", 2);
    row("speed 700, Up", "VScroll3", "700", "key Up", "701", 2);
    row("speed 700, PageUp", "VScroll3", "700", "key PageUp", "701", 2);
    row("speed 700, Home", "VScroll3", "700", "key Home", "800", 2);
    row("speed 699, Up held", "VScroll3", "699", "hold-key Up", "701", 3);
    row("height 100, wheel towards the user", "VScroll1", "100", "wheel down", "99", 2);
    row("speed 700, wheel away", "VScroll3", "700", "wheel up", "701", 2);
}

} // namespace

void RealInputTest::scroll_bar_past_its_range_by_pointer_data() {
    scroll_bar_rows(false);
}

void RealInputTest::scroll_bar_past_its_range_by_keys_data() {
    scroll_bar_rows(true);
}

void RealInputTest::scroll_bar_past_its_range_by_pointer() {
    scroll_bar_past_its_range();
}

void RealInputTest::scroll_bar_past_its_range_by_keys() {
    scroll_bar_past_its_range();
}

void RealInputTest::scroll_bar_past_its_range() {
    QFETCH(QString, bar);
    QFETCH(QString, box);
    QFETCH(QString, start);
    QFETCH(QString, gesture);
    RealWindow w;
    const QByteArray box_name = box.toLatin1();
    w.control<QLineEdit>(box_name)->setText(start);
    if (gesture.startsWith("key") || gesture.startsWith("hold-key"))
        w.focus(bar.toLatin1());
    const int before = w.redraws();
    BoxWatchdog watchdog(*w.input, 1);
    watchdog.snapshot = [&] { return w.text(box_name); };

    perform(w, w.control(bar.toLatin1()), gesture);
    QVERIFY(watchdog.wait_until_closed());

    QCOMPARE(watchdog.boxes().size(), std::size_t{1});
    const SeenBox& seen = watchdog.boxes()[0];
    QCOMPARE(seen.title, input_error);
    QCOMPARE(seen.text, box == "Text1" ? QString("Диапазон значений от 100 до 3000")
                                       : QString("Диапазон значений от 100 до 700"));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.open_boxes, 1);
    // The message comes first; the value is put back when it is closed.
    QTEST(seen.behind, "rejected");
    const QString put_back = box == "Text1" ? "400" : "440";
    QCOMPARE(w.text(box_name), put_back);
    QCOMPARE(box == "Text1" ? w.form->state().drop_height : w.form->state().plane_speed,
             put_back.toDouble());
    QTEST(w.redraws() - before, "redraws");
    QVERIFY2(stays_still(w, box_name), qPrintable(w.text(box_name)));
}

void RealInputTest::text_box_rejection_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("rejected");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("put_back");
    QTest::newRow("a digit held at the end of the height") << "Text1"
                                                           << "400"
                                                           << "hold-key 5"
                                                           << "4005"
                                                           << "Диапазон значений от 100 до 3000"
                                                           << "400";
    QTest::newRow("a digit held past the message") << "Text1"
                                                   << "400"
                                                   << "hold-key-long 5"
                                                   << "4005"
                                                   << "Диапазон значений от 100 до 3000"
                                                   << "400";
    QTest::newRow("Backspace held in the angle") << "Text2"
                                                 << "60"
                                                 << "hold-key Backspace"
                                                 << ""
                                                 << "Диапазон значений от 1 до 90"
                                                 << "60";
    QTest::newRow("a speed pasted") << "Text3"
                                    << "440"
                                    << "paste 900"
                                    << "900"
                                    << "Диапазон значений от 100 до 700"
                                    << "440";
}

void RealInputTest::text_box_rejection() {
    QFETCH(QString, box);
    QFETCH(QString, start);
    QFETCH(QString, gesture);
    RealWindow w;
    const QByteArray name = box.toLatin1();
    auto* edit = w.control<QLineEdit>(name);
    edit->setText(start);
    w.focus(name);
    edit->end(false);
    BoxWatchdog watchdog(*w.input, 1);
    watchdog.snapshot = [&] { return w.text(name); };

    perform(w, edit, gesture);
    QVERIFY(watchdog.wait_until_closed());

    QCOMPARE(watchdog.boxes().size(), std::size_t{1});
    QCOMPARE(watchdog.boxes()[0].title, input_error);
    QTEST(watchdog.boxes()[0].text, "message");
    QTEST(watchdog.boxes()[0].behind, "rejected");
    QTEST(w.text(name), "put_back");
    QVERIFY2(stays_still(w, name), qPrintable(w.text(name)));
}

void RealInputTest::command_boxes_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    const int information = QMessageBox::Information;
    const int critical = QMessageBox::Critical;
    QTest::newRow("About, clicked") << "Command3"
                                    << "click"
                                    << "О программе" << information;
    QTest::newRow("About, Space") << "Command3"
                                  << "key Space"
                                  << "О программе" << information;
    QTest::newRow("About, Space held") << "Command3"
                                       << "hold-key Space"
                                       << "О программе" << information;
    QTest::newRow("About, Return") << "Command3"
                                   << "key Return"
                                   << "О программе" << information;
    QTest::newRow("About, Return held") << "Command3"
                                        << "hold-key Return"
                                        << "О программе" << information;
    QTest::newRow("failed save, Return held") << "Command4"
                                              << "hold-key Return"
                                              << "Ошибка сохранения" << critical;
    QTest::newRow("failed save, clicked") << "Command4"
                                          << "click"
                                          << "Ошибка сохранения" << critical;
}

void RealInputTest::command_boxes() {
    QFETCH(QString, button);
    QFETCH(QString, gesture);
    // A directory in the way of the picture makes every save fail.
    const QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(directory.path());
    QVERIFY(QDir().mkdir(QStringLiteral("Bomb_sight.bmp")));
    RealWindow w;
    auto* pressed = w.control<QPushButton>(button.toLatin1());
    w.focus(button.toLatin1());
    BoxWatchdog watchdog(*w.input, 1);

    if (gesture == "click")
        w.input->click(pressed, pressed->rect().center());
    else
        perform(w, pressed, gesture);
    QVERIFY(watchdog.wait_until_closed());
    QTest::qWait(1000);

    QDir::setCurrent(previous);
    QCOMPARE(watchdog.boxes().size(), std::size_t{1});
    QTEST(watchdog.boxes()[0].title, "title");
    QTEST(static_cast<int>(watchdog.boxes()[0].icon), "icon");
}

void RealInputTest::keys_press_the_focused_button_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("center_x");
    QTest::addColumn<int>("center_y");
    QTest::addColumn<bool>("busy");
    QTest::newRow("Вверх, Return") << "Command5"
                                   << "key Return" << 44 << 53 << false;
    QTest::newRow("Вверх, Return held") << "Command5"
                                        << "hold-key Return" << 44 << 53 << false;
    // Two busy loops on the program's CPUs: a repeat may come unmarked.
    QTest::newRow("Вверх, Return held, CPUs busy") << "Command5"
                                                   << "hold-key Return" << 44 << 53 << true;
    QTest::newRow("Влево, Space") << "Command7"
                                  << "key Space" << 54 << 43 << false;
    QTest::newRow("По центру, Return") << "Command9"
                                       << "key Return" << 44 << 40 << false;
}

void RealInputTest::keys_press_the_focused_button() {
    QFETCH(QString, button);
    QFETCH(QString, gesture);
    QFETCH(bool, busy);
    RealWindow w;
    w.focus(button.toLatin1());
    BoxWatchdog watchdog(*w.input, 0);
    const int before = w.redraws();
    {
        std::optional<BusyLoops> loops;
        if (busy)
            loops.emplace();
        perform(w, w.control(button.toLatin1()), gesture);
    }
    QTEST(w.form->state().center_x, "center_x");
    QTEST(w.form->state().center_y, "center_y");
    QCOMPARE(w.redraws() - before, 1);
}

void RealInputTest::pointer_and_keys_move_the_thumb_their_way_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("shown");
    // The vertical bars carry their larger value at the top; the scale grows
    // to the right.
    QTest::newRow("angle, upper arrow") << "VScroll2"
                                        << "click upper"
                                        << "61";
    QTest::newRow("angle, lower arrow") << "VScroll2"
                                        << "click lower"
                                        << "59";
    QTest::newRow("angle, Up") << "VScroll2"
                               << "key Up"
                               << "61";
    QTest::newRow("angle, Down") << "VScroll2"
                                 << "key Down"
                                 << "59";
    QTest::newRow("angle, PageUp") << "VScroll2"
                                   << "key PageUp"
                                   << "61";
    QTest::newRow("angle, PageDown") << "VScroll2"
                                     << "key PageDown"
                                     << "59";
    QTest::newRow("angle, Home goes to the top") << "VScroll2"
                                                 << "key Home"
                                                 << "90";
    QTest::newRow("angle, End goes to the bottom") << "VScroll2"
                                                   << "key End"
                                                   << "1";
    QTest::newRow("angle, wheel away") << "VScroll2"
                                       << "wheel up"
                                       << "61";
    QTest::newRow("angle, wheel towards the user") << "VScroll2"
                                                   << "wheel down"
                                                   << "59";
    QTest::newRow("scale, left arrow") << "HScroll1"
                                       << "click left"
                                       << "95";
    QTest::newRow("scale, right arrow") << "HScroll1"
                                        << "click right"
                                        << "105";
    QTest::newRow("scale, trough right of the thumb") << "HScroll1"
                                                      << "click trough-right"
                                                      << "105";
    QTest::newRow("scale, Right") << "HScroll1"
                                  << "key Right"
                                  << "105";
    QTest::newRow("scale, Left") << "HScroll1"
                                 << "key Left"
                                 << "95";
    QTest::newRow("scale, PageDown") << "HScroll1"
                                     << "key PageDown"
                                     << "105";
    QTest::newRow("scale, PageUp") << "HScroll1"
                                   << "key PageUp"
                                   << "95";
    QTest::newRow("scale, Home") << "HScroll1"
                                 << "key Home"
                                 << "5";
    QTest::newRow("scale, End") << "HScroll1"
                                << "key End"
                                << "200";
}

void RealInputTest::pointer_and_keys_move_the_thumb_their_way() {
    QFETCH(QString, bar);
    QFETCH(QString, gesture);
    RealWindow w;
    w.focus(bar.toLatin1());
    BoxWatchdog watchdog(*w.input, 0);
    const int before = w.redraws();
    perform(w, w.control(bar.toLatin1()), gesture);
    const QString shown = bar == "VScroll2" ? w.text("Text2") : w.control<QLabel>("Label8")->text();
    QTEST(shown, "shown");
    QCOMPARE(w.redraws() - before, 1);
}

void RealInputTest::wheel_over_a_list_data() {
    QTest::addColumn<bool>("focused");
    QTest::addColumn<QString>("reticle");
    QTest::addColumn<int>("redraws");
    QTest::newRow("unfocused: nothing changes") << false << "Revi" << 0;
    QTest::newRow("focused: the next entry") << true << "MK3" << 1;
}

void RealInputTest::wheel_over_a_list() {
    QFETCH(bool, focused);
    RealWindow w;
    auto* combo = w.control<QComboBox>("Combo1");
    if (focused)
        w.focus("Combo1");
    BoxWatchdog watchdog(*w.input, 0);
    const int before = w.redraws();
    w.input->wheel(combo, combo->rect().center(), -1);
    QTEST(combo->currentText(), "reticle");
    QTEST(w.redraws() - before, "redraws");
    QCOMPARE(w.control("Picture1")->isVisible(), !focused);
}

void RealInputTest::live_mode_ended_by_its_user_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "key Escape";
    QTest::newRow("the end button") << "click LiveEnd";
}

// Live mode as its user meets it: the boxes take no key typed, the picture
// is marked half a second after the feed falls silent, and Escape or the
// end button ends it, the boxes keeping the last values, typed into again.
void RealInputTest::live_mode_ended_by_its_user() {
    QFETCH(QString, how);
    RealWindow w;
    LivePipe feed;
    w.form->go_live(std::move(feed.source));
    QVERIFY(feed.write("0,1523.68,45.0937,449.77\n"));
    QTRY_COMPARE(w.text("Text1"), QStringLiteral("1524"));
    BoxWatchdog watchdog(*w.input, 0);
    w.focus("Text1");
    w.control<QLineEdit>("Text1")->end(false);
    w.input->tap(keys::digit('7'));
    w.input->tap(keys::backspace());
    QCOMPARE(w.text("Text1"), QStringLiteral("1524"));
    QCOMPARE(w.form->state().drop_height, 1523.68);
    const auto* picture = w.control<BombSightView>("bomb_sight");
    QTRY_COMPARE_WITH_TIMEOUT(picture->marks().wash, PictureMarks::Wash::not_live, 5000);
    QVERIFY(w.form->is_live());

    if (how.startsWith("key")) {
        w.input->tap(keys::escape());
    } else {
        auto* end = w.control<QPushButton>("LiveEnd");
        w.input->click(end, end->rect().center());
    }
    QTRY_VERIFY(!w.form->is_live());
    QCOMPARE(w.text("Text1"), QStringLiteral("1524"));
    QCOMPARE(w.text("Text2"), QStringLiteral("45.1"));
    QCOMPARE(w.text("Text3"), QStringLiteral("450"));
    QCOMPARE(picture->marks().wash, PictureMarks::Wash::none);
    QVERIFY(!w.control("LiveIndicator")->isVisible());
    // The height takes keys again, by its ordinary rule.
    w.focus("Text1");
    w.control<QLineEdit>("Text1")->end(false);
    w.input->tap(keys::backspace());
    QTRY_COMPARE(w.text("Text1"), QStringLiteral("152"));
    QCOMPARE(w.form->state().drop_height, 152.0);
    QVERIFY(watchdog.boxes().empty());
}

QTEST_MAIN(RealInputTest)
#include "test_real_input.moc"
