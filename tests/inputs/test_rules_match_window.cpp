// The rules give what the window itself does when the same text is pasted
// whole into a box from start-up: the same message or none, the same text
// left in the box and position of its bar, the same member in the state
// record, as many redraws.
#include "form/form_fixture.h"
#include "inputs/input_fields.h"

#include <QScrollBar>

using namespace stelovir;
using stelovir::testing::FormFixture;

Q_DECLARE_METATYPE(const NumberField*)

class RulesMatchWindowTest : public QObject {
    Q_OBJECT
private slots:
    void paste_data();
    void paste();
};

void RulesMatchWindowTest::paste_data() {
    QTest::addColumn<const NumberField*>("field");
    QTest::addColumn<QString>("text");
    const std::vector<std::pair<const NumberField*, std::vector<const char*>>> cases{
        {&fields::drop_height,
         {"1500", "450.5", "451.5", "400.3", "3000.7", "99.5", "99", "3001", "abc", "12,5e2",
          " 2 000", "1e3", "-400", "400"}},
        {&fields::dive_angle,
         {"45", "44.5", "60.4", "0.4", "90.6", "91", "0", "1e-9", "30,5", "60"}},
        {&fields::plane_speed, {"600", "700.4", "700.5", "700.6", "99.6", "99", "701", "x"}},
        {&fields::err_height, {"50", "100.9", "101", "-1", "abc", "5,5", "0"}},
        {&fields::err_angle, {"5", "10.9", "11", "-0.1"}},
        {&fields::err_speed, {"50", "0.1", "100.99", "101", "1e39"}},
    };
    for (const auto& [field, texts] : cases)
        for (const char* text : texts)
            QTest::addRow("%s «%s»", field->box, text) << field << QString::fromUtf8(text);
}

void RulesMatchWindowTest::paste() {
    QFETCH(const NumberField*, field);
    QFETCH(QString, text);
    FormFixture f;
    if (!field->has_bar())
        f.click("Check1"); // the error boxes take input while the band is on
    const int redraws = f.form->redraw_count();
    f.paste(field->box, text);

    const BoxOutcome rule = paste_into(*field, startup_box(*field), text.toStdString());
    QCOMPARE(f.messages.size(), static_cast<std::size_t>(rule.messages));
    if (rule.message)
        QCOMPARE(f.messages.back().text, QString::fromUtf8(rule.message));
    QCOMPARE(f.text(field->box), QString::fromStdString(rule.box.text));
    QCOMPARE(member_in(f.state(), *field), rule.box.member);
    QCOMPARE(f.form->redraw_count() - redraws, rule.redraws);
    if (field->has_bar()) {
        const QByteArray bar = QByteArray("VScroll") + QByteArray(field->box).right(1);
        QCOMPARE(f.control<QScrollBar>(bar)->value(), rule.box.bar);
    }
}

QTEST_MAIN(RulesMatchWindowTest)
#include "test_rules_match_window.moc"
