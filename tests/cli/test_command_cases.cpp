// The commands' rules as a user meets them, one table per command: how
// values are read (units, letter case, the window's rounding), how numbers
// are written (one style, no negative zero, counts with their word's form),
// the batch file, the files' bytes, and the ends of every documented range.
#include "support/decimal_comma_locale.h"
#include "support/pdf_structure.h"
#include "support/poppler_tool.h"
#include "support/program_run.h"

#include <QDeadlineTimer>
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
#include <tuple>

using stelovir::PopplerAnswer;
namespace testing = stelovir::testing;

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
    void cards_data();
    void cards();
    void same_under_a_decimal_comma_data();
    void same_under_a_decimal_comma();
    void range_ends_data();
    void range_ends();
    void table_formats_agree_data();
    void table_formats_agree();
    void a_million_rows_taken();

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
    std::unique_ptr<QTemporaryDir> locales_; // built once, for the tests that need it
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
    // Units in the spellings pilots write, each read as what it is.
    const QStringList json{"solve", "--format", "json"};
    for (const auto& [value, read] : {std::pair{"240kts", "\"speed_kmh\":444,"},
                                      {"240KNOTS", "\"speed_kmh\":444,"},
                                      {"240knot", "\"speed_kmh\":444,"}})
        QTest::addRow("speed %s", value)
            << json + QStringList{"--speed", value} << 0 << QStringList{read}
            << QStringList{"«" + QString(value) + "» (444,48\u00a0км/ч) становится 444"}
            << QStringList{};
    for (const auto& [value, read] : {std::pair{"240kph", "\"speed_kmh\":240,"},
                                      {"240kmh", "\"speed_kmh\":240,"},
                                      {"120mps", "\"speed_kmh\":432,"}})
        QTest::addRow("speed %s", value) << json + QStringList{"--speed", value} << 0
                                         << QStringList{read} << QStringList{} << QStringList{};
    for (const char* value : {"1500feet", "1500Foot", "1500 ft"})
        QTest::addRow("height %s", value)
            << json + QStringList{"--height", value} << 0 << QStringList{"\"height_m\":457,"}
            << QStringList{"(457,2\u00a0м) становится 457"} << QStringList{};
    // Letters that are no unit of the option's kind are refused, never read
    // as metres or km/h.
    const QString lengths =
        "длина пишется в метрах (без единицы или m) или в футах (ft, feet, foot)";
    const QString speeds = "скорость пишется в км/ч (без единицы или km/h, kmh, kph), в узлах (kt, "
                           "kts, kn, knot, knots), в милях в час (mph) или в метрах в секунду "
                           "(m/s, mps)";
    for (const auto& [option, value, unit, units] :
         {std::tuple{"--height", "1500f", "f", lengths},
          {"--height", "1500'", "'", lengths},
          {"--height", "500kt", "kt", lengths},
          {"--height", "1500ft2", "ft2", lengths},
          {"--speed", "440km/hour", "km/hour", speeds},
          {"--speed", "100ft", "ft", speeds},
          {"--target-speed", "20mach", "mach", speeds},
          {"--angle", "45deg", "deg", QString("угол пишется в градусах, без единицы")}})
        QTest::addRow("%s %s refused", option, value)
            << QStringList{"solve", option, value} << 2 << QStringList{}
            << QStringList{QString("%1 «%2»: «%3» — не единица").arg(option, value, unit), units}
            << QStringList{};
    QTest::newRow("an error of the wrong kind")
        << QStringList{"solve", "--errors", "50kt,5,50"} << 2 << QStringList{}
        << QStringList{"--errors «50kt,5,50»: «kt» — не единица длины"} << QStringList{};
    QTest::newRow("a decimal comma before a unit")
        << QStringList{"solve", "--height", "12,5ft"} << 2 << QStringList{}
        << QStringList{"--height «12,5ft»: перед «ft» нужно одно число, записанное цифрами с "
                       "точкой, например 12.5ft"}
        << QStringList{};
    QTest::newRow("a decimal comma without a unit is still the box's")
        << json + QStringList{"--height", "450,5"} << 0 << QStringList{"\"height_m\":450,"}
        << QStringList{"--height «450,5» читается как 450, как в поле окна"} << QStringList{};
    // Feet and knots come back as the numbers given.
    QTest::newRow("imperial errors correctly rounded")
        << QStringList{"solve",    "--errors", "50ft,5,20kt", "--units",
                       "imperial", "--format", "json"}
        << 0 << QStringList{"\"errors\":{\"height_ft\":50,\"angle_deg\":5,\"speed_kt\":20}"}
        << QStringList{} << QStringList{};
    QTest::newRow("a target speed no text can write")
        << QStringList{"solve", "--target-speed", "1e400"} << 2 << QStringList{}
        << QStringList{"--target-speed «1e400»: число слишком велико"} << QStringList{};
    QTest::newRow("nor in knots") << QStringList{"solve", "--target-speed", "1e308kt"} << 2
                                  << QStringList{}
                                  << QStringList{"--target-speed «1e308kt»: число слишком велико"}
                                  << QStringList{};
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
    const QStringList csv{"solve", "--batch", "-", "--format", "csv"};
    QTest::newRow("a unit no speed has, in a cell")
        << csv << 2
        << QStringList{"\n2,nominal,400,60,240,",
                       "\n3,,,,,,,,,,\"speed «240k»: «k» — не единица скорости"}
        << QStringList{} << QStringList{} << QByteArray("speed\n240kph\n240k\n");
    // RFC 4180: quotes open a field only at its start and are written twice
    // inside it; CR LF, LF and CR end lines; a trailing comma in a header is
    // a column without a name.
    QTest::newRow("a quote written twice, quoted in the answer")
        << csv << 2 << QStringList{"\n2,,,,,,,,,,\"height «1\"\"2»:"} << QStringList{}
        << QStringList{} << QByteArray("height,angle\n\"1\"\"2\",45\n");
    QTest::newRow("a quote in mid-field is a quote")
        << csv << 2
        << QStringList{"\n2,,,,,,,,,,\"--reticle «mk\"\"3»: такого прицела нет", "\n3,nominal,900,"}
        << QStringList{} << QStringList{} << QByteArray("height,reticle\n800,mk\"3\n900,mk3\n");
    QTest::newRow("lines that end in CR alone")
        << csv << 0
        << QStringList{"\n2,nominal,800,45,", "\n3,nominal,900,50,", "\n5,nominal,1000,"}
        << QStringList{} << QStringList{}
        << QByteArray("height,angle\r800,45\r900,50\r\r1000,55\r");
    QTest::newRow("a line end inside quotes kept as it is")
        << QStringList{"solve", "--batch", "-", "--format", "json"} << 2
        << QStringList{"{\"line\":2,\"error\":\"--reticle «a\\u000d\\u000ab»",
                       "{\"line\":4,\"scale_percent\""}
        << QStringList{} << QStringList{} << QByteArray("reticle\r\n\"a\r\nb\"\r\nmk3\r\n");
    QTest::newRow("a trailing comma in the header")
        << csv << 2
        << QStringList{"\n2,nominal,800,45,", "\n3,,,,,,,,,,\"значение «x» в столбце без имени\""}
        << QStringList{} << QStringList{} << QByteArray("height,angle,\n800,45,\n900,45,x\n");
    QTest::newRow("a column named twice")
        << csv << 2 << QStringList{}
        << QStringList{"столбец «Height» в заголовке: нужны разные имена"} << QStringList{"nominal"}
        << QByteArray("height,Height\n800,900\n");
    // A backslash in an answer is escaped: the JSON reads (see batch_json_reads).
    QTest::newRow("an unterminated quote names its line; the rows before are solved")
        << csv << 2
        << QStringList{"\n2,nominal,800,45,", "\n3,,,,,,,,,,\"кавычка, открытая в этой строке, не "
                                              "закрыта до конца файла\""}
        << QStringList{} << QStringList{"\n4,"}
        << QByteArray("height,angle\n800,45\n\"900,45\n1000,50\n");
    QTest::newRow("nor within the limit")
        << csv << 2
        << QStringList{"\n2,nominal,800,45,", "\n3,,,,,,,,,,\"кавычка, открытая в этой строке, не "
                                              "закрыта и через 65\u00a0536 байт\""}
        << QStringList{} << QStringList{"\n4,"}
        << QByteArray("height,angle\n800,45\n\"900,45\n") + QByteArray("1000,50\n").repeated(20000);
    QTest::newRow("a line too long, the rows after it solved")
        << csv << 2
        << QStringList{"\n2,,,,,,,,,,\"строка длиннее 65\u00a0536 байт\"", "\n3,nominal,900,"}
        << QStringList{} << QStringList{}
        << QByteArray("height\n") + QByteArray(70000, '8') + "\n900\n";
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
    QTest::newRow("a grid in feet")
        << QStringList{"table", "--height", "1000ft:2000ft:1000ft"} << 0
        << QStringList{"\n305,60,440,", "\n610,60,440,"}
        << QStringList{"--height «1000ft» (304,8\u00a0м) становится 305"} << QStringList{"304.8"};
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

    // The steps are decimal: each value is the number its text is, and gets
    // the rule solve gives that text (28.5 rounds to even, to 28).
    QTest::newRow("an angle grid's 28.5")
        << QStringList{"table", "--angle", "1:29:1.1"} << 0 << QStringList{"\n400,28,440,"}
        << QStringList{"--angle «2.1» становится 2"} << QStringList{"\n400,29,440,"};
    QTest::newRow("a speed grid's 468.5")
        << QStringList{"table", "--speed", "100:469:1.1"} << 0 << QStringList{"\n400,60,468,"}
        << QStringList{"--speed «101.1» становится 101"} << QStringList{"\n400,60,469,"};
    QTest::newRow("a height grid's 999.5")
        << QStringList{"table", "--height", "100:1000:0.7"} << 0 << QStringList{"\n1000,60,440,"}
        << QStringList{"--height «100.7» становится 101"} << QStringList{};
    QTest::newRow("the last value, not one short")
        << QStringList{"table", "--height", "390.1:399.7:0.1", "--format", "json"} << 0
        << QStringList{"{\"height_m\":399.7,"} << QStringList{"--height «390.1» становится 390"}
        << QStringList{};
    // A unit on each number or on none; values quoted as written, with it.
    QTest::newRow("a unit on one number only")
        << QStringList{"table", "--height", "400:500:100ft"} << 2 << QStringList{}
        << QStringList{"--height «400:500:100ft»: единица пишется у каждого числа сетки, одна и "
                       "та же, или ни у одного"}
        << QStringList{};
    QTest::newRow("knots quoted with their unit")
        << QStringList{"table", "--speed", "200kt:300kt:50kt"} << 0 << QStringList{"\n400,60,370,"}
        << QStringList{"--speed «200kt» (370,4\u00a0км/ч) становится 370"} << QStringList{"370.4"};
    QTest::newRow("a value refused, with its unit")
        << QStringList{"table", "--height", "100ft:3000ft:100ft"} << 2 << QStringList{}
        << QStringList{"--height «100ft:3000ft:100ft», значение «100ft» (30,48\u00a0м): Диапазон "
                       "значений от 100 до 3000"}
        << QStringList{};
    QTest::newRow("a unit no length has, in a grid")
        << QStringList{"table", "--height", "1000kt:2000kt:100kt"} << 2 << QStringList{}
        << QStringList{"--height «1000kt:2000kt:100kt»: «kt» — не единица длины"} << QStringList{};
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
    // The date and the page size are written into the toolkit's file: the
    // table of where its objects lie must follow.
    const QString structure = testing::cross_reference_problem(bytes);
    QVERIFY2(structure.isEmpty(), qPrintable(structure));
    const std::optional<PopplerAnswer> answer = stelovir::poppler_run("pdfinfo", {file(name)});
    if (!answer)
        QSKIP("poppler-utils are not installed");
    const QString* info = &answer->out;
    QVERIFY2(info->contains("Page size:       " + page_size + " pts"), qPrintable(*info));
    // poppler tells what it finds wrong on standard error, and goes on.
    QCOMPARE(answer->err, QString());
    const std::optional<PopplerAnswer> read_text =
        stelovir::poppler_run("pdftotext", {file(name), "-"});
    QCOMPARE(read_text->err, QString());
    const QString text = read_text->out;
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

// A card's numbers: its grid takes the rule table gives each value, with
// the same note; every number in the number style, the rows' heights as the
// box holds them; the title in the card's units.
void CommandCasesTest::cards_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("err_has");
    QTest::addColumn<QStringList>("text_has");
    QTest::addColumn<QStringList>("never");
    QTest::addColumn<QString>("title");
    QTest::newRow("a grid in tenths")
        << QStringList{"--height", "100.1:110:1.1"}
        << QStringList{"--height «100.1» становится 100", "так же округляются"}
        << QStringList{"\n101\n", "\n110\n"} << QStringList{"101,19999", "101,2"}
        << "Стеловир: карточка сброса, 400 м, 60 град, 440 км/ч";
    QTest::newRow("the bar's rounding, as table says it")
        << QStringList{"--height", "100.4:102.4:0.5"}
        << QStringList{"--height «100.4» становится 100"} << QStringList{"\n102\n"}
        << QStringList{"100,4", "102,4"} << "";
    QTest::newRow("a grid in feet")
        << QStringList{"--height", "1000ft:2000ft:500ft"}
        << QStringList{"--height «1000ft» (304,8\u00a0м) становится 305"}
        << QStringList{"\n305\n", "\n457\n", "\n610\n"} << QStringList{"457,2"} << "";
    QTest::newRow("imperial: a row is the solution's own")
        << QStringList{"--units", "imperial", "--height",
                       "2000ft",  "--height", "1000ft:3000ft:1000ft"}
        << QStringList{"--height «2000ft» (609,6\u00a0м) становится 610"}
        << QStringList{"Дальность по земле: 947,8 фт", "\n2001,3\n", "\n947,8\n"}
        << QStringList{"\n2000,0\n", "\n947,3\n"}
        << "Стеловир: карточка сброса, 2001,3 фт, 60 град, 237,6 уз";
    QTest::newRow("a far target speed in the number style")
        << QStringList{"--target-speed", "-1.5e15"} << QStringList{}
        << QStringList{"Скорость цели, км/ч: -1,5 × 10¹⁵"} << QStringList{"Скорость цели, км/ч: —"}
        << "";
    QTest::newRow("an error with many digits, to a thousandth")
        << QStringList{"--errors", "0.123456789,5,50"} << QStringList{} << QStringList{"±0,123 м"}
        << QStringList{"0,123456789"} << "";
}

void CommandCasesTest::cards() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, err_has);
    QFETCH(QStringList, text_has);
    QFETCH(QStringList, never);
    QFETCH(QString, title);
    const Run card = run(QStringList{"card", "-o", "card.pdf"} + arguments);
    QCOMPARE(card.exit_code, 0);
    for (const QString& text : err_has)
        QVERIFY2(card.err.contains(text), qPrintable(text + "\n---\n" + card.err));
    const std::optional<QString> text = stelovir::poppler("pdftotext", {file("card.pdf"), "-"});
    if (!text)
        QSKIP("poppler-utils are not installed");
    for (const QString& words : text_has)
        QVERIFY2(text->contains(words), qPrintable(words + "\n---\n" + *text));
    for (const QString& words : never)
        QVERIFY2(!text->contains(words), qPrintable(words + "\n---\n" + *text));
    if (!title.isEmpty())
        QVERIFY2(
            stelovir::poppler("pdfinfo", {file("card.pdf")})->contains("Title:           " + title),
            qPrintable(*stelovir::poppler("pdfinfo", {file("card.pdf")})));
}

// Every number the command line reads, and every one it writes, is the
// same whatever the locale says of numbers: under a locale with a decimal
// comma (built here, in a scratch folder) the bytes are those of C.UTF-8,
// in both languages.
void CommandCasesTest::same_under_a_decimal_comma_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("file"); // a file it writes, "" for none
    const QList<std::tuple<const char*, QStringList, QByteArray, QString>> commands{
        {"solve",
         {"solve", "--height", "3999ft", "--speed", "245kt", "--errors", "10.5,0.5,5.5kt"},
         {},
         ""},
        {"solve json",
         {"solve", "--height", "1234.5", "--target-speed", "12.5kt", "--format", "json"},
         {},
         ""},
        {"table",
         {"table", "--height", "1000ft:1200ft:100.5ft", "--angle", "44.5:45.5:0.5", "--format",
          "md"},
         {},
         ""},
        {"batch",
         {"solve", "--batch", "-", "--format", "csv", "--units", "imperial"},
         "height,speed,errors\n3999ft,245kt,\"50ft,2.5,20kt\"\n1234.5,300.5,\n",
         ""},
        {"card",
         {"card", "--height", "1234.5ft", "--height", "1000ft:2000ft:250.5ft", "--units",
          "imperial", "-o", "card.pdf"},
         {},
         "card.pdf"},
        {"render",
         {"render", "--height", "1500.5ft", "--target", "tank", "--target-speed", "36.6", "-o",
          "sight.svg"},
         {},
         "sight.svg"}};
    for (const auto& [name, arguments, input, file] : commands) {
        QTest::addRow("%s", name) << arguments << input << file;
        QTest::addRow("%s, English", name)
            << arguments + QStringList{"--lang", "en"} << input << file;
    }
}

void CommandCasesTest::same_under_a_decimal_comma() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, file);
    if (!locales_) {
        locales_ = std::make_unique<QTemporaryDir>();
        QVERIFY(locales_->isValid());
        if (const QString problem = testing::build_decimal_comma_locale(locales_->path());
            !problem.isEmpty()) {
            locales_.reset();
            QSKIP(qPrintable(problem));
        }
    }
    const Run plain = run(arguments, input, {"LC_ALL=C.UTF-8"});
    const QByteArray plain_file = file.isEmpty() ? QByteArray() : read(file);
    const Run comma =
        run(arguments, input,
            {"LOCPATH=" + locales_->path(), "LC_ALL=" + testing::decimal_comma_locale_name});
    QCOMPARE(comma.exit_code, plain.exit_code);
    QCOMPARE(comma.out, plain.out);
    QCOMPARE(comma.err, plain.err);
    if (!file.isEmpty())
        QVERIFY(read(file) == plain_file);
    QCOMPARE(plain.exit_code, 0);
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

// Each format of a table says what the others say: the Markdown table's
// separator row has a cell under every heading, and json's band offsets are
// the marks solve gives, plus as plus and minus as minus.
void CommandCasesTest::table_formats_agree_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::newRow("without the band") << QStringList{"--height", "400:500:100"};
    QTest::newRow("with the band") << QStringList{"--height", "400:500:100", "--errors", "50,5,50"};
    QTest::newRow("a mark without a solution")
        << QStringList{"--height", "100", "--angle", "85", "--errors", "100,5,50"};
}

void CommandCasesTest::table_formats_agree() {
    QFETCH(QStringList, inputs);
    const Run md = run(QStringList{"table", "--format", "md"} + inputs);
    QCOMPARE(md.exit_code, 0);
    const QStringList lines = md.out.split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines.size() >= 3);
    for (const QString& line : lines)
        QCOMPARE(line.count('|'), lines[0].count('|'));
    QVERIFY(lines[1].startsWith("|---:|"));
    const Run json = run(QStringList{"table", "--format", "json"} + inputs);
    QCOMPARE(json.exit_code, 0);
    const QJsonArray rows = QJsonDocument::fromJson(json.out.toUtf8()).array();
    QVERIFY(!rows.isEmpty());
    if (!inputs.contains("--errors")) {
        QVERIFY(!rows[0].toObject().contains("plus_sight_offset_mm"));
        return;
    }
    QStringList one = inputs;
    if (const qsizetype grid = one.indexOf("400:500:100"); grid >= 0)
        one[grid] = "400";
    const Run solve = run(QStringList{"solve", "--format", "json"} + one);
    const QJsonObject solved = QJsonDocument::fromJson(solve.out.toUtf8()).object();
    for (const QString mark : {"plus", "minus"})
        QCOMPARE(rows[0].toObject()[mark + "_sight_offset_mm"],
                 solved[mark].toObject().value("sight_offset_mm"));
}

// A table of exactly a million rows is taken and written (then stopped):
// the limit is "at most".
void CommandCasesTest::a_million_rows_taken() {
    QProcess process;
    process.setWorkingDirectory(dir_->path());
    process.start(QStringLiteral(STELOVIR_BINARY),
                  {"table", "--height", "100:2999.9971:0.0029", "--format", "csv"});
    QByteArray out;
    QDeadlineTimer deadline(60000);
    while (!out.contains('\n') && !deadline.hasExpired() &&
           process.state() != QProcess::NotRunning) {
        process.waitForReadyRead(1000);
        out += process.readAllStandardOutput();
    }
    const QString err = QString::fromUtf8(process.readAllStandardError());
    process.kill();
    process.waitForFinished();
    QVERIFY2(out.startsWith("height_m,angle_deg,speed_kmh,"), qPrintable(err));
    QVERIFY2(!err.contains("можно не больше"), qPrintable(err));
}

QTEST_GUILESS_MAIN(CommandCasesTest)
#include "test_command_cases.moc"
