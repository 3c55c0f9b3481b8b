// The window in live mode through its real paths: datagrams into a real UDP
// socket, CSV lines through a pipe or a file, the notifier, the form, the
// picture and its marks, the keys and the end button.
#include "form/bomb_sight_view.h"
#include "form/live_indicator.h"
#include "form_fixture.h"
#include "inputs/input_fields.h"
#include "live/csv_source.h"
#include "live/independent_solution.h"
#include "live/live_packets.h"
#include "live/source_name.h"
#include "support/live_pipe.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

using namespace stelovir;
using namespace stelovir::testing;

namespace {

using Clock = std::chrono::steady_clock;

const QString recordings = QStringLiteral(STELOVIR_RECORDINGS);

// FlightGear's generic protocol on a port of its own, and a socket to send to it.
struct UdpFeed {
    std::unique_ptr<live::Source> source;
    sockaddr_in to{};
    int out = socket(AF_INET, SOCK_DGRAM, 0);

    UdpFeed() {
        const auto named = std::get<live::SourceName>(live::read_source_name("flightgear:0"));
        auto opened = live::open_source(named, "flightgear:0", plain_field);
        source = std::move(std::get<std::unique_ptr<live::Source>>(opened));
        to.sin_family = AF_INET;
        to.sin_port =
            htons(std::uint16_t(dynamic_cast<live::PacketSource&>(*source).listening().port));
        inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    }
    ~UdpFeed() { ::close(out); }
    UdpFeed(const UdpFeed&) = delete;
    UdpFeed& operator=(const UdpFeed&) = delete;

    void send(const QByteArray& datagram) const {
        sendto(out, datagram.constData(), std::size_t(datagram.size()), 0,
               reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }
};

// The height in metres of a line of the generic protocol (its third field,
// in feet).
double generic_height(const QByteArray& line) {
    return line.split(',')[2].toDouble() * 0.3048;
}

struct Recorded {
    double height, angle, speed;
};

// The dive's values from the positions, as the recording's tools worked them out.
std::vector<Recorded> recorded_values(const QString& dive) {
    QFile file(recordings + '/' + dive + "/values.csv");
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no values.csv");
    std::vector<Recorded> values;
    file.readLine();
    while (!file.atEnd()) {
        const QList<QByteArray> f = file.readLine().trimmed().split(',');
        values.push_back({f[1].toDouble(), f[2].toDouble(), f[3].toDouble()});
    }
    return values;
}

const Recorded& nearest(const std::vector<Recorded>& values, double height) {
    return *std::ranges::min_element(
        values, {}, [height](const Recorded& r) { return std::abs(r.height - height); });
}

// A window fed by a pipe, shown and active when asked.
struct LiveForm : FormFixture {
    explicit LiveForm(bool shown = false) {
        if (shown) {
            form->show();
            if (!QTest::qWaitForWindowActive(form.get()))
                qFatal("the window did not become active");
        }
        form->go_live(std::move(feed.source));
    }
    LivePipe feed;
};

BombSightView* picture_of(const FormFixture& f) {
    return f.control<BombSightView>("bomb_sight");
}

PictureMarks::Wash wash(const FormFixture& f) {
    return picture_of(f)->marks().wash;
}

QString indicator_state(const FormFixture& f) {
    return f.control<QLabel>("LiveState")->text();
}

} // namespace

class LiveWindowTest : public QObject {
    Q_OBJECT
private slots:
    void recorded_dive_through_the_socket_data();
    void recorded_dive_through_the_socket();
    void recorded_values_replayed_at_their_pace();
    void lines_due_together_give_one_picture();
    void out_of_range_shows_on_the_box_and_the_picture();
    void silent_feed_is_marked_stale();
    void main_boxes_read_only_the_rest_usable();
    void ending_leaves_the_last_values_data();
    void ending_leaves_the_last_values();
    void indicator_tells_source_rate_and_age();
};

void LiveWindowTest::recorded_dive_through_the_socket_data() {
    QTest::addColumn<QString>("dive");
    QTest::newRow("45 degrees, 450 km/h") << "dive-45-450";
    QTest::newRow("60 degrees, 600 km/h, below 100 m at the end") << "dive-60-600";
}

// The recorded generic lines, sent one by one and each read before the next
// (the simulator's clock is in the lines, so the pace does not matter): every
// sample the checks let through is drawn once, exactly as measured, its
// picture the solution of those values; then the rest at once, of which the
// window draws only the newest.
void LiveWindowTest::recorded_dive_through_the_socket() {
    QFETCH(QString, dive);
    const PacketLog log = read_packet_log(recordings + '/' + dive + "/flightgear.packets");
    QCOMPARE(log.format, std::string("flightgear"));
    const std::vector<Recorded> values = recorded_values(dive);
    FormFixture f;
    UdpFeed feed;
    f.form->go_live(std::move(feed.source));
    const live::Source* source = f.form->live_source();
    QVERIFY(source);
    const std::size_t one_by_one = log.packets.size() - 40;
    int drawn = 0, out_of_range = 0;
    for (std::size_t i = 0; i < one_by_one; ++i) {
        const QByteArray& line = log.packets[i].second;
        const int before = f.form->redraw_count();
        feed.send(line);
        QTRY_COMPARE(source->counters().received, std::uint64_t(i + 1));
        const int redraws = f.form->redraw_count() - before;
        QVERIFY(redraws <= 1);
        const SightState& s = f.state();
        const double height = generic_height(line);
        if (wash(f) == PictureMarks::Wash::out_of_range) {
            QVERIFY2(height < 99.5, qPrintable(QString::number(height)));
            QCOMPARE(redraws, 0);
            ++out_of_range;
            continue;
        }
        if (redraws == 0)
            continue; // the source's velocity not yet checked
        ++drawn;
        QVERIFY(std::abs(s.drop_height - height) < 1e-9);
        const Recorded& r = nearest(values, height);
        const double angle = s.dive_angle / fields::dive_angle.member(1);
        QVERIFY2(std::abs(angle - r.angle) < 0.3 &&
                     std::abs(s.plane_speed - r.speed) < 0.01 * r.speed,
                 qPrintable(QStringLiteral("%1°, %2 km/h; recorded %3°, %4 km/h")
                                .arg(angle)
                                .arg(s.plane_speed)
                                .arg(r.angle)
                                .arg(r.speed)));
        // The picture shown is the solution of the members, solved apart.
        const IndependentSolution apart = solve_drag_free(s.drop_height, angle, s.plane_speed);
        QVERIFY(std::abs(s.sight_offset - apart.sight_offset_mm) < 1e-3);
        QVERIFY(std::abs(s.fall_time - apart.fall_time_s) < 1e-6 * apart.fall_time_s);
        QCOMPARE(wash(f), PictureMarks::Wash::none);
    }
    QVERIFY2(drawn > int(one_by_one) / 2, qPrintable(QString::number(drawn)));
    QCOMPARE(out_of_range, 0);

    // A burst: no backlog, the newest drawn.
    const int before = f.form->redraw_count();
    for (std::size_t i = one_by_one; i < log.packets.size(); ++i)
        feed.send(log.packets[i].second);
    QTRY_COMPARE(source->counters().received, std::uint64_t(log.packets.size()));
    QVERIFY2(f.form->redraw_count() - before <= 5,
             qPrintable(QString::number(f.form->redraw_count() - before)));
    // The 60 degree dive ends below the height's range: shown, not drawn.
    const double last = generic_height(log.packets.back().second);
    QCOMPARE(last < 99, dive == "dive-60-600");
    if (last < 99) {
        QCOMPARE(wash(f), PictureMarks::Wash::out_of_range);
        QCOMPARE(f.text("Text1"), QString::number(last, 'f', 0));
    } else {
        QVERIFY(std::abs(f.state().drop_height - last) < 1e-9);
    }
    QCOMPARE(source->counters().dropped(), std::uint64_t(0));
    QVERIFY(f.messages.empty());
}

// The recorded values as CSV, from a file: handed on at the pace of their
// time column, and the feed's end ends live mode, the boxes keeping the last
// values as typed.
void LiveWindowTest::recorded_values_replayed_at_their_pace() {
    QFile values(recordings + "/dive-45-450/values.csv");
    QVERIFY(values.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = values.readAll().split('\n');
    lines = lines.mid(0, 31); // the header and 1.5 s of lines
    const double span = lines.back().split(',')[0].toDouble() - lines[1].split(',')[0].toDouble();
    const QTemporaryDir scratch;
    QFile file(scratch.filePath("dive.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(lines.join('\n') + '\n');
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    FormFixture f;
    const int before = f.form->redraw_count();
    f.form->go_live(
        std::make_unique<live::CsvSource>(dup(file.handle()), true, "csv:dive.csv", plain_field));
    const Clock::time_point start = Clock::now();
    QTRY_VERIFY_WITH_TIMEOUT(!f.form->is_live(), 20000);
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    QVERIFY2(took >= span - 0.05, qPrintable(QString::number(took)));
    // Most lines have a wake-up of their own at 20 a second; each drawn once.
    const int redraws = f.form->redraw_count() - before;
    QVERIFY2(redraws >= 10 && redraws <= 31, qPrintable(QString::number(redraws)));
    const QList<QByteArray> last = lines.back().split(',');
    const auto shown = [](double value, int decimals) {
        return QString::number(value, 'f', decimals);
    };
    QCOMPARE(f.text("Text1"), shown(last[1].toDouble(), 0));
    QCOMPARE(f.text("Text2"), shown(last[2].toDouble(), 1));
    QCOMPARE(f.text("Text3"), shown(last[3].toDouble(), 0));
    QCOMPARE(f.state().drop_height, f.text("Text1").toDouble());
    QVERIFY(!f.box("Text1")->isReadOnly());
    QVERIFY(f.messages.empty());
}

// Lines whose time has come all at once (a replay fallen behind, a script
// that writes a batch) are drawn once, the last of them; a time going back
// starts the pace anew rather than waiting.
void LiveWindowTest::lines_due_together_give_one_picture() {
    LiveForm f;
    QVERIFY(f.feed.write("10,1500,45,450\n"));
    QTRY_COMPARE(f.text("Text1"), QStringLiteral("1500"));
    QTest::qWait(300);
    const int before = f.form->redraw_count();
    QByteArray batch;
    for (int i = 0; i < 10; ++i)
        batch +=
            QByteArray::number(10 + i * 0.01) + ',' + QByteArray::number(1400 + i) + ",45,450\n";
    QVERIFY(f.feed.write(batch.toStdString()));
    QTRY_COMPARE(f.text("Text1"), QStringLiteral("1409"));
    QCOMPARE(f.form->live_source()->counters().received, std::uint64_t(11));
    QCOMPARE(f.form->redraw_count(), before + 1);
    QVERIFY(f.feed.write("2,1300,45,450\n"));
    QTRY_COMPARE_WITH_TIMEOUT(f.text("Text1"), QStringLiteral("1300"), 1000);
}

// A value out of its box's range: red in its box, which tells the range;
// the picture tinted with the reason, on the screen only; no message, no
// redraw; back in range it is drawn again.
void LiveWindowTest::out_of_range_shows_on_the_box_and_the_picture() {
    LiveForm f(true);
    QVERIFY(f.feed.write("0,1500,45,450\n"));
    QTRY_COMPARE(f.text("Text1"), QStringLiteral("1500"));
    const QImage in_range = f.form->picture();
    const int redraws = f.form->redraw_count();
    QVERIFY(f.feed.write("0.05,3250.4,45,450\n"));
    QTRY_COMPARE(f.text("Text1"), QStringLiteral("3250"));
    QCOMPARE(f.form->redraw_count(), redraws);
    QVERIFY(f.messages.empty());
    QCOMPARE(f.state().drop_height, 1500.0);
    QCOMPARE(f.box("Text1")->toolTip(), QStringLiteral("Диапазон значений от 100 до 3000"));
    QCOMPARE(f.box("Text1")->palette().color(QPalette::Text), QColor(200, 0, 0));
    QVERIFY(f.box("Text1")->accessibleDescription().startsWith(QStringLiteral("Вне диапазона")));
    QCOMPARE(wash(f), PictureMarks::Wash::out_of_range);
    QCOMPARE(picture_of(f)->marks().lines, (QStringList{"ВНЕ ДИАПАЗОНА", "Высота сброса, м",
                                                        "Диапазон значений от 100 до 3000"}));
    QVERIFY(picture_of(f)->accessibleDescription().startsWith(QStringLiteral("ВНЕ ДИАПАЗОНА")));
    // The picture kept, which a save writes, is the one drawn before; the
    // screen shows it tinted.
    QCOMPARE(f.form->picture(), in_range);
    const QImage screen = picture_of(f)->grab().toImage();
    QVERIFY(screen.pixelColor(200, 250) != in_range.pixelColor(200, 250));

    QVERIFY(f.feed.write("0.1,1400,45,450\n"));
    QTRY_COMPARE(f.text("Text1"), QStringLiteral("1400"));
    QCOMPARE(f.form->redraw_count(), redraws + 1);
    QCOMPARE(wash(f), PictureMarks::Wash::none);
    QVERIFY(f.box("Text1")->toolTip().isEmpty());
    QVERIFY(f.messages.empty());
}

// Half a second without a sample marks the picture as not live, never
// sooner; the next sample takes the mark away. Before the first sample the
// picture is marked at once.
void LiveWindowTest::silent_feed_is_marked_stale() {
    LiveForm f;
    QCOMPARE(wash(f), PictureMarks::Wash::not_live);
    QCOMPARE(picture_of(f)->marks().lines, (QStringList{"НЕТ ДАННЫХ", "Ожидание данных: csv:-"}));
    QVERIFY(f.feed.write("0,1500,45,450\n"));
    QTRY_COMPARE(wash(f), PictureMarks::Wash::none);
    const Clock::time_point last = Clock::now();
    QVERIFY(indicator_state(f).contains(QStringLiteral("ТЕЛЕМЕТРИЯ")));
    QTRY_COMPARE_WITH_TIMEOUT(wash(f), PictureMarks::Wash::not_live, 5000);
    QVERIFY(Clock::now() - last >= std::chrono::milliseconds(500));
    QVERIFY(indicator_state(f).contains(QStringLiteral("НЕТ ДАННЫХ")));
    QCOMPARE(picture_of(f)->marks().lines.front(), QStringLiteral("НЕТ ДАННЫХ"));
    // The age it tells is half a second at the least.
    const QString told = picture_of(f)->marks().lines[1];
    QVERIFY2(told.startsWith(QStringLiteral("Последние данные")), qPrintable(told));
    const QRegularExpression in_ms(QStringLiteral("(\\d+) мс"));
    if (const QRegularExpressionMatch ms = in_ms.match(told); ms.hasMatch())
        QVERIFY2(ms.captured(1).toInt() >= 500, qPrintable(told));
    // Still live: the boxes stay read-only.
    QVERIFY(f.form->is_live() && f.box("Text1")->isReadOnly());
    QVERIFY(f.feed.write("0.05,1490,45,450\n"));
    QTRY_COMPARE(wash(f), PictureMarks::Wash::none);
    QVERIFY(indicator_state(f).contains(QStringLiteral("ТЕЛЕМЕТРИЯ")));
}

// While live the three boxes take no typing and their bars no input; the
// error band, the scale and the pan work as ever.
void LiveWindowTest::main_boxes_read_only_the_rest_usable() {
    LiveForm f(true);
    QVERIFY(f.feed.write("0,1500,45,450\n"));
    QTRY_COMPARE(f.text("Text1"), QStringLiteral("1500"));
    f.box("Text1")->setFocus();
    f.type("Text1", "7");
    QCOMPARE(f.text("Text1"), QStringLiteral("1500"));
    for (const char* bar : {"VScroll1", "VScroll2", "VScroll3"})
        QVERIFY(!f.control<QScrollBar>(bar)->isEnabled());
    QCOMPARE(f.state().drop_height, 1500.0);

    int redraws = f.form->redraw_count();
    f.arrow("HScroll1", false);
    QCOMPARE(f.control<QLabel>("Label8")->text(), QStringLiteral("95"));
    f.click("Command5");
    QCOMPARE(f.state().center_y, 53);
    f.click("Check1");
    f.paste("Text4", "5");
    QCOMPARE(f.state().err_height, 5.0);
    QVERIFY(f.form->redraw_count() > redraws);
    // The next sample is drawn with the scale, the centre and the band as set.
    redraws = f.form->redraw_count();
    QVERIFY(f.feed.write("0.05,1490,45,450\n"));
    QTRY_COMPARE(f.form->redraw_count(), redraws + 1);
    QCOMPARE(f.state().sight_scale, 19.0);
    QCOMPARE(f.state().center_y, 53);
    QVERIFY(f.messages.empty());
}

void LiveWindowTest::ending_leaves_the_last_values_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("the end button") << "button";
    QTest::newRow("the source ends") << "end of input";
}

void LiveWindowTest::ending_leaves_the_last_values() {
    QFETCH(QString, how);
    LiveForm f(true);
    auto* indicator = f.control<LiveIndicator>("LiveIndicator");
    QVERIFY(indicator->isVisible());
    // The last value in range is kept, not the one out of range after it.
    QVERIFY(f.feed.write("0,1523.68,45.0937,449.77\n0.05,3250,45.0937,449.77\n"));
    QTRY_COMPARE(f.text("Text1"), QStringLiteral("3250"));
    QTRY_VERIFY(f.form->live_source()->counters().received == 2);
    const int redraws = f.form->redraw_count();
    if (how == "escape")
        QTest::keyClick(f.form.get(), Qt::Key_Escape);
    else if (how == "button")
        QTest::mouseClick(f.control<QPushButton>("LiveEnd"), Qt::LeftButton);
    else
        f.feed.close_writer();
    QTRY_VERIFY(!f.form->is_live());
    QCOMPARE(f.form->live_source(), nullptr);
    QCOMPARE(f.text("Text1"), QStringLiteral("1524"));
    QCOMPARE(f.text("Text2"), QStringLiteral("45.1"));
    QCOMPARE(f.text("Text3"), QStringLiteral("450"));
    QCOMPARE(f.control<QScrollBar>("VScroll1")->value(), 1524);
    // As typed: the members are the boxes' numbers, drawn once.
    QCOMPARE(f.state().drop_height, 1524.0);
    QCOMPARE(f.state().plane_speed, 450.0);
    QCOMPARE(f.form->redraw_count(), redraws + 1);
    QVERIFY(!indicator->isVisible());
    QCOMPARE(wash(f), PictureMarks::Wash::none);
    QVERIFY(f.box("Text1")->toolTip().isEmpty());
    QCOMPARE(f.box("Text1")->accessibleDescription(),
             QStringLiteral("Диапазон значений от 100 до 3000"));
    // The boxes' rules apply again.
    QVERIFY(!f.box("Text1")->isReadOnly());
    QVERIFY(f.control<QScrollBar>("VScroll1")->isEnabled());
    f.paste("Text1", "900");
    QCOMPARE(f.state().drop_height, 900.0);
    f.paste("Text1", "5000");
    QCOMPARE(f.messages.size(), std::size_t{1});
}

// The indicator's readout, and what a screen reader is told of it.
void LiveWindowTest::indicator_tells_source_rate_and_age() {
    LiveForm f;
    for (int i = 0; i < 5; ++i)
        QVERIFY(f.feed.write((QByteArray::number(i * 0.05) + ",1500,45,450\n").toStdString()));
    QTRY_COMPARE(f.text("Text1"), QStringLiteral("1500"));
    auto* indicator = f.control<LiveIndicator>("LiveIndicator");
    QTRY_VERIFY(f.control<QLabel>("LiveNumbers")->text().contains(QStringLiteral(" Гц · ")));
    QCOMPARE(f.control<QLabel>("LiveSource")->text(), QStringLiteral("csv:-"));
    QCOMPARE(indicator->accessibleName(), QStringLiteral("Телеметрия"));
    QVERIFY2(indicator->accessibleDescription().startsWith(
                 QStringLiteral("ТЕЛЕМЕТРИЯ: источник csv:-, ")),
             qPrintable(indicator->accessibleDescription()));
    QVERIFY(indicator->accessibleDescription().contains(QStringLiteral("возраст данных")));
    auto* end = f.control<QPushButton>("LiveEnd");
    QCOMPARE(end->accessibleName(), QStringLiteral("Завершить приём телеметрии"));
    QVERIFY(!end->accessibleDescription().isEmpty());
    QVERIFY(end->toolTip().contains(QStringLiteral("Esc")));
    QCOMPARE(LiveIndicator::age_text(std::chrono::milliseconds(12)), QStringLiteral("12 мс"));
    QCOMPARE(LiveIndicator::age_text(std::chrono::milliseconds(1340)), QStringLiteral("1,3 с"));
}

QTEST_MAIN(LiveWindowTest)
#include "test_live_window.moc"
