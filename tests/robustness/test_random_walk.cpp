// A long seeded random walk of user actions through the window, checking
// every invariant after every action.
#include "action_interpreter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <random>

using namespace stelovir::testing;

namespace {

constexpr std::size_t actions_per_walk = 25'000;
// More than the longest action can take, so a walk never runs short.
constexpr std::size_t bytes_per_action = 16;

std::vector<unsigned char> random_bytes(unsigned seed, std::size_t count) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<unsigned char> bytes(count);
    for (unsigned char& b : bytes)
        b = static_cast<unsigned char>(byte(generator));
    return bytes;
}

} // namespace

class RandomWalkTest : public QObject {
    Q_OBJECT
private slots:
    // Any warning fails, but the font database's note that a font cannot
    // shape some rare script: that is about the fonts installed, not us.
    void init() {
        QTest::failOnWarning(QRegularExpression("^(?![\\s\\S]*OpenType support missing for )"));
    }
    void walk_data();
    void walk();
};

void RandomWalkTest::walk_data() {
    QTest::addColumn<unsigned>("seed");
    for (const unsigned seed : {1u, 2u, 3u, 4u})
        QTest::addRow("seed %u", seed) << seed;
}

void RandomWalkTest::walk() {
    QFETCH(unsigned, seed);
    const std::vector<unsigned char> bytes =
        random_bytes(seed, actions_per_walk * bytes_per_action);
    ActionInterpreter interpreter;
    QElapsedTimer timer;
    timer.start();
    const bool held = interpreter.run(bytes, actions_per_walk);
    const qint64 elapsed = timer.elapsed();
    if (!held) {
        // Keep the input that leads to the failure, for a replay or the fuzzer.
        const QString path =
            QDir::temp().filePath(QStringLiteral("stelovir-walk-%1.bin").arg(seed));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<qint64>(interpreter.bytes_consumed()));
        QFAIL(qPrintable(QString::fromStdString(interpreter.failure()) +
                         "\nthe input up to the failure is in " + path));
    }
    QCOMPARE(interpreter.actions(), actions_per_walk);

    // The walk reached every kind of action and both outcomes of an edit.
    const RunStatistics& stats = interpreter.statistics();
    for (std::size_t kind = 0; kind < stats.performed.size(); ++kind)
        QVERIFY2(stats.performed[kind] > 0, qPrintable(QString("kind %1 never ran").arg(kind)));
    QVERIFY(stats.accepted_edits > 0);
    QVERIFY(stats.rejected_edits > 0);
    QVERIFY(stats.saves > 0);
    QVERIFY(stats.redraws > actions_per_walk / 4);
    qInfo("%zu actions in %lld ms (%zu redraws, %zu accepted and %zu rejected edits, %zu saves, "
          "%zu skipped); largest coordinate drawn %g mm",
          interpreter.actions(), elapsed, stats.redraws, stats.accepted_edits, stats.rejected_edits,
          stats.saves, stats.skipped, interpreter.largest_coordinate());
}

QTEST_MAIN(RandomWalkTest)
#include "test_random_walk.moc"
