// How the texts for reading write numbers and counts: the Russian forms a
// count takes, the digits grouped and the decimal sign of each language, and
// a zero never negative.
#include "language/number_style.h"

#include <QTest>

using namespace stelovir;

class NumberStyleTest : public QObject {
    Q_OBJECT
private slots:
    void russian_forms_data();
    void russian_forms();
    void styled_data();
    void styled();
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

QTEST_GUILESS_MAIN(NumberStyleTest)
#include "test_number_style.moc"
