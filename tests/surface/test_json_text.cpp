// The one JSON string writer, of the command line and the page: what it
// escapes, and that a JSON reader gives back every text it is handed.
#include "surface/json_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace stelovir;

class JsonTextTest : public QObject {
    Q_OBJECT
private slots:
    void escapes_data();
    void escapes();
    void reads_back();
};

void JsonTextTest::escapes_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("plain") << QByteArray("400") << QByteArray("\"400\"");
    QTest::newRow("quotes doubled in the row")
        << QByteArray("«1\"\"2»") << QByteArray("\"«1\\\"\\\"2»\"");
    QTest::newRow("a backslash") << QByteArray("4\\00") << QByteArray("\"4\\\\00\"");
    QTest::newRow("line ends and controls")
        << QByteArray("a\nb\r\x01\x1f") << QByteArray("\"a\\u000ab\\u000d\\u0001\\u001f\"");
    QTest::newRow("letters of any script stay")
        << QByteArray("Танк Т-34 — ∞") << QByteArray("\"Танк Т-34 — ∞\"");
}

void JsonTextTest::escapes() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, json);
    QCOMPARE(QByteArray::fromStdString(json_string(text.toStdString())), json);
}

void JsonTextTest::reads_back() {
    std::string every;
    for (int c = 1; c < 128; ++c)
        every += static_cast<char>(c);
    every += "Высота \u00a0\u2212";
    const QByteArray document = QByteArray::fromStdString("[" + json_string(every) + "]");
    QJsonParseError error{};
    const QJsonDocument read = QJsonDocument::fromJson(document, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(read.array().at(0).toString(), QString::fromStdString(every));
}

QTEST_GUILESS_MAIN(JsonTextTest)
#include "test_json_text.moc"
