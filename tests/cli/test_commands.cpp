// The commands as a user runs them: the program itself, with no display, in a
// folder of its own. Each command's main path, a rejected value for every
// input, malformed calls, and the numbers against the solution worked out here.
#include "sight/constants.h"
#include "sight/release_solution.h"
#include "support/poppler_tool.h"
#include "support/program_run.h"
#include "support/startup_state.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace stelovir;
using stelovir::testing::ProgramRun;

namespace {

constexpr double degrees = single_pi / 180;

ReleaseSolution solution_for(double height, double angle_deg, double speed, double scale = 20) {
    SightState s = stelovir::testing::startup_state();
    s.sight_scale = scale;
    return solve_release(s, {.h = height, .a = angle_deg * degrees, .v = speed});
}

QStringList lines_of(const QByteArray& out) {
    return QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
}

QByteArray read_all(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class CommandsTest : public QObject {
    Q_OBJECT
private slots:
    void init();

    void solve_prints_the_window_readout();
    void solve_json_and_csv_in_full();
    void solve_band_without_a_solution();
    void notes_on_values_the_window_reads_otherwise();
    void rejected_values_data();
    void rejected_values();
    void table_rows_in_order_data();
    void table_rows_in_order();
    void table_of_a_hundred_thousand_rows();
    void render_formats_data();
    void render_formats();
    void render_png_has_the_bitmap_pixels_at_higher_dpi();
    void render_says_why_a_write_failed();
    void render_honours_a_chosen_platform();
    void card_pages_data();
    void card_pages();

private:
    ProgramRun run(const QStringList& arguments) const {
        return stelovir::testing::run_program(QStringLiteral(STELOVIR_BINARY), arguments,
                                              dir_->path());
    }
    QString file(const QString& name) const { return dir_->filePath(name); }

    std::unique_ptr<QTemporaryDir> dir_;
};

void CommandsTest::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void CommandsTest::solve_prints_the_window_readout() {
    const ProgramRun run_ = run({"solve"});
    QCOMPARE(run_.exit_code, 0);
    QCOMPARE(QString::fromUtf8(run_.out),
             QStringLiteral("Время падения: 3,28 с\nДальность по земле: 200,5 м\n"
                            "Угол упреждения: 3,38° (60,1 мил)\nВынос прицела: 23,6 мм\n"));
    QCOMPARE(run_.err, QString());
}

void CommandsTest::solve_json_and_csv_in_full() {
    const QStringList inputs{"--height", "1200",    "--angle", "70",       "--speed",
                             "500",      "--scale", "50",      "--errors", "50,5,50"};
    const ReleaseSolution expected = solution_for(1200, 70, 500, 10);

    const ProgramRun json = run(QStringList{"solve", "--format", "json"} + inputs);
    QCOMPARE(json.exit_code, 0);
    QJsonParseError error{};
    const QJsonObject doc = QJsonDocument::fromJson(json.out, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(doc["scale_percent"].toInt(), 50);
    const QJsonObject nominal = doc["nominal"].toObject();
    // Every number reads back as exactly the double worked out.
    QCOMPARE(nominal["height_m"].toDouble(), 1200.0);
    QCOMPARE(nominal["fall_time_s"].toDouble(), expected.fall_time);
    QCOMPARE(nominal["ground_range_m"].toDouble(), expected.ground_range);
    QCOMPARE(nominal["lead_angle_deg"].toDouble(), lead_angle_degrees(expected));
    QCOMPARE(nominal["sight_offset_mm"].toDouble(), double(expected.sight_offset));
    QCOMPARE(doc["plus"].toObject()["height_m"].toDouble(), 1150.0);
    QCOMPARE(doc["plus"].toObject()["angle_deg"].toDouble(), 75.0);
    QCOMPARE(doc["minus"].toObject()["speed_kmh"].toDouble(), 450.0);
    QVERIFY(doc["minus"].toObject()["sight_offset_mm"].toDouble() >
            nominal["sight_offset_mm"].toDouble());

    const ProgramRun csv = run(QStringList{"solve", "--format", "csv"} + inputs);
    QCOMPARE(csv.exit_code, 0);
    const QStringList rows = lines_of(csv.out);
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0],
             QStringLiteral("solution,height_m,angle_deg,speed_kmh,fall_time_s,"
                            "ground_range_m,lead_angle_deg,lead_angle_mil,sight_offset_mm"));
    const QStringList fields = rows[1].split(',');
    QCOMPARE(fields[0], QStringLiteral("nominal"));
    QCOMPARE(fields[4].toDouble(), expected.fall_time);
    QCOMPARE(fields[7].toDouble(), lead_angle_degrees(expected) * 6400 / 360);
    QCOMPARE(fields[8].toDouble(), double(expected.sight_offset));
    QVERIFY(rows[2].startsWith("plus,1150,75,550,"));
    QVERIFY(rows[3].startsWith("minus,1250,65,450,"));
}

void CommandsTest::solve_band_without_a_solution() {
    // The plus mark's height, 100 m less 100 m, is no height: no mark, no numbers.
    const QStringList inputs{"--height", "100", "--errors", "100,0,0"};
    const ProgramRun text = run(QStringList{"solve"} + inputs);
    QCOMPARE(text.exit_code, 0);
    QVERIFY2(QString::fromUtf8(text.out).contains("Отметка «+» (0 м, 60°, 440 км/ч): решения нет"),
             text.out.constData());
    QVERIFY(QString::fromUtf8(text.out).contains("Отметка «−» (200 м, 60°, 440 км/ч): вынос"));
    const QJsonObject doc =
        QJsonDocument::fromJson(run(QStringList{"solve", "--format", "json"} + inputs).out)
            .object();
    QVERIFY(doc["plus"].toObject()["sight_offset_mm"].isNull());
    QVERIFY(doc["minus"].toObject()["sight_offset_mm"].isDouble());
    QCOMPARE(lines_of(run(QStringList{"solve", "--format", "csv"} + inputs).out)[2],
             QStringLiteral("plus,0,60,440,,,,,"));
}

void CommandsTest::notes_on_values_the_window_reads_otherwise() {
    const ProgramRun run_ = run(
        {"solve", "--format", "json", "--height", "450.5", "--angle", "44,5", "--speed", "440.3"});
    QCOMPARE(run_.exit_code, 0);
    QVERIFY2(run_.err.contains("--height «450.5» становится 450"), qPrintable(run_.err));
    QVERIFY(run_.err.contains("--angle «44,5» читается как 44"));
    // A fraction whose bar position is already the bar's stays, as in the window.
    QVERIFY(!run_.err.contains("--speed"));
    const QJsonObject nominal = QJsonDocument::fromJson(run_.out).object()["nominal"].toObject();
    QCOMPARE(nominal["height_m"].toDouble(), 450.0);
    QCOMPARE(nominal["angle_deg"].toDouble(), 44.0);
    QCOMPARE(nominal["speed_kmh"].toDouble(), 440.3);
}

void CommandsTest::rejected_values_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString height = "Диапазон значений от 100 до 3000";
    const QString angle = "Диапазон значений от 1 до 90";
    const QString speed = "Диапазон значений от 100 до 700";
    const QString error = "Диапазон значений от 0 до 100";
    QTest::newRow("height") << QStringList{"render", "--height", "5000", "-o", "x.bmp"}
                            << "--height «5000»: " + height;
    QTest::newRow("height without a number")
        << QStringList{"solve", "--height", "abc"} << "--height «abc»: " + height;
    QTest::newRow("angle") << QStringList{"render", "--angle", "91", "-o", "x.svg"}
                           << "--angle «91»: " + angle;
    QTest::newRow("speed") << QStringList{"card", "--speed", "99", "-o", "x.pdf"}
                           << "--speed «99»: " + speed;
    QTest::newRow("speed whose bar position is out")
        << QStringList{"solve", "--speed", "700.6"} << "--speed «700.6»: " + speed;
    QTest::newRow("height error") << QStringList{"render", "--errors", "101,0,0", "-o", "x.png"}
                                  << "--errors «101»: " + error;
    QTest::newRow("angle error") << QStringList{"solve", "--errors", "0,11,0"}
                                 << "--errors «11»: Диапазон значений от 0 до 10";
    QTest::newRow("speed error") << QStringList{"solve", "--errors", "0,0,-1"}
                                 << "--errors «-1»: " + error;
    QTest::newRow("errors list") << QStringList{"solve", "--errors", "5,5"} << "три числа";
    QTest::newRow("errors with a decimal comma")
        << QStringList{"solve", "--errors", "5,5,5,5"} << "через точку";
    QTest::newRow("scale not a step")
        << QStringList{"render", "--scale", "7", "-o", "x.bmp"} << "--scale «7»";
    QTest::newRow("scale too big") << QStringList{"solve", "--scale", "205"} << "--scale «205»";
    QTest::newRow("reticle") << QStringList{"render", "--reticle", "revy", "-o", "x.bmp"}
                             << "--reticle «revy»";
    QTest::newRow("target") << QStringList{"card", "--target", "ship", "-o", "x.pdf"}
                            << "--target «ship»";
    QTest::newRow("centre fraction")
        << QStringList{"render", "--center", "44.5,43", "-o", "x.bmp"} << "--center «44.5,43»";
    QTest::newRow("centre list") << QStringList{"solve", "--center", "44"} << "--center «44»";
    QTest::newRow("centre too far")
        << QStringList{"solve", "--center", "44,10001"} << "--center «44,10001»";
    QTest::newRow("dpi") << QStringList{"render", "--dpi", "72", "-o", "x.png"} << "--dpi «72»";
    QTest::newRow("dpi for a vector drawing")
        << QStringList{"render", "--dpi", "300", "-o", "x.svg"} << "--dpi";
    QTest::newRow("solve format") << QStringList{"solve", "--format", "md"} << "«md»";
    QTest::newRow("table format") << QStringList{"table", "--format", "text"} << "«text»";
    QTest::newRow("page") << QStringList{"card", "--page", "A3", "-o", "x.pdf"} << "«A3»";
    QTest::newRow("render without a file")
        << QStringList{"render"}
        << "команде render нужен файл: -o ФАЙЛ, а для стандартного вывода — формат: --format "
           "bmp, png, svg или pdf";
    QTest::newRow("render to standard output without a format")
        << QStringList{"render", "-o", "-"}
        << "«-»: имя файла картинки должно кончаться на .bmp, .png, .svg или .pdf, иначе "
           "укажите формат: --format bmp, png, svg или pdf";
    QTest::newRow("render --format against the extension")
        << QStringList{"render", "--format", "png", "-o", "x.BMP"}
        << "«x.BMP»: расширение имени файла (.bmp) не совпадает с --format png";
    QTest::newRow("render format") << QStringList{"render", "--format", "gif"}
                                   << "--format «gif»: render пишет в форматах bmp, png, svg, pdf";
    QTest::newRow("dpi for a vector drawing --format names")
        << QStringList{"render", "--format", "PDF", "--dpi", "300"} << "--dpi относится";
    QTest::newRow("card without a file")
        << QStringList{"card"}
        << "команде card нужен файл: -o ФАЙЛ.pdf, или -o - для стандартного "
           "вывода";
    QTest::newRow("card takes no format") << QStringList{"card", "--format", "pdf", "-o", "-"}
                                          << "параметр «--format» не относится к команде card";
    QTest::newRow("picture extension") << QStringList{"render", "-o", "x.jpg"} << "«x.jpg»";
    QTest::newRow("card extension") << QStringList{"card", "-o", "x.svg"} << "«x.svg»";
    QTest::newRow("grid for one value")
        << QStringList{"render", "--height", "200:400:100", "-o", "x.bmp"}
        << "--height «200:400:100»";
    QTest::newRow("malformed grid")
        << QStringList{"table", "--angle", "30:60"} << "--angle «30:60»";
    QTest::newRow("reversed grid")
        << QStringList{"table", "--height", "600:200:100"} << "начало больше конца";
    QTest::newRow("zero step") << QStringList{"table", "--height", "200:600:0"} << "шаг";
    QTest::newRow("negative step")
        << QStringList{"card", "--height", "200:600:-50", "-o", "x.pdf"} << "шаг";
    QTest::newRow("grid value rejected") << QStringList{"table", "--height", "0:3000:100"}
                                         << "--height «0:3000:100», значение 0: " + height;
    QTest::newRow("grid end rejected")
        << QStringList{"table", "--angle", "10:95:5"} << "значение 95: " + angle;
    QTest::newRow("more than a million values")
        << QStringList{"table", "--height", "100:3000:0.001"} << "миллиона";
    QTest::newRow("more than a million rows")
        << QStringList{"table",  "--height", "100:3000:1", "--angle",
                       "1:90:1", "--speed",  "100:700:1"}
        << QStringLiteral("1\u00a0000\u00a0000");
    QTest::newRow("card table too long")
        << QStringList{"card", "--height", "100:3000:1", "-o", "x.pdf"}
        << QStringLiteral("вышло бы 2901 строка, а можно не больше 1000");
}

void CommandsTest::rejected_values() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const ProgramRun run_ = run(arguments);
    QCOMPARE(run_.exit_code, 2);
    QCOMPARE(run_.out, QByteArray());
    QVERIFY2(run_.err.contains(message), qPrintable(run_.err));
    // Nothing written.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void CommandsTest::table_rows_in_order_data() {
    QTest::addColumn<QString>("format");
    QTest::newRow("csv") << "csv";
    QTest::newRow("json") << "json";
    QTest::newRow("md") << "md";
}

void CommandsTest::table_rows_in_order() {
    QFETCH(QString, format);
    const ProgramRun run_ = run({"table", "--height", "200:600:200", "--angle", "30:60:15",
                                 "--speed", "300", "--format", format});
    QCOMPARE(run_.exit_code, 0);
    // Heights outermost, angles next: (200, 30), (200, 45), (200, 60), (400, 30)...
    std::vector<std::pair<double, double>> order;
    for (const double h : {200.0, 400.0, 600.0})
        for (const double a : {30.0, 45.0, 60.0})
            order.emplace_back(h, a);
    if (format == "json") {
        const QJsonArray rows = QJsonDocument::fromJson(run_.out).array();
        QCOMPARE(rows.size(), 9);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QJsonObject row = rows[i].toObject();
            const auto [h, a] = order[static_cast<std::size_t>(i)];
            QCOMPARE(row["height_m"].toDouble(), h);
            QCOMPARE(row["angle_deg"].toDouble(), a);
            QCOMPARE(row["fall_time_s"].toDouble(), solution_for(h, a, 300).fall_time);
        }
        return;
    }
    const QStringList rows = lines_of(run_.out);
    if (format == "csv") {
        QCOMPARE(rows.size(), 10);
        QCOMPARE(rows[0],
                 QStringLiteral("height_m,angle_deg,speed_kmh,fall_time_s,"
                                "ground_range_m,lead_angle_deg,lead_angle_mil,sight_offset_mm"));
        for (std::size_t i = 0; i < order.size(); ++i) {
            const QStringList fields = rows[static_cast<qsizetype>(i) + 1].split(',');
            QCOMPARE(fields[0].toDouble(), order[i].first);
            QCOMPARE(fields[1].toDouble(), order[i].second);
            QCOMPARE(fields[7].toDouble(),
                     double(solution_for(order[i].first, order[i].second, 300).sight_offset));
        }
        return;
    }
    QCOMPARE(rows.size(), 11);
    QVERIFY(rows[0].startsWith("| Высота сброса, м | Угол пикирования, град |"));
    QVERIFY(rows[1].startsWith("|---:|"));
    // Rounded as the window's readout rounds, with a decimal comma.
    const ReleaseSolution first = solution_for(200, 30, 300);
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QCOMPARE(rows[2], QStringLiteral("| 200 | 30 | 300 | %1 | %2 | %3 | %4 | %5 |")
                          .arg(russian.toString(first.fall_time, 'f', 2),
                               russian.toString(first.ground_range, 'f', 1),
                               russian.toString(lead_angle_degrees(first), 'f', 2),
                               russian.toString(lead_angle_degrees(first) * 6400 / 360, 'f', 1),
                               russian.toString(first.sight_offset, 'f', 1)));
}

void CommandsTest::table_of_a_hundred_thousand_rows() {
    const ProgramRun run_ =
        run({"table", "--height", "100:3000:29", "--angle", "1:90:1", "--speed", "100:700:55"});
    QCOMPARE(run_.exit_code, 0);
    QCOMPARE(run_.out.count('\n'), 101 * 90 * 11 + 1);
}

void CommandsTest::render_formats_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("format"); // given to --format; "" for none
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("bmp") << "sight.bmp"
                         << "" << QByteArray("BM");
    QTest::newRow("png") << "sight.PNG"
                         << "" << QByteArray("\x89PNG");
    QTest::newRow("svg") << "sight.svg"
                         << "" << QByteArray("<?xml");
    QTest::newRow("pdf") << "sight.pdf"
                         << "" << QByteArray("%PDF");
    QTest::newRow("--format agreeing with the extension in another case")
        << "sight.png"
        << "PNG" << QByteArray("\x89PNG");
    QTest::newRow("--format for a name without an extension") << "sight"
                                                              << "bmp" << QByteArray("BM");
    QTest::newRow("--format beside an extension that names no format")
        << "sight.image"
        << "Svg" << QByteArray("<?xml");
    QTest::newRow("--format pdf") << "sight.out"
                                  << "pdf" << QByteArray("%PDF");
}

void CommandsTest::render_formats() {
    QFETCH(QString, name);
    QFETCH(QString, format);
    QFETCH(QByteArray, start);
    QStringList arguments{"render",  "--target", "carrier", "--target-speed", "36", "--errors",
                          "50,5,50", "-o",       name};
    if (!format.isEmpty())
        arguments << "--format" << format;
    const ProgramRun run_ = run(arguments);
    QCOMPARE(run_.exit_code, 0);
    QCOMPARE(run_.err, QString());
    QVERIFY(read_all(file(name)).startsWith(start));
    // Written whole under its name, nothing left beside it.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

void CommandsTest::render_png_has_the_bitmap_pixels_at_higher_dpi() {
    const QStringList inputs{"--reticle", "type89", "--target", "tank", "--target-speed", "20"};
    QCOMPARE(run(QStringList{"render", "-o", "a.bmp"} + inputs).exit_code, 0);
    QCOMPARE(run(QStringList{"render", "-o", "a.png"} + inputs).exit_code, 0);
    const QImage bmp(file("a.bmp"));
    const QImage png(file("a.png"));
    QCOMPARE(png.convertToFormat(QImage::Format_RGB32), bmp.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(png.dotsPerMeterX(), 3780);

    QCOMPARE(run(QStringList{"render", "--dpi", "300", "-o", "b.png"} + inputs).exit_code, 0);
    const QImage fine(file("b.png"));
    QCOMPARE(fine.size(), QSize(1041, 1013)); // 333 x 324 at 96 dpi, the same millimetres
    QCOMPARE(fine.dotsPerMeterX(), 11811);
    // The aim mark's bar, 23.6 mm below the centre at (44, 43) mm: black in both.
    const auto dark = [](const QImage& image, double x_mm, double y_mm) {
        const double ppmm = image.dotsPerMeterX() / 1000.0;
        return qGray(image.pixel(int(x_mm * ppmm), int(y_mm * ppmm))) < 40;
    };
    QVERIFY(dark(bmp, 44, 66.64));
    QVERIFY(dark(fine, 44, 66.64));
}

void CommandsTest::render_says_why_a_write_failed() {
    const ProgramRun run_ = run({"render", "-o", "no/such/folder/sight.bmp"});
    QCOMPARE(run_.exit_code, 1);
    QVERIFY2(run_.err.contains("Не удалось записать файл «no/such/folder/sight.bmp»"),
             qPrintable(run_.err));
    QVERIFY(run_.err.contains("Нет такого каталога"));
}

void CommandsTest::render_honours_a_chosen_platform() {
    // The harness names a platform that does not exist; asking for it by
    // name makes the toolkit refuse, as it should.
    const ProgramRun run_ = run({"render", "-platform", "no-such-platform", "-o", "x.bmp"});
    QVERIFY(run_.exit_code != 0);
    QVERIFY(!QFile::exists(file("x.bmp")));
    // The offscreen platform by name works.
    QCOMPARE(run({"render", "-platform", "offscreen", "-o", "x.bmp"}).exit_code, 0);
}

void CommandsTest::card_pages_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("page_size");
    QTest::addColumn<int>("pages");
    QTest::newRow("A5 by default") << QStringList{} << "420 x 595" << 1;
    QTest::newRow("A4") << QStringList{"--page", "A4", "--errors", "50,5,50"} << "595 x 842" << 1;
    QTest::newRow("letter") << QStringList{"--page", "letter", "--target", "tank"} << "612 x 792"
                            << 1;
    QTest::newRow("a long table") << QStringList{"--height", "100:3000:25"} << "420 x 595" << 0;
}

void CommandsTest::card_pages() {
    QFETCH(QStringList, arguments);
    const ProgramRun run_ = run(QStringList{"card", "-o", "card.pdf"} + arguments);
    QCOMPARE(run_.exit_code, 0);
    QCOMPARE(run_.err, QString());
    const QByteArray pdf = read_all(file("card.pdf"));
    QVERIFY(pdf.startsWith("%PDF"));
    const std::optional<QString> info = poppler("pdfinfo", {file("card.pdf")});
    if (!info)
        QSKIP("poppler-utils are not installed");
    QFETCH(QString, page_size);
    QVERIFY2(info->contains(QStringLiteral("Page size:       %1 pts").arg(page_size)),
             qPrintable(*info));
    QFETCH(int, pages);
    const QString text = *poppler("pdftotext", {file("card.pdf"), "-"});
    if (pages > 0) {
        QVERIFY2(info->contains(QStringLiteral("Pages:           %1\n").arg(pages)),
                 qPrintable(*info));
    } else {
        // The table goes on over further pages, each with its header and number.
        QVERIFY(!info->contains(QStringLiteral("Pages:           1\n")));
        QVERIFY(text.contains(QStringLiteral("(продолжение)")));
        QVERIFY(text.contains(QStringLiteral("Страница 2 из")));
        QVERIFY(text.contains(QStringLiteral("3000")));
    }
    for (const char* words :
         {"Исходные данные", "Высота сброса, м: 400", "Решение", "Время падения: 3,28 с", "Вынос,"})
        QVERIFY2(text.contains(QString::fromUtf8(words)), words);
    // Drawn, not pasted in as an image.
    const QString images = *poppler("pdfimages", {"-list", file("card.pdf")});
    QCOMPARE(images.count('\n'), 2); // the header only
}

QTEST_GUILESS_MAIN(CommandsTest)
#include "test_commands.moc"
