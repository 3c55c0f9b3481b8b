// The window with no display to open on: a message in the user's language
// that says how to go on, exit status 3, never the toolkit's abort.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class DisplayCheckTest : public QObject {
    Q_OBJECT
private slots:
    void no_display_data();
    void no_display();
};

void DisplayCheckTest::no_display_data() {
    QTest::addColumn<QStringList>("settings"); // NAME=VALUE; NAME= removes
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const QString none = "Не найден графический дисплей: окну негде открыться.\n"
                         "Запустите окно на виртуальном экране: xvfb-run -a stelovir\n"
                         "или работайте из командной строки: stelovir --help";
    QTest::newRow("no display at all") << QStringList{} << QStringList{} << none;
    QTest::newRow("a display nobody answers")
        << QStringList{"DISPLAY=:9876"} << QStringList{} << none;
    QTest::newRow("in English") << QStringList{} << QStringList{"--lang", "en"}
                                << "No graphical display found: the window has nowhere to open.\n"
                                   "Run the window on a virtual screen: xvfb-run -a stelovir\n"
                                   "or work from the command line: stelovir --help";
    QTest::newRow("X11 chosen, no display")
        << QStringList{"QT_QPA_PLATFORM=xcb"} << QStringList{} << none;
    QTest::newRow("a platform that is not installed")
        << QStringList{"QT_QPA_PLATFORM=no-such-platform"} << QStringList{}
        << "Модуль Qt для экрана «no-such-platform» не установлен.\n"
           "Выберите другой (QT_QPA_PLATFORM=xcb или wayland) или установите его;\n"
           "без экрана работает командная строка: stelovir --help";
    QTest::newRow("chosen on the command line")
        << QStringList{} << QStringList{"-platform", "no-such-platform"}
        << "Модуль Qt для экрана «no-such-platform» не установлен.";
}

void DisplayCheckTest::no_display() {
    QFETCH(QStringList, settings);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir runtime; // an empty runtime folder: no Wayland compositor in it
    QVERIFY(runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM"})
        environment.remove(name);
    environment.insert("XDG_RUNTIME_DIR", runtime.path());
    for (const QString& setting : settings)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(runtime.path());
    process.start(QStringLiteral(STELOVIR_BINARY), arguments);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 3);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(err.startsWith("stelovir: " + message), qPrintable(err));
    QVERIFY2(!err.contains("Reinstalling"), qPrintable(err));
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(DisplayCheckTest)
#include "test_display_check.moc"
