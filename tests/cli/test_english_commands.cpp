// The command line under --lang en, as a user runs it: help, messages,
// readouts, tables and the card in English, numbers with a decimal point; and
// Russian, the default, whatever the user's locale.
#include "support/cyrillic.h"
#include "support/program_run.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using stelovir::testing::has_cyrillic;
using stelovir::testing::ProgramRun;

namespace {

// The default inputs' readout, compared as the program's whole output, so the final line break
// counts too. Its mils divide the circle into 6400: 3.38 × 6400 / 360 = 60.1.
const QString english_readout = QStringLiteral("Fall time: 3.28 s\nGround range: 200.5 m\nLead "
                                               "angle: 3.38° (60.1 mil)\nSight offset: 23.6 mm\n");
// The same numbers with decimal commas, so the two readouts differ only in language and number
// format.
const QString russian_readout =
    QStringLiteral("Время падения: 3,28 с\nДальность по земле: 200,5 м\n"
                   "Угол упреждения: 3,38° (60,1 мил)\nВынос прицела: 23,6 мм\n");

} // namespace

// Each test runs the built program as a separate process and checks its exit code, output streams
// or written files. Qt Test pairs a slot ending in _data with the slot of the same name and calls
// init() before every data row, so no row sees another's files.
class EnglishCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void help_data();
    void help();
    void language_values_data();
    void language_values();
    void russian_whatever_the_locale();
    void messages_data();
    void messages();
    void band_and_table();
    void list_names_in_either_language();
    void picture_caption();
    void card();

private:
    // Settings are NAME=value strings for the program's environment. The tests pass relative names
    // to -o and then look for the files in dir_, so the program has to run with that directory as
    // its current one.
    ProgramRun run(const QStringList& arguments, const QStringList& settings = {}) const {
        return stelovir::testing::run_program(QStringLiteral(STELOVIR_BINARY), arguments,
                                              dir_->path(), settings);
    }
    QString file(const QString& name) const { return dir_->filePath(name); }

    // Held by pointer so that init() can replace it; the old directory is deleted with its
    // contents at that moment. Null until the first init(), so run() and file() can be called only
    // from a test.
    std::unique_ptr<QTemporaryDir> dir_;
};

void EnglishCommandsTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    // A failure here makes Qt Test skip the test function instead of running it without a
    // directory.
    QVERIFY(dir_->isValid());
}

// The last two rows put the language after --help or after a command, so the program must know the
// language before it prints any help.
void EnglishCommandsTest::help_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("before") << QStringList{"--lang", "en", "--help"};
    QTest::newRow("after, with =") << QStringList{"--help", "--lang=en"};
    QTest::newRow("with a command") << QStringList{"render", "--lang", "en", "-h"};
}

void EnglishCommandsTest::help() {
    QFETCH(QStringList, arguments);
    const ProgramRun run_ = run(arguments);
    QCOMPARE(run_.exit_code, 0);
    const QString out = QString::fromUtf8(run_.out);
    QVERIFY2(out.startsWith("Stelovir: sight offset calculator for dive bombing.\n"),
             qPrintable(out));
    QVERIFY(out.contains("--lang LANGUAGE"));
    QVERIFY(out.contains("stelovir card --height 600"));
    // Searches the whole help text, so a single line left in Russian fails the row.
    QVERIFY2(!has_cyrillic(out), qPrintable(out));
    QCOMPARE(run_.err, QString());
}

// For status 0 the err column is the exact error output; for any other status it is a part that
// must occur in it.
void EnglishCommandsTest::language_values_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::newRow("en") << QStringList{"solve", "--lang", "en"} << 0 << english_readout << "";
    // The value is accepted in capitals, and the option may stand before the command.
    QTest::newRow("EN, before the command")
        << QStringList{"--lang=EN", "solve"} << 0 << english_readout << "";
    QTest::newRow("ru, the default")
        << QStringList{"solve", "--lang", "ru"} << 0 << russian_readout << "";
    // Which language an unknown value means is unknown: the default's.
    QTest::newRow("unknown") << QStringList{"solve", "--lang", "fr"} << 2 << ""
                             << "stelovir: --lang «fr»: такого языка нет; есть ru (русский, по "
                                "умолчанию) и en (английский)\n"
                                "Справка: stelovir --help\n";
    // With no command given, a bad language still ends in a console message and status 2.
    QTest::newRow("unknown, for the window") << QStringList{"--lang", "english"} << 2 << ""
                                             << "«english»";
    QTest::newRow("no value") << QStringList{"solve", "--lang"} << 2 << ""
                              << "у параметра «--lang» нет значения";
    // The message is in English although the last value is ru: the first --lang already sets the
    // language of the complaint about the second.
    QTest::newRow("twice") << QStringList{"solve", "--lang", "en", "--lang", "ru"} << 2 << ""
                           << "the option “--lang” is given twice";
}

void EnglishCommandsTest::language_values() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const ProgramRun run_ = run(arguments);
    QCOMPARE(run_.exit_code, status);
    QCOMPARE(QString::fromUtf8(run_.out), out);
    if (status == 0)
        QCOMPARE(run_.err, err);
    else
        QVERIFY2(run_.err.contains(err), qPrintable(run_.err));
}

void EnglishCommandsTest::russian_whatever_the_locale() {
    // LC_ALL overrides LANG, and gettext reads LANGUAGE ahead of both, so all three are set to
    // English to cover each way a locale could reach the program.
    const QStringList english_desktop{"LANG=en_US.UTF-8", "LC_ALL=en_US.UTF-8",
                                      "LANGUAGE=en_US:en"};
    const ProgramRun solve = run({"solve"}, english_desktop);
    QCOMPARE(solve.exit_code, 0);
    QCOMPARE(QString::fromUtf8(solve.out), russian_readout);
    const ProgramRun help = run({"--help"}, english_desktop);
    QVERIFY(QString::fromUtf8(help.out).startsWith("Стеловир: "));
}

// Each message is the whole error output. Mistakes in the use of options end with the Help line;
// rejected values and oversized tables do not.
void EnglishCommandsTest::messages_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option")
        << QStringList{"--frobnicate", "--lang", "en"}
        << "stelovir: unknown option “--frobnicate”\nHelp: stelovir --help\n";
    QTest::newRow("option of another command")
        << QStringList{"--lang", "en", "solve", "--dpi", "300"}
        << "stelovir: the option “--dpi” does not belong to the command solve\n"
           "Help: stelovir --help\n";
    QTest::newRow("rejected height")
        << QStringList{"render", "--lang", "en", "--height", "5000", "-o", "x.bmp"}
        << "stelovir: --height “5000”: Range of values: 100 to 3000\n";
    // 100:1100:1 gives 1001 heights and 1:90:0.089 gives 89 / 0.089 + 1 = 1001 angles, so 1001 ×
    // 1001 = 1,002,001 rows. A Russian number ending in 1 like this takes a singular noun, while
    // English keeps "rows".
    QTest::newRow("a count of one, in English")
        << QStringList{"table", "--lang", "en", "--height", "100:1100:1", "--angle", "1:90:0.089"}
        << "stelovir: the table would have 1,002,001 rows, and at most 1,000,000 are allowed\n";
    // One row over the card's own limit: (1100 - 100) / 1 + 1 = 1001. Four-digit numbers carry no
    // thousands comma, unlike the longer ones in the table's message.
    QTest::newRow("a card's rows")
        << QStringList{"card", "--lang", "en", "--height", "100:1100:1", "-o", "x.pdf"}
        << "stelovir: the card's table would have 1001 rows, and at most 1000 are allowed\n";
    // Three uses are counted in digits, where two are reported as "twice".
    QTest::newRow("three times")
        << QStringList{"solve", "--lang", "en", "--angle", "1", "--angle", "2", "--angle", "3"}
        << "stelovir: the option “--angle” is given 3 times\nHelp: stelovir --help\n";
    // The unit suffix may be in capitals. The value is converted before the range check, 20000 ×
    // 0.3048 = 6096 m, and the message shows both, with a no-break space before the unit.
    QTest::newRow("a value in feet")
        << QStringList{"solve", "--lang", "en", "--height", "20000FT"}
        << "stelovir: --height “20000FT” (6096\u00a0m): Range of values: 100 to 3000\n";
    // The grid runs 10, 15, ... 90, 95. Since 90 is still allowed, 95 is the first value out of
    // range, and the message names it beside the grid as typed.
    QTest::newRow("rejected in a grid")
        << QStringList{"table", "--lang", "en", "--angle", "10:95:5"}
        << "stelovir: --angle “10:95:5”, value 95: Range of values: 1 to 90\n";
    QTest::newRow("reticle") << QStringList{"solve", "--lang", "en", "--reticle", "revy"}
                             << "stelovir: --reticle “revy”: no such sight; there are revi, mk3, "
                                "mk8 and type89 (Revi, MK3, MK8, “Type 89”)\n";
    // 2901 heights × 90 angles × 601 speeds = 156,915,090 rows.
    QTest::newRow("too many rows")
        << QStringList{"table",   "--lang", "en",      "--height", "100:3000:1",
                       "--angle", "1:90:1", "--speed", "100:700:1"}
        << "stelovir: the table would have 156,915,090 rows, and at most 1,000,000 are allowed\n";
}

void EnglishCommandsTest::messages() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const ProgramRun run_ = run(arguments);
    QCOMPARE(run_.exit_code, 2);
    QCOMPARE(run_.out, QByteArray());
    QCOMPARE(run_.err, message);
    // Rejected arguments leave no file behind; this matters for the rows that name x.bmp or x.pdf.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList());
}

void EnglishCommandsTest::band_and_table() {
    const ProgramRun solve =
        run({"solve", "--lang", "en", "--height", "1234", "--errors", "50,5,50"});
    QCOMPARE(solve.exit_code, 0);
    const QStringList lines = QString::fromUtf8(solve.out).split('\n');
    QCOMPARE(lines.value(0), QString("Fall time: 8.39 s"));
    QCOMPARE(lines.value(4), QString("Mark “+” (1184 m, 65°, 490 km/h): sight offset 36.4 mm"));
    // The opposite signs give 1284 m, 55° and 390 km/h. The mark is the typographic minus, not a
    // hyphen.
    QCOMPARE(lines.value(5), QString("Mark “−” (1284 m, 55°, 390 km/h): sight offset 72.9 mm"));

    const ProgramRun table =
        run({"table", "--lang", "en", "--height", "400:500:100", "--format", "md"});
    QCOMPARE(table.exit_code, 0);
    QCOMPARE(QString::fromUtf8(table.out).section('\n', 0, 0),
             QString("| Release height, m | Dive angle, deg | Aircraft speed, km/h | Fall time, s "
                     "| Ground range, m | Lead angle, ° | Lead angle, mil | Sight offset, mm |"));
    QCOMPARE(QString::fromUtf8(table.out).section('\n', 2, 2),
             QString("| 400 | 60 | 440 | 3.28 | 200.5 | 3.38 | 60.1 | 23.6 |"));
    // The machine formats stay as they are.
    const ProgramRun csv = run({"table", "--lang", "en", "--height", "400"});
    // Compares bytes with a run without --lang, so neither the headings nor the decimal sign may
    // follow the language.
    QCOMPARE(csv.out, run({"table", "--height", "400"}).out);
}

// The sight and the target can be named in English, in Russian or by short name, even under --lang
// en. Each run names its file after the sight, so three files remain to be compared.
void EnglishCommandsTest::list_names_in_either_language() {
    for (const QStringList& names :
         {QStringList{"Type 89", "T-34 tank"}, QStringList{"Тип 89", "Танк Т-34"},
          QStringList{"type89", "tank"}}) {
        const ProgramRun run_ = run({"render", "--lang", "en", "--reticle", names[0], "--target",
                                     names[1], "-o", names[0] + ".bmp"});
        QCOMPARE(run_.exit_code, 0);
    }
    QFile english(file("Type 89.bmp"));
    QFile russian(file("Тип 89.bmp"));
    QFile short_names(file("type89.bmp"));
    QVERIFY(english.open(QIODevice::ReadOnly) && russian.open(QIODevice::ReadOnly) &&
            short_names.open(QIODevice::ReadOnly));
    // Kept in a variable because readAll() moves the file to its end and a second call would
    // return nothing.
    const QByteArray picture = english.readAll();
    QCOMPARE(russian.readAll(), picture);
    QCOMPARE(short_names.readAll(), picture);
}

// The caption is drawn in English only when asked; the picture is otherwise
// the default's.
void EnglishCommandsTest::picture_caption() {
    QCOMPARE(run({"render", "-o", "ru.bmp"}).exit_code, 0);
    QCOMPARE(run({"render", "--lang", "ru", "-o", "ru_asked.bmp"}).exit_code, 0);
    QCOMPARE(run({"render", "--lang", "en", "-o", "en.bmp"}).exit_code, 0);
    QCOMPARE(run({"render", "--lang", "en", "-o", "en.svg"}).exit_code, 0);
    // Gives an empty array when the file cannot be opened.
    const auto read = [this](const char* name) {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QCOMPARE(read("ru_asked.bmp"), read("ru.bmp"));
    QVERIFY(read("en.bmp") != read("ru.bmp"));
    // The SVG keeps its captions as searchable text, so their words can be checked here; the
    // bitmaps can only be compared as bytes.
    const QString svg = QString::fromUtf8(read("en.svg"));
    QVERIFY2(svg.contains("Release height:"), qPrintable(svg.left(2000)));
    QVERIFY(svg.contains("Stelovir: sight picture, 400 m, 60 deg, 440 km/h"));
    QVERIFY(!has_cyrillic(svg));
}

void EnglishCommandsTest::card() {
    // The single height is the card's input and the range fills its table: (3000 - 100) / 25 + 1 =
    // 117 rows, enough to run on to a second page.
    const ProgramRun run_ =
        run({"card", "--lang", "en", "--errors", "50,5,50", "--target", "carrier", "--height",
             "1234.5", "--height", "100:3000:25", "-o", "card.pdf"});
    QCOMPARE(run_.exit_code, 0);
    // The note goes to the error stream while the exit code stays 0, so a rounded value does not
    // stop the card.
    QCOMPARE(run_.err, QString("stelovir: note: --height “1234.5” becomes 1234: the window's "
                               "scroll bar rounds the value to a whole number\n"));
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // Only the reading of the PDF needs this tool; the exit code and the note have been checked by
    // now.
    if (pdftotext.isEmpty())
        QSKIP("poppler-utils are not installed");
    QProcess process;
    // The "-" sends the extracted text to standard output instead of a file.
    process.start(pdftotext, {file("card.pdf"), "-"});
    QVERIFY(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    // The fall time of 8.39 s is the one band_and_table() gets for 1234 m, so the card is solved
    // with the rounded height.
    for (const char* words :
         {"Stelovir: dive bombing card", "Inputs", "Release height, m: 1234", "Sight type: Revi",
          "Target marker: Akagi carrier", "Solution", "Fall time: 8.39 s", "Height, m", "Page 2 of",
          "By release height (continued)"})
        QVERIFY2(text.contains(QString::fromUtf8(words)), words);
    QVERIFY2(!has_cyrillic(text), qPrintable(text));
}

// Needs no display, since this process opens no windows and only starts the program.
QTEST_GUILESS_MAIN(EnglishCommandsTest)
#include "test_english_commands.moc"
