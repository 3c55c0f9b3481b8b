// Runs the program itself with a command line that opens no window and checks
// what it prints and how it ends. A platform that does not exist is forced on
// it, so any attempt to start the window aborts the run instead of passing
// unnoticed.
#include "support/program_run.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using stelovir::testing::ProgramRun;

namespace {

ProgramRun run(const QStringList& arguments) {
    return stelovir::testing::run_program(QStringLiteral(STELOVIR_BINARY), arguments);
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void help_data();
    void help();
    void version_data();
    void version();
    void malformed_data();
    void malformed();
    void examples_run();
};

void CommandLineTest::help_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--help") << QStringList{"--help"};
    QTest::newRow("-h") << QStringList{"-h"};
    QTest::newRow("after a toolkit option") << QStringList{"-style", "fusion", "--help"};
    QTest::newRow("with a command") << QStringList{"render", "--help"};
}

void CommandLineTest::help() {
    QFETCH(QStringList, arguments);
    const ProgramRun run_ = run(arguments);
    QCOMPARE(run_.exit_code, 0);
    const QString out = QString::fromUtf8(run_.out);
    QVERIFY2(out.contains("stelovir render"), qPrintable(out));
    // Every command and every option, and an example of each command.
    for (const char* word :
         {"render",   "solve",    "table",     "card",     "--height",       "--angle",
          "--speed",  "--scale",  "--reticle", "--target", "--target-speed", "--errors",
          "--center", "--output", "--format",  "--dpi",    "--page",         "--units",
          "--batch",  "--lang",   "--help",    "--version"})
        QVERIFY2(out.contains(word), word);
    // Which way a target speed moves the target, the units, the limits and
    // every exit status.
    for (const char* words :
         {"с положительной", "цель уходит от самолета", "с отрицательной", "любое число",
          "1500ft, 240kt, 300mph, 120m/s", "милах НАТО, 6400 в круге", "не больше 1000 строк",
          "не больше 1 000 000 строк", "0 — готово", "1 — файл не записан", "2 — неверный вызов",
          "3 — окну не найден дисплей", "в любом регистре"})
        QVERIFY2(out.contains(QString::fromUtf8(words)), words);
    for (const char* example :
         {"stelovir render --", "stelovir solve --", "stelovir table --", "stelovir card --"})
        QVERIFY2(out.contains(example), example);
    QCOMPARE(run_.err, QString());
}

void CommandLineTest::version_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--version") << QStringList{"--version"};
    QTest::newRow("-v") << QStringList{"-v"};
    // The value of -platform must not be read as a further option.
    QTest::newRow("after -platform") << QStringList{"-platform", "xcb", "--version"};
    QTest::newRow("with a double-dash toolkit option") << QStringList{"--reverse", "-v"};
}

void CommandLineTest::version() {
    QFETCH(QStringList, arguments);
    const ProgramRun run_ = run(arguments);
    QCOMPARE(run_.exit_code, 0);
    QCOMPARE(run_.out, QByteArray("stelovir " STELOVIR_VERSION "\n"));
    QCOMPARE(run_.err, QString());
}

void CommandLineTest::malformed_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("long option") << QStringList{"--frobnicate"} << "«--frobnicate»";
    QTest::newRow("short option") << QStringList{"-x"} << "«-x»";
    // An error wins over a request for help.
    QTest::newRow("beside --help") << QStringList{"--help", "--frobnicate"} << "«--frobnicate»";
    QTest::newRow("value for --version") << QStringList{"--version=2"} << "«--version»";
    QTest::newRow("unknown command") << QStringList{"draw"} << "«draw»";
    QTest::newRow("input without a command") << QStringList{"--height", "500"} << "«--height»";
    QTest::newRow("option of another command")
        << QStringList{"solve", "--dpi", "300"} << "«--dpi» не относится к команде solve";
    QTest::newRow("missing value") << QStringList{"solve", "--height"} << "«--height»";
    QTest::newRow("given twice") << QStringList{"solve", "--angle", "5", "--angle", "6"}
                                 << "«--angle» указан дважды";
    QTest::newRow("given three times")
        << QStringList{"solve", "--angle", "5", "--angle", "6", "--angle", "7"}
        << "«--angle» указан 3 раза";
    QTest::newRow("a long option quoted short")
        << QStringList{"--" + QString(1000, 'x')} << "«--" + QString(38, 'x') + "…»";
    QTest::newRow("second command") << QStringList{"solve", "table"} << "«table»";
    QTest::newRow("lone dashes") << QStringList{"--"} << "«--»";
    QTest::newRow("toolkit option without its value")
        << QStringList{"solve", "-platform"} << "«-platform»";
}

void CommandLineTest::malformed() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const ProgramRun run_ = run(arguments);
    QCOMPARE(run_.exit_code, 2);
    QCOMPARE(run_.out, QByteArray());
    QVERIFY2(run_.err.contains(message), qPrintable(run_.err));
    QVERIFY2(run_.err.contains("--help"), qPrintable(run_.err));
}

// Every example the help gives runs as written, in a folder of its own.
void CommandLineTest::examples_run() {
    const QString help = QString::fromUtf8(run({"--help"}).out);
    // The lines after the heading, up to the blank line that ends them.
    const QStringList lines = help.section(QStringLiteral("Примеры:\n"), 1).split('\n');
    int examples = 0;
    for (const QString& line : lines) {
        const QString example = line.trimmed();
        if (example.isEmpty())
            break;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QProcess shell;
        shell.setWorkingDirectory(dir.path());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "no-such-platform");
        environment.remove("DISPLAY");
        shell.setProcessEnvironment(environment);
        // The program as the examples name it.
        QString command = example;
        command.replace(QRegularExpression("(^|\\| )stelovir "),
                        QStringLiteral("\\1'%1' ").arg(QStringLiteral(STELOVIR_BINARY)));
        shell.start("sh", {"-c", command});
        QVERIFY(shell.waitForFinished(60000));
        QVERIFY2(shell.exitCode() == 0,
                 qPrintable(example + "\n" + QString::fromUtf8(shell.readAllStandardError())));
        ++examples;
    }
    QVERIFY(examples >= 7);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
