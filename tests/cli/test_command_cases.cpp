// The commands' rules as a user meets them, one table per command: how
// values are read (units, letter case, the window's rounding), how numbers
// are written (one style, no negative zero, counts with their word's form),
// the batch file, the files' bytes, and the ends of every documented range.
#include "support/poppler_tool.h"
#include "support/program_run.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {

struct Run {
    int exit_code = -1;
    QString out;
    QString err;
};

} // namespace

class CommandCasesTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void solve_data();
    void solve();
    void batch_data();
    void batch();
    void table_data();
    void table();
    void table_agrees_with_solve_data();
    void table_agrees_with_solve();
    void files_data();
    void files();
    void range_ends_data();
    void range_ends();

private:
    // The program in the scratch folder, with input on its standard input
    // and the environment's settings (NAME=VALUE).
    Run run(const QStringList& arguments, const QByteArray& input = {},
            const QStringList& settings = {}) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "no-such-platform");
        environment.remove("DISPLAY");
        environment.remove("SOURCE_DATE_EPOCH");
        for (const QString& setting : settings)
            environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(dir_->path());
        process.start(QStringLiteral(STELOVIR_BINARY), arguments);
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    QString file(const QString& name) const { return dir_->filePath(name); }
    QByteArray read(const QString& name) const {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::unique_ptr<QTemporaryDir> dir_;
};

void CommandCasesTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

// The columns of the tables of runs: what is run, the status it ends with,
// texts its output and its messages hold, and texts they must not hold.
static void run_columns() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("out_has");
    QTest::addColumn<QStringList>("err_has");
    QTest::addColumn<QStringList>("never");
}

static void check_run(const Run& run) {
    QFETCH(int, status);
    QFETCH(QStringList, out_has);
    QFETCH(QStringList, err_has);
    QFETCH(QStringList, never);
    QCOMPARE(run.exit_code, status);
    for (const QString& text : out_has)
        QVERIFY2(run.out.contains(text), qPrintable(text + "\n---\n" + run.out));
    for (const QString& text : err_has)
        QVERIFY2(run.err.contains(text), qPrintable(text + "\n---\n" + run.err));
    for (const QString& text : never)
        QVERIFY2(!run.out.contains(text) && !run.err.contains(text),
                 qPrintable(text + "\n---\n" + run.out + run.err));
    if (err_has.isEmpty())
        QCOMPARE(run.err, QString());
}

void CommandCasesTest::solve_data() {
    run_columns();
    const QString long_value(100000, '1');
    QTest::newRow("a right angle has no negative zero")
        << QStringList{"solve", "--angle", "90"} << 0
        << QStringList{"Дальность по земле: 0,0 м", "Угол упреждения: 0,00° (0,0 мил)"}
        << QStringList{} << QStringList{"-0"};
    QTest::newRow("nor in json") << QStringList{"solve", "--angle", "90", "--format", "json"} << 0
                                 << QStringList{"\"ground_range_m\":"} << QStringList{}
                                 << QStringList{"\"ground_range_m\":-0", "\"lead_angle_deg\":-"};
    QTest::newRow("mils beside degrees")
        << QStringList{"solve"} << 0 << QStringList{"Угол упреждения: 3,38° (60,1 мил)"}
        << QStringList{} << QStringList{};
    QTest::newRow("format in any case")
        << QStringList{"solve", "--format", "CSV"} << 0
        << QStringList{"solution,height_m,angle_deg,speed_kmh"} << QStringList{} << QStringList{};
    QTest::newRow("a format solve does not write")
        << QStringList{"solve", "--format", "md"} << 2 << QStringList{}
        << QStringList{"--format «md»: solve пишет в форматах text, json, csv"} << QStringList{};
    QTest::newRow("feet read") << QStringList{"solve", "--height", "1500ft", "--format", "json"}
                               << 0 << QStringList{"\"height_m\":457,"}
                               << QStringList{"--height «1500ft» (457,2\u00a0м) становится 457"}
                               << QStringList{};
    QTest::newRow("knots read") << QStringList{"solve", "--speed", "240KT", "--format", "json"} << 0
                                << QStringList{"\"speed_kmh\":444,"}
                                << QStringList{"«240KT» (444,48\u00a0км/ч) становится 444"}
                                << QStringList{};
    QTest::newRow("metres a second read")
        << QStringList{"solve", "--speed", "120m/s", "--format", "json"} << 0
        << QStringList{"\"speed_kmh\":432,"} << QStringList{} << QStringList{};
    QTest::newRow("miles an hour read")
        << QStringList{"solve", "--speed", "250mph", "--format", "json"} << 0
        << QStringList{"\"speed_kmh\":402,"} << QStringList{"(402,336\u00a0км/ч)"} << QStringList{};
    QTest::newRow("the box's own unit needs no note")
        << QStringList{"solve", "--speed", "450km/h", "--height", "400m"} << 0 << QStringList{}
        << QStringList{} << QStringList{"замечание"};
    QTest::newRow("a rejected value names both units")
        << QStringList{"solve", "--height", "20000ft"} << 2 << QStringList{}
        << QStringList{"--height «20000ft» (6096\u00a0м): Диапазон значений от 100 до 3000"}
        << QStringList{};
    QTest::newRow("imperial output")
        << QStringList{"solve", "--units", "Imperial", "--format", "csv"} << 0
        << QStringList{"solution,height_ft,angle_deg,speed_kt,fall_time_s,ground_range_ft,"
                       "lead_angle_deg,lead_angle_mil,sight_offset_mm",
                       "nominal,1312.3359580052493,60,237.580993520518"}
        << QStringList{} << QStringList{};
    QTest::newRow("imperial readout")
        << QStringList{"solve", "--units", "imperial"} << 0
        << QStringList{"Дальность по земле: 657,7 фт"} << QStringList{} << QStringList{};
    QTest::newRow("units not known")
        << QStringList{"solve", "--units", "nautical"} << 2 << QStringList{}
        << QStringList{"--units «nautical»: единицы — metric"} << QStringList{};
    QTest::newRow("a number written otherwise but read the same")
        << QStringList{"solve", "--height", "1e3", "--angle", "45.0"} << 0 << QStringList{}
        << QStringList{} << QStringList{"замечание"};
    QTest::newRow("a long value is quoted short")
        << QStringList{"solve", "--height", long_value} << 2 << QStringList{}
        << QStringList{"«" + QString(40, '1') + "…»: Диапазон"} << QStringList{QString(41, '1')};
    QTest::newRow("an option three times")
        << QStringList{"solve", "--angle", "5", "--angle", "6", "--angle", "7"} << 2
        << QStringList{} << QStringList{"«--angle» указан 3 раза"} << QStringList{};
    QTest::newRow("an option five times")
        << QStringList{"solve", "--angle", "1", "--angle", "2", "--angle",
                       "3",     "--angle", "4", "--angle", "5"}
        << 2 << QStringList{} << QStringList{"«--angle» указан 5 раз"} << QStringList{};
}

void CommandCasesTest::solve() {
    QFETCH(QStringList, arguments);
    check_run(run(arguments));
}

void CommandCasesTest::batch_data() {
    run_columns();
    QTest::addColumn<QByteArray>("input");
    const QByteArray rows = "height,angle,errors\r\n800,45,\n5000,60,\n\n1500ft,45,\"5,5,5\"\n";
    QTest::newRow("csv") << QStringList{"solve", "--batch", "-", "--format", "csv"} << 2
                         << QStringList{"line,solution,height_m,angle_deg,speed_kmh,fall_time_s,"
                                        "ground_range_m,lead_angle_deg,lead_angle_mil,"
                                        "sight_offset_mm,error\n2,nominal,800,45,440,",
                                        "\n3,,,,,,,,,,\"height «5000»: Диапазон значений от 100 "
                                        "до 3000\"\n5,nominal,457,45,440,",
                                        "\n5,plus,452,50,445,", "\n5,minus,462,40,435,"}
                         << QStringList{"строка 5: замечание: height «1500ft»"} << QStringList{}
                         << rows;
    QTest::newRow("json") << QStringList{"solve", "--batch", "-", "--format", "json"} << 2
                          << QStringList{"{\"line\":3,\"error\":\"height «5000»: Диапазон "
                                         "значений от 100 до 3000\"}",
                                         "{\"line\":2,\"scale_percent\":100,"}
                          << QStringList{"строка 5: замечание"} << QStringList{} << rows;
    QTest::newRow("text") << QStringList{"solve", "--batch", "-"} << 2
                          << QStringList{"Строка 2:\nВремя падения: ", "Строка 5:\n"}
                          << QStringList{"строка 3: height «5000»: Диапазон значений от 100 до "
                                         "3000"}
                          << QStringList{"Строка 3:"} << rows;
    QTest::newRow("every row solved")
        << QStringList{"solve", "--batch", "-", "--format", "csv"} << 0
        << QStringList{"\n2,nominal,200,", "\n3,nominal,400,"} << QStringList{}
        << QStringList{"\"height"} << QByteArray("Height\n200\n\"400\"\n");
    QTest::newRow("a spreadsheet's byte order mark")
        << QStringList{"solve", "--batch", "-", "--format", "csv"} << 0
        << QStringList{"\n2,nominal,800,45,"} << QStringList{} << QStringList{}
        << QByteArray("\xEF\xBB\xBFheight;angle\n").replace(';', ',') + "800,45\n";
    QTest::newRow("a row of other fields")
        << QStringList{"solve", "--batch", "-", "--format", "csv"} << 2
        << QStringList{"\n2,,,,,,,,,,\"3 поля, а в заголовке 2\""} << QStringList{} << QStringList{}
        << QByteArray("height,angle\n400,60,1\n");
    QTest::newRow("a column that is no input")
        << QStringList{"solve", "--batch", "-"} << 2 << QStringList{}
        << QStringList{"столбец «heigth»"} << QStringList{} << QByteArray("heigth\n400\n");
    QTest::newRow("no header") << QStringList{"solve", "--batch", "-"} << 2 << QStringList{}
                               << QStringList{"нет заголовка"} << QStringList{} << QByteArray();
    QTest::newRow("an input beside the file")
        << QStringList{"solve", "--batch", "-", "--height", "500"} << 2 << QStringList{}
        << QStringList{"«--height» не нужен с --batch"} << QStringList{}
        << QByteArray("height\n400\n");
    QTest::newRow("a file that is not there")
        << QStringList{"solve", "--batch", "absent.csv"} << 2 << QStringList{}
        << QStringList{"не удалось прочитать файл «absent.csv»"} << QStringList{} << QByteArray();
    QTest::newRow("imperial")
        << QStringList{"solve", "--batch", "-", "--units", "imperial", "--format", "csv"} << 0
        << QStringList{"line,solution,height_ft,", "\n2,nominal,1000.656"}
        << QStringList{"строка 2: замечание: height «1000ft» (304,8\u00a0м) становится 305"}
        << QStringList{} << QByteArray("height\n1000ft\n");
}

void CommandCasesTest::batch() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    check_run(run(arguments, input));
}

void CommandCasesTest::table_data() {
    run_columns();
    QTest::newRow("a speed the box refuses")
        << QStringList{"table", "--speed", "100:700.6:0.2"} << 2 << QStringList{}
        << QStringList{"значение 700,6: Диапазон значений от 100 до 700"} << QStringList{};
    QTest::newRow("heights the bar rounds")
        << QStringList{"table", "--height", "99.5:100.5:0.5"} << 0 << QStringList{"\n100,60,440,"}
        << QStringList{"--height «99.5» становится 100",
                       "так же округляются и другие значения сетки --height"}
        << QStringList{"\n99.5,", "\n100.5,"};
    QTest::newRow("an angle below the range's first")
        << QStringList{"table", "--angle", "0.1:2:1", "--format", "JSON"} << 0
        << QStringList{"\"angle_deg\":1,"} << QStringList{"--angle «0.1» становится 1"}
        << QStringList{"\"angle_deg\":0.1", "\"angle_deg\":1.1"};
    QTest::newRow("whole numbers need no note")
        << QStringList{"table", "--height", "200:2000:100", "--format", "Md"} << 0
        << QStringList{"| 2000 | 60 | 440 |"} << QStringList{} << QStringList{};
    QTest::newRow("a grid in feet") << QStringList{"table", "--height", "1000ft:2000ft:1000ft"} << 0
                                    << QStringList{"\n305,60,440,", "\n610,60,440,"}
                                    << QStringList{"«304.8» становится 305"} << QStringList{};
    QTest::newRow("imperial columns")
        << QStringList{"table", "--units", "IMPERIAL", "--format", "md"} << 0
        << QStringList{"| Высота сброса, фт |", "| Дальность по земле, фт |", "| 1312,3 | 60 |"}
        << QStringList{} << QStringList{};
    QTest::newRow("a count in its form, grouped as numbers are")
        << QStringList{"table", "--height", "100:1100:1", "--angle", "1:90:0.089"} << 2
        << QStringList{}
        << QStringList{"вышло бы 1\u00a0002\u00a0001 строка, а можно не больше 1\u00a0000\u00a0000"}
        << QStringList{};
    QTest::newRow("a count of a few")
        << QStringList{"table", "--height", "100:1101:1", "--angle", "1:90:0.089"} << 2
        << QStringList{} << QStringList{"вышло бы 1\u00a0003\u00a0002 строки"} << QStringList{};
}

void CommandCasesTest::table() {
    QFETCH(QStringList, arguments);
    check_run(run(arguments));
}

// One value given to table is taken as solve takes it: the same message or
// note, and the same numbers.
void CommandCasesTest::table_agrees_with_solve_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::newRow("a speed its bar rounds out") << QStringList{"--speed", "700.6"};
    QTest::newRow("a height its bar rounds in") << QStringList{"--height", "99.5"};
    QTest::newRow("an angle below the range") << QStringList{"--angle", "0.1"};
    QTest::newRow("a fraction its bar keeps") << QStringList{"--height", "400.3"};
    QTest::newRow("a decimal comma") << QStringList{"--height", "450,5"};
    QTest::newRow("feet") << QStringList{"--height", "1500ft", "--speed", "200kt"};
    QTest::newRow("an exponent") << QStringList{"--height", "1e3"};
    QTest::newRow("with the band") << QStringList{"--errors", "50,5,50", "--angle", "85"};
}

void CommandCasesTest::table_agrees_with_solve() {
    QFETCH(QStringList, inputs);
    const Run solve = run(QStringList{"solve", "--format", "json"} + inputs);
    const Run table = run(QStringList{"table", "--format", "json"} + inputs);
    QCOMPARE(table.exit_code, solve.exit_code);
    QCOMPARE(table.err, solve.err);
    if (solve.exit_code != 0)
        return;
    const QJsonObject nominal =
        QJsonDocument::fromJson(solve.out.toUtf8()).object()["nominal"].toObject();
    const QJsonArray rows = QJsonDocument::fromJson(table.out.toUtf8()).array();
    QCOMPARE(rows.size(), 1);
    for (const QString& key : nominal.keys())
        QCOMPARE(rows[0].toObject()[key].toDouble(), nominal[key].toDouble());
}

void CommandCasesTest::files_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<QString>("page_size"); // as pdfinfo gives it
    QTest::addColumn<QStringList>("text_has");
    QTest::addColumn<QString>("date"); // of a PDF; "" for a file of another kind
    QTest::newRow("render pdf: the picture's own page")
        << QStringList{"render", "-o", "sight.pdf"} << QStringList{} << "249.75 x 243"
        << QStringList{"400"} << "D:20000101000000Z";
    QTest::newRow("render pdf: the date given")
        << QStringList{"render", "-o", "sight.pdf"} << QStringList{"SOURCE_DATE_EPOCH=1700000000"}
        << "249.75 x 243" << QStringList{} << "D:20231114221320Z";
    QTest::newRow("card: English text without ligatures")
        << QStringList{"card", "--lang", "en", "--errors", "5,5,5", "-o", "card.pdf"}
        << QStringList{} << "420 x 595"
        << QStringList{"Sight offset: 23.6 mm", "offset 18.7 mm", "Offset"} << "D:20000101000000Z";
    QTest::newRow("card: A4 with the inputs on every page")
        << QStringList{"card", "--page", "a4", "--height", "100:3000:10", "-o", "card.pdf"}
        << QStringList{"SOURCE_DATE_EPOCH=86400"} << "595 x 842"
        << QStringList{"400 м, 60 град, 440 км/ч, масштаб 100 %, Revi", "Страница 2 из"}
        << "D:19700102000000Z";
    QTest::newRow("card: imperial")
        << QStringList{"card", "--units", "imperial", "--page", "LETTER", "-o", "card.pdf"}
        << QStringList{} << "612 x 792"
        << QStringList{"Высота сброса, фт: 1312,3", "Дальность по земле: 657,7 фт", "Высота, фт"}
        << "D:20000101000000Z";
    QTest::newRow("table json") << QStringList{"table", "--height", "100:3000:100", "-o", "t.json"}
                                << QStringList{} << "" << QStringList{} << "";
    QTest::newRow("render svg") << QStringList{"render", "--target", "tank", "-o", "sight.svg"}
                                << QStringList{} << "" << QStringList{} << "";
    QTest::newRow("render png") << QStringList{"render", "--dpi", "300", "-o", "sight.png"}
                                << QStringList{} << "" << QStringList{} << "";
}

void CommandCasesTest::files() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, settings);
    QFETCH(QString, page_size);
    QFETCH(QStringList, text_has);
    QFETCH(QString, date);
    const QString name = arguments.last();
    const Run first = run(arguments, {}, settings);
    QCOMPARE(first.exit_code, 0);
    const QByteArray bytes = read(name);
    QVERIFY(!bytes.isEmpty());
    // The same inputs, the same bytes.
    QVERIFY(QFile::remove(file(name)));
    QCOMPARE(run(arguments, {}, settings).exit_code, 0);
    QVERIFY(read(name) == bytes);
    if (date.isEmpty())
        return;
    QVERIFY2(bytes.contains("/CreationDate (" + date.toLatin1() + ")"), bytes.left(400).data());
    const std::optional<QString> info = stelovir::poppler("pdfinfo", {file(name)});
    if (!info)
        QSKIP("poppler-utils are not installed");
    QVERIFY2(info->contains("Page size:       " + page_size + " pts"), qPrintable(*info));
    QVERIFY2(!info->contains("Syntax Error"), qPrintable(*info));
    const QString text = *stelovir::poppler("pdftotext", {file(name), "-"});
    // A ligature would read as one sign, "ﬀ", and "offset" would not be found.
    QVERIFY(!text.contains(QChar(0xFB00)) && !text.contains(QChar(0xFB01)));
    for (const QString& words : text_has)
        QVERIFY2(text.contains(words), qPrintable(words + "\n---\n" + text.left(3000)));
    if (name == "card.pdf" && arguments.contains("100:3000:10")) {
        // Every page repeats what the rows were solved for.
        const int pages = info->section("Pages:", 1).section('\n', 0, 0).trimmed().toInt();
        QVERIFY(pages > 2);
        for (int page = 2; page <= pages; ++page) {
            const QString one =
                *stelovir::poppler("pdftotext", {"-f", QString::number(page), "-l",
                                                 QString::number(page), file(name), "-"});
            QVERIFY2(one.contains(text_has.first()), qPrintable(one));
        }
    }
}

// The ends of every range the help names are taken, one step past each is
// refused.
void CommandCasesTest::range_ends_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("taken");
    const auto ends = [](const char* name, QStringList command, const QString& option,
                         const QStringList& in, const QStringList& out) {
        for (const QString& value : in)
            QTest::addRow("%s %s taken", name, qPrintable(value))
                << command + QStringList{option, value} << true;
        for (const QString& value : out)
            QTest::addRow("%s %s refused", name, qPrintable(value))
                << command + QStringList{option, value} << false;
    };
    const QStringList solve{"solve", "--format", "csv"};
    ends("height", solve, "--height", {"100", "3000"}, {"99", "3001"});
    ends("angle", solve, "--angle", {"1", "90"}, {"0", "91"});
    ends("speed", solve, "--speed", {"100", "700"}, {"99", "701"});
    ends("scale", solve, "--scale", {"5", "200"}, {"0", "205"});
    ends("errors", solve, "--errors", {"0,0,0", "100,10,100"},
         {"-1,0,0", "101,0,0", "0,-1,0", "0,11,0", "0,0,-1", "0,0,101"});
    ends("center", solve, "--center", {"-10000,-10000", "10000,10000"},
         {"-10001,0", "10001,0", "0,-10001", "0,10001"});
    ends("dpi", {"render", "-o", "sight.png"}, "--dpi", {"96", "1200"}, {"95", "1201"});
    ends("card rows", {"card", "-o", "card.pdf"}, "--height", {"100:1099:1", "2001:3000:1"},
         {"100:1100:1"});
    ends("table grid", {"table", "-o", "t.csv", "--angle", "1:90:1", "--speed", "100:700:100"},
         "--height", {"100:3000:10"}, {"100:3000:0.0029"});
}

void CommandCasesTest::range_ends() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, taken);
    const Run run_ = run(arguments);
    QVERIFY2(run_.exit_code == (taken ? 0 : 2), qPrintable(run_.err));
}

QTEST_GUILESS_MAIN(CommandCasesTest)
#include "test_command_cases.moc"
