/*
 * Checks the conversions between numbers and text: lenient reading of a typed number, rounding to
 * an integer, and writing a number with or without room for its sign. Qt Test calls a slot ending
 * in _data first and then runs the slot of the same base name once per row. The last test repeats
 * a few conversions while the process runs under a locale with a decimal comma. It changes the
 * process's locale and environment, so it puts both back before it compares the results.
 */
#include "surface/number_text.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

using namespace stelovir;

class NumberTextTest : public QObject {
    Q_OBJECT

private slots:
    void read_number_data();
    void read_number();
    void scroll_integer_data();
    void scroll_integer();
    void print_number_data();
    void print_number();
    void integer_text();
    void alike_under_a_decimal_comma();
};

// Blanks are skipped wherever they stand, and reading stops at the first character that cannot
// continue the number. What was read up to there counts, and nothing read counts as 0: "36 5"
// gives 365, "12,5" gives 12 and "abc" gives 0.
void NumberTextTest::read_number_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("expected");
    const double inf = std::numeric_limits<double>::infinity();

    QTest::newRow("integer") << QByteArray("400") << 400.0;
    QTest::newRow("minus") << QByteArray("-20") << -20.0;
    QTest::newRow("plus") << QByteArray("+7") << 7.0;
    QTest::newRow("leading zeros") << QByteArray(" 007") << 7.0;
    QTest::newRow("15 digits") << QByteArray("-987654321098765") << -987654321098765.0;
    QTest::newRow("16 digits") << QByteArray("9876543210987654") << 9876543210987654.0;
    QTest::newRow("digits then blank") << QByteArray("36 ") << 36.0;
    QTest::newRow("digits then blank and digit") << QByteArray("36 5") << 365.0;
    QTest::newRow("point") << QByteArray("60.4") << 60.4;
    QTest::newRow("leading point") << QByteArray(".25") << 0.25;
    QTest::newRow("trailing point") << QByteArray("5.") << 5.0;
    QTest::newRow("second point ends it") << QByteArray("1.2.3") << 1.2;
    QTest::newRow("exponent") << QByteArray("1.5E3") << 1500.0;
    QTest::newRow("signed exponent") << QByteArray("+.5e-3") << 0.0005;
    QTest::newRow("blank between digits") << QByteArray("1 2") << 12.0;
    QTest::newRow("blanks around sign") << QByteArray("  -  5") << -5.0;
    QTest::newRow("blanks in exponent") << QByteArray("2 e - 1") << 0.2;
    QTest::newRow("tab and newline") << QByteArray("\t3\n4") << 34.0;
    QTest::newRow("comma ends it") << QByteArray("12,5") << 12.0;
    QTest::newRow("letters after") << QByteArray("440km") << 440.0;
    QTest::newRow("letters only") << QByteArray("abc") << 0.0;
    QTest::newRow("letter first") << QByteArray("x12") << 0.0;
    QTest::newRow("empty") << QByteArray("") << 0.0;
    QTest::newRow("blanks only") << QByteArray("   ") << 0.0;
    QTest::newRow("sign only") << QByteArray("-") << 0.0;
    QTest::newRow("two signs") << QByteArray("+-5") << 0.0;
    QTest::newRow("point only") << QByteArray("-.") << 0.0;
    // An exponent mark without digits behind it is dropped, and the mantissa before it stands.
    QTest::newRow("exponent without digits") << QByteArray("1e") << 1.0;
    QTest::newRow("exponent with sign only") << QByteArray("1e+") << 1.0;
    QTest::newRow("exponent then letter") << QByteArray("3e-x") << 3.0;
    QTest::newRow("exponent without mantissa") << QByteArray("e5") << 0.0;
    QTest::newRow("overflow") << QByteArray("1e309") << inf;
    QTest::newRow("negative overflow") << QByteArray("-1e309") << -inf;
    // The exponent itself exceeds a signed 64-bit integer; the result has to be infinity and not
    // whatever a wrapped exponent would give.
    QTest::newRow("huge exponent") << QByteArray("2e99999999999999999999") << inf;
    QTest::newRow("underflow") << QByteArray("1e-400") << 0.0;
    QTest::newRow("negative underflow") << QByteArray("-1e-400") << 0.0;
    QTest::newRow("400 digits") << QByteArray(400, '9') << inf;
    QTest::newRow("400 digits after point") << QByteArray("0." + QByteArray(400, '0') + "1") << 0.0;
    QTest::newRow("negative zero reads zero") << QByteArray("-0") << 0.0;
    QTest::newRow("Arabic-Indic digits") << QByteArray("\xd9\xa3\xd9\xa4") << 0.0;
    QTest::newRow("fullwidth digit") << QByteArray("\xef\xbc\x95") << 0.0;
    // strtod would accept these words and the hex form below. Here the words give 0, and the hex
    // text ends at its x after the leading 0.
    QTest::newRow("nan") << QByteArray("nan") << 0.0;
    QTest::newRow("inf") << QByteArray("inf") << 0.0;
    QTest::newRow("minus infinity word") << QByteArray("-infinity") << 0.0;
    QTest::newRow("hex") << QByteArray("0x1A") << 0.0;
    // 2^53 + 1 lies midway between two doubles, 9007199254740992 and 9007199254740994; the tie
    // goes to the one with the even mantissa.
    QTest::newRow("halfway rounds to even") << QByteArray("9007199254740993") << 9007199254740992.0;
    QTest::newRow("point moved by exponent") << QByteArray("123.456e-2") << 1.23456;
    QTest::newRow("smallest subnormal") << QByteArray("4.9e-324") << 5e-324;
}

void NumberTextTest::read_number() {
    QFETCH(QByteArray, text);
    QFETCH(double, expected);
    // The qualified name is needed because the slot of the same name hides the function inside the
    // class.
    const double value = stelovir::read_number(std::string_view(text.constData(), text.size()));
    // Zero and minus zero compare equal, so this line alone cannot tell them apart.
    QCOMPARE(value, expected);
    // A text that reads as zero gives a plain zero, never -0.
    if (expected == 0)
        QVERIFY(!std::signbit(value));
}

// Ties go to the even neighbour: 44.5 gives 44 and 45.5 gives 46.
void NumberTextTest::scroll_integer_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("half down to even") << 44.5 << 44;
    QTest::newRow("half up to even") << 45.5 << 46;
    QTest::newRow("below half") << 60.4 << 60;
    QTest::newRow("above half") << 60.6 << 61;
    QTest::newRow("whole") << 3000.0 << 3000;
    QTest::newRow("negative half to even") << -2.5 << -2;
    QTest::newRow("negative half up to even") << -3.5 << -4;
    QTest::newRow("minus half") << -0.5 << 0;
    // Adding 0.5 and cutting off the fraction would give 1 here, because the sum rounds up to 1.0
    // in double precision.
    QTest::newRow("just below half") << 0.49999999999999994 << 0;
    QTest::newRow("just above half") << 2.5000000000000004 << 3;
    QTest::newRow("large half to even") << 2147483000.5 << 2147483000;
    QTest::newRow("large negative half to even") << -2147483001.5 << -2147483002;
    QTest::newRow("smallest fraction") << 5e-324 << 0;
}

void NumberTextTest::scroll_integer() {
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(stelovir::scroll_integer(value), expected);
}

// A number of zero or more gets a blank where a minus would stand, and one blank follows the
// digits in either case. Fractions use the fewest digits that read back as the same value.
void NumberTextTest::print_number_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("integral") << 400.0 << QString(" 400 ");
    QTest::newRow("negative") << -20.0 << QString("-20 ");
    QTest::newRow("fraction") << 60.4 << QString(" 60.4 ");
    QTest::newRow("small fraction") << 0.5 << QString(" 0.5 ");
    QTest::newRow("zero") << 0.0 << QString(" 0 ");
    QTest::newRow("negative zero") << -0.0 << QString(" 0 ");
    QTest::newRow("read back exactly") << 0.1 + 0.2 << QString(" 0.30000000000000004 ");
    // Both forms are 22 characters long here, the other being 1.1805916207174113e+21, and the
    // plain form wins the tie.
    QTest::newRow("whole number with all its digits")
        << std::ldexp(1.0, 70) << QString(" 1180591620717411303424 ");
    QTest::newRow("exponent form when shorter") << 1e22 << QString(" 1e+22 ");
    QTest::newRow("small in exponent form") << 1.5e-7 << QString(" 1.5e-07 ");
    // Five characters against the six of 0.0001, so the exponent form is taken; 0.0015 in the last
    // test goes the other way, six against seven.
    QTest::newRow("exponent form of a tenth of a thousandth") << 0.0001 << QString(" 1e-04 ");
    QTest::newRow("fraction of a large number") << 123456789012.5 << QString(" 123456789012.5 ");
    // At a power of two the gap below is half the gap above: the nearest
    // 16 digits do not read back, the next ones up do.
    QTest::newRow("shortest at a power of two")
        << std::ldexp(1.0, -1017) << QString(" 7.120236347223045e-307 ");
    QTest::newRow("smallest subnormal") << 5e-324 << QString(" 5e-324 ");
}

void NumberTextTest::print_number() {
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(QString::fromStdString(stelovir::print_number(value)), expected);
}

void NumberTextTest::integer_text() {
    // Unlike print_number, this adds no blank on either side.
    QCOMPARE(stelovir::integer_text(400), std::string("400"));
    QCOMPARE(stelovir::integer_text(-20), std::string("-20"));
    QCOMPARE(stelovir::integer_text(0), std::string("0"));
}

// The window runs under the user's locale, whose decimal point may be a
// comma: reading and writing numbers must not follow it.
void NumberTextTest::alike_under_a_decimal_comma() {
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString name = QStringLiteral("ru_RU.UTF-8");
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), QStringLiteral("ru_RU"), QStringLiteral("-f"),
                     QStringLiteral("UTF-8"), scratch.filePath(name)});
    // localedef reports warnings with a non-zero status and builds all the same.
    if (!localedef.waitForFinished(60000) || !QFile::exists(scratch.filePath(name)))
        QSKIP("localedef cannot build a Russian locale here (Debian package locales)");
    // glibc looks for locales in LOCPATH, so it must point at the scratch directory before
    // setlocale is called.
    qputenv("LOCPATH", QFile::encodeName(scratch.path()));
    // Copied at once, because a later setlocale call may overwrite the text it returned.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    QVERIFY(std::setlocale(LC_ALL, name.toUtf8().constData()) != nullptr);
    char shown[16];
    // printf follows the locale, so this text shows whether the comma is really in force; without
    // that the test would prove nothing.
    std::snprintf(shown, sizeof shown, "%.1f", 1.5);
    const std::string locale_point = shown;
    const double read = stelovir::read_number("60.4e-1");
    const double subnormal = stelovir::read_number("4.9e-324");
    const std::string printed = stelovir::print_number(0.0015);
    const std::string exponent = stelovir::print_number(1.5e-7);
    // A failing QCOMPARE returns from the function, so the results are only stored above and
    // compared after the locale is restored.
    std::setlocale(LC_ALL, before.c_str());
    qunsetenv("LOCPATH");
    QCOMPARE(locale_point, std::string("1,5")); // the locale was in force
    // A reader that expected a comma would stop at the point and give 60.
    QCOMPARE(read, 6.04);
    QCOMPARE(subnormal, 5e-324);
    QCOMPARE(printed, std::string(" 0.0015 "));
    QCOMPARE(exponent, std::string(" 1.5e-07 "));
}

QTEST_APPLESS_MAIN(NumberTextTest)
#include "test_number_text.moc"
