// How the texts for reading write numbers and counts: the Russian forms a
// count takes, the digits grouped and the decimal sign of each language, and
// a zero never negative.
#include "language/number_style.h"
#include "support/decimal_comma_locale.h"

#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <cstdlib>

using namespace stelovir;

class NumberStyleTest : public QObject {
    Q_OBJECT
private slots:
    void russian_forms_data();
    void russian_forms();
    void styled_data();
    void styled();
    void digits_whatever_the_locale();
    void significant_data();
    void significant();
};

void NumberStyleTest::russian_forms_data() {
    QTest::addColumn<long long>("count");
    QTest::addColumn<int>("form"); // 0 строка, 1 строки, 2 строк
    for (const auto& [count, form] : {std::pair{0LL, 2},
                                      {1LL, 0},
                                      {2LL, 1},
                                      {4LL, 1},
                                      {5LL, 2},
                                      {11LL, 2},
                                      {12LL, 2},
                                      {14LL, 2},
                                      {21LL, 0},
                                      {22LL, 1},
                                      {25LL, 2},
                                      {101LL, 0},
                                      {111LL, 2},
                                      {112LL, 2},
                                      {1001LL, 0},
                                      {1002LL, 1},
                                      {2901LL, 0},
                                      {1002001LL, 0},
                                      {1000000LL, 2}})
        QTest::addRow("%lld", count) << count << form;
}

void NumberStyleTest::russian_forms() {
    QFETCH(long long, count);
    QFETCH(int, form);
    QCOMPARE(russian_plural_form(count), form);
}

void NumberStyleTest::styled_data() {
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("russian");
    QTest::addColumn<QString>("english");
    QTest::newRow("four digits stay whole") << "1239.5"
                                            << "1239,5"
                                            << "1239.5";
    QTest::newRow("five are grouped") << "12345.5"
                                      << "12\u00a0345,5"
                                      << "12,345.5";
    QTest::newRow("seven") << "-1234567"
                           << "-1\u00a0234\u00a0567"
                           << "-1,234,567";
    QTest::newRow("a negative zero") << "-0.0"
                                     << "0,0"
                                     << "0.0";
    QTest::newRow("a negative zero, whole") << "-0"
                                            << "0"
                                            << "0";
    QTest::newRow("a small negative number") << "-0.01"
                                             << "-0,01"
                                             << "-0.01";
    QTest::newRow("an exponent") << "-1.5e+300"
                                 << "-1,5e+300"
                                 << "-1.5e+300";
    QTest::newRow("no number") << "—"
                               << "—"
                               << "—";
}

void NumberStyleTest::styled() {
    QFETCH(QString, plain);
    QFETCH(QString, russian);
    QFETCH(QString, english);
    const NumberStyle ru{.decimal_sign = ',', .group_separator = "\u00a0"};
    const NumberStyle en{.decimal_sign = '.', .group_separator = ","};
    QCOMPARE(QString::fromStdString(ru.styled(plain.toStdString())), russian);
    QCOMPARE(QString::fromStdString(en.styled(plain.toStdString())), english);
}

// printf's digits, the way where the C++ library has no exact conversion
// (the page's), are the library's under a locale that writes a decimal comma.
void NumberStyleTest::digits_whatever_the_locale() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    if (const QString problem = testing::build_decimal_comma_locale(folder.path());
        !problem.isEmpty())
        QSKIP(qPrintable(problem));
    const QByteArray earlier_path = qgetenv("LOCPATH");
    const std::string earlier_locale = std::setlocale(LC_NUMERIC, nullptr);
    qputenv("LOCPATH", folder.path().toLocal8Bit());
    QVERIFY(std::setlocale(LC_NUMERIC, testing::decimal_comma_locale_name.toLatin1()) != nullptr);
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 1.5);
    const bool comma = QByteArray(printed) == "1,5";
    std::string style_text = readable_fixed(-1234.5678, 2, decimal_point_style());
    bool same = true;
    QString differing;
    for (const double value : {0.0, -0.0, 0.125, 2.5, -3.75, 1234.5678, 1e15 + 0.5, 1e300, 5e-324})
        for (const int decimals : {0, 1, 2, 6, 20})
            if (fixed_digits(value, decimals) != fixed_digits_by_printf(value, decimals)) {
                same = false;
                differing = QString::fromStdString(fixed_digits_by_printf(value, decimals));
            }
    std::setlocale(LC_NUMERIC, earlier_locale.c_str());
    if (earlier_path.isNull())
        qunsetenv("LOCPATH");
    else
        qputenv("LOCPATH", earlier_path);
    QVERIFY(comma);
    QVERIFY2(same, qPrintable(differing));
    QCOMPARE(QString::fromStdString(style_text), QString("-1234.57"));
}

void NumberStyleTest::significant_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("trailing zeros left out") << 1184.0 << "1184";
    QTest::newRow("six digits") << 52.123456 << "52,1235";
    QTest::newRow("a whole number of more digits") << 1234567.0 << "1\u00a0234\u00a0570";
    QTest::newRow("below one") << -0.000123456789 << "-0,000123457";
    QTest::newRow("zero") << -0.0 << "0";
    QTest::newRow("no number") << double(NAN) << "—";
}

void NumberStyleTest::significant() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(readable_significant(value, 6, decimal_comma_style())), text);
}

QTEST_GUILESS_MAIN(NumberStyleTest)
#include "test_number_style.moc"
