// The exact decimals grids step in and units convert in: reading, sums and
// products of either sign, order, and the double and the text they give.
#include "cli/decimal_number.h"

#include <QTest>

using namespace stelovir;

class DecimalNumberTest : public QObject {
    Q_OBJECT
private slots:
    void arithmetic_data();
    void arithmetic();
    void read_data();
    void read();
};

void DecimalNumberTest::arithmetic_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("product");
    QTest::addColumn<int>("order"); // of a against b
    QTest::newRow("a step of a grid") << "1"
                                      << "27.5"
                                      << "28.5"
                                      << "27.5" << -1;
    QTest::newRow("feet") << "1500"
                          << "0.3048"
                          << "1500.3048"
                          << "457.2" << 1;
    QTest::newRow("negative and positive") << "-5"
                                           << "1.852"
                                           << "-3.148"
                                           << "-9.26" << -1;
    QTest::newRow("both negative") << "-0.5"
                                   << "-0.25"
                                   << "-0.75"
                                   << "0.125" << -1;
    QTest::newRow("cancelling") << "399.7"
                                << "-399.70"
                                << "0"
                                << "-159760.09" << 1;
    QTest::newRow("far apart") << "1e20"
                               << "1e-20"
                               << "100000000000000000000.00000000000000000001"
                               << "1" << 1;
    QTest::newRow("equal, written otherwise") << "28.50"
                                              << "2.85e1"
                                              << "57"
                                              << "812.25" << 0;
}

void DecimalNumberTest::arithmetic() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, sum);
    QFETCH(QString, product);
    QFETCH(int, order);
    const Decimal x = *Decimal::read(a.toStdString());
    const Decimal y = *Decimal::read(b.toStdString());
    QCOMPARE(QString::fromStdString(x.plus(y).text()), sum);
    QCOMPARE(QString::fromStdString(x.times(y).text()), product);
    QCOMPARE(x.compare(y), order);
    QCOMPARE(y.compare(x), -order);
}

void DecimalNumberTest::read_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<double>("value");
    QTest::newRow("a point first, blanks around") << "\r\n\t .5 \n" << true << "0.5" << 0.5;
    QTest::newRow("a sign and an exponent") << "+1.5E+3" << true << "1500" << 1500.0;
    QTest::newRow("long digits, the nearest double")
        << "28.500000000000000000000000001" << true << "28.500000000000000000000000001" << 28.5;
    QTest::newRow("a negative zero") << "-0.000" << true << "0" << 0.0;
    QTest::newRow("a decimal comma") << "12,5" << false << "" << 0.0;
    QTest::newRow("too large for a double") << "1e400" << false << "" << 0.0;
}

void DecimalNumberTest::read() {
    QFETCH(QString, text);
    QFETCH(bool, read);
    QFETCH(QString, plain);
    QFETCH(double, value);
    const std::optional<Decimal> number = Decimal::read(text.toStdString());
    QCOMPARE(number.has_value(), read);
    if (!read)
        return;
    QCOMPARE(QString::fromStdString(number->text()), plain);
    QVERIFY(number->value() == value);
    // The shortest decimal of the double reads back as that double.
    QVERIFY(Decimal::nearest(value).value() == value);
}

QTEST_GUILESS_MAIN(DecimalNumberTest)
#include "test_decimal_number.moc"
