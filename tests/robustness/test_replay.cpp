// Replays the fuzzers' seed inputs and every input kept from a fuzzer
// finding, so each stays fixed in the ordinary test run.
#include "action_interpreter.h"
#include "command_line_properties.h"
#include "live_packet_properties.h"
#include "number_properties.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace stelovir::testing;

namespace {

// Every file in the directories of a '|'-separated list.
QStringList inputs_in(const char* directories) {
    QStringList files;
    for (const QString& dir : QString::fromUtf8(directories).split('|', Qt::SkipEmptyParts))
        for (const QFileInfo& file : QDir(dir).entryInfoList(QDir::Files, QDir::Name))
            files << file.filePath();
    return files;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

void add_rows(const char* directories) {
    QTest::addColumn<QString>("path");
    const QStringList files = inputs_in(directories);
    QVERIFY2(!files.isEmpty(), directories);
    for (const QString& path : files)
        QTest::newRow(
            qPrintable(QFileInfo(path).dir().dirName() + "/" + QFileInfo(path).fileName()))
            << path;
}

} // namespace

class ReplayTest : public QObject {
    Q_OBJECT
private slots:
    void window_inputs_data() { add_rows(STELOVIR_FORM_INPUTS); }
    void window_inputs();
    void number_inputs_data() { add_rows(STELOVIR_NUMBER_INPUTS); }
    void number_inputs();
    void command_line_inputs_data() { add_rows(STELOVIR_COMMAND_LINE_INPUTS); }
    void command_line_inputs();
    void live_packet_inputs_data() { add_rows(STELOVIR_LIVE_PACKET_INPUTS); }
    void live_packet_inputs();
};

void ReplayTest::window_inputs() {
    QFETCH(QString, path);
    const QByteArray bytes = contents(path);
    ActionInterpreter interpreter;
    const bool held = interpreter.run({reinterpret_cast<const unsigned char*>(bytes.constData()),
                                       static_cast<std::size_t>(bytes.size())});
    QVERIFY2(held, interpreter.failure().c_str());
}

void ReplayTest::number_inputs() {
    QFETCH(QString, path);
    const QByteArray bytes = contents(path);
    const std::string problem =
        check_number_text({bytes.constData(), static_cast<std::size_t>(bytes.size())});
    QVERIFY2(problem.empty(), problem.c_str());
}

void ReplayTest::command_line_inputs() {
    QFETCH(QString, path);
    const QByteArray bytes = contents(path);
    const std::string problem =
        check_command_line({bytes.constData(), static_cast<std::size_t>(bytes.size())});
    QVERIFY2(problem.empty(), problem.c_str());
}

void ReplayTest::live_packet_inputs() {
    QFETCH(QString, path);
    const QByteArray bytes = contents(path);
    const std::string problem =
        check_live_packets({bytes.constData(), static_cast<std::size_t>(bytes.size())});
    QVERIFY2(problem.empty(), problem.c_str());
}

QTEST_MAIN(ReplayTest)
#include "test_replay.moc"
