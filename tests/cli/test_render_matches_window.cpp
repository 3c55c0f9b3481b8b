// render -o FILE.bmp writes, byte for byte, the file the window's save button
// writes when a user sets the same inputs in the window from start-up: each
// number pasted whole into its box, each entry picked from its list, each box
// ticked, the scale bar moved, the centre panned, and the reticle picked last,
// which redraws the whole picture.
#include "form/form_fixture.h"
#include "support/program_run.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include <functional>

using stelovir::testing::FormFixture;

namespace {

// One set of inputs written twice, as program arguments and as actions in the window. Both must
// describe the same state: a change to one needs the matching change in the other.
struct Case {
    const char* name;
    QStringList arguments;
    std::function<void(FormFixture&)> steps;
};

// One step of the bar is 5 per cent of --scale: 40 stands for 200, 7 for 35 and 1 for 5.
void move_scale(FormFixture& f, int bar) {
    f.control<QScrollBar>("HScroll1")->setValue(bar);
}

// Clicks the band's check box and fills its three boxes in the order of --errors: height, angle,
// speed.
void band(FormFixture& f, const char* height, const char* angle, const char* speed) {
    f.click("Check1");
    f.paste("Text4", height);
    f.paste("Text5", angle);
    f.paste("Text6", speed);
}

// Built on first use and kept, so the indexes made by bitmap_data() point at the same cases in
// bitmap().
const std::vector<Case>& cases() {
    static const std::vector<Case> all{
        {"start-up", {}, [](FormFixture& f) { f.pick("Combo1", "Revi"); }},
        {"moving carrier with the band, MK3, 200 per cent, panned",
         {"--scale", "200", "--target", "carrier", "--target-speed", "36", "--errors", "50,5,50",
          "--center", "54,33", "--reticle", "mk3"},
         [](FormFixture& f) {
             move_scale(f, 40);
             f.click("Check2");
             f.pick("Combo2", "Авианосец Акаги");
             f.paste("Text7", "36");
             band(f, "50", "5", "50");
             // These two clicks are the window's way to the centre that --center 54,33 gives.
             f.click("Command7");
             f.click("Command8");
             f.pick("Combo1", "MK3");
         }},
        {"tank coming on, Type 89, fractions the bars drop, re-centred",
         {"--height", "1234.5", "--angle", "44.5", "--speed", "600.4", "--target", "Танк Т-34",
          "--target-speed", "-20", "--reticle", "Тип 89", "--center", "44,40", "--scale", "35"},
         [](FormFixture& f) {
             move_scale(f, 7);
             f.paste("Text1", "1234.5");
             f.paste("Text2", "44.5");
             f.paste("Text3", "600.4");
             f.click("Check2");
             f.pick("Combo2", "Танк Т-34");
             f.paste("Text7", "-20");
             f.click("Command9");
             f.pick("Combo1", "Тип 89");
         }},
        {"MK8 over the circle, a band mark with no solution, a fraction kept",
         {"--height", "100", "--speed", "440.3", "--errors", "100,10,100", "--target", "circle",
          "--reticle", "MK8", "--scale", "5"},
         [](FormFixture& f) {
             // Combo2 is left alone here: the case relies on the circle being the selected target
             // once Check2 is clicked.
             move_scale(f, 1);
             f.paste("Text1", "100");
             f.paste("Text3", "440.3");
             f.click("Check2");
             // The height error equals the height, so the lower mark falls at 100 - 100 = 0 m and
             // has no solution.
             band(f, "100", "10", "100");
             f.pick("Combo1", "MK8");
         }},
    };
    return all;
}

// Returns an empty array when the file cannot be opened.
QByteArray read_all(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class RenderMatchesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void bitmap_data();
    void bitmap();
};

void RenderMatchesWindowTest::bitmap_data() {
    QTest::addColumn<int>("index");
    for (std::size_t i = 0; i < cases().size(); ++i)
        QTest::newRow(cases()[i].name) << static_cast<int>(i);
}

void RenderMatchesWindowTest::bitmap() {
    QFETCH(int, index);
    const Case& c = cases()[static_cast<std::size_t>(index)];
    QTemporaryDir dir;
    // The save button writes Bomb_sight.bmp to the current directory, so that is switched to the
    // temporary one before saving and put back afterwards.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    {
        // The block destroys the window before the directory is put back and the program runs.
        FormFixture f;
        c.steps(f);
        // Checked before saving: a recorded message would mean that the window objected to one of
        // the steps.
        QCOMPARE(f.messages.size(), std::size_t{0});
        f.click("Command4");
    }
    QDir::setCurrent(previous);
    const QByteArray window = read_all(dir.filePath("Bomb_sight.bmp"));
    // Every bitmap file starts with "BM", so a missing or empty file stops the test before the
    // comparison.
    QVERIFY(window.startsWith("BM"));

    const auto run = stelovir::testing::run_program(
        QStringLiteral(STELOVIR_BINARY),
        QStringList{"render", "-o", dir.filePath("render.bmp")} + c.arguments);
    QCOMPARE(run.exit_code, 0);
    const QByteArray rendered = read_all(dir.filePath("render.bmp"));
    // Comparing sizes first reports both numbers when they differ; the byte comparison below says
    // only that the contents do.
    QCOMPARE(rendered.size(), window.size());
    QVERIFY2(rendered == window, "the bitmaps differ");
}

// The form's widgets and the clipboard need a full QApplication, which this macro creates.
QTEST_MAIN(RenderMatchesWindowTest)
#include "test_render_matches_window.moc"
