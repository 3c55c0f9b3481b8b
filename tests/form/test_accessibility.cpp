// What a screen reader learns of the window: every control that takes the
// focus has a name, and tells the value the window shows.
#include "form_fixture.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QScrollBar>

#include <map>

using namespace stelovir;
using stelovir::testing::FormFixture;

namespace {

QAccessibleInterface* accessible(QWidget* widget) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(widget);
    if (!found)
        qFatal("no accessibility interface for %s", qPrintable(widget->objectName()));
    return found;
}

// Every control a user reaches with Tab, or would once it is enabled: the
// focus chain's widgets that take the focus themselves (a list's text part
// hands it to the list).
QList<QWidget*> focusable_controls(QWidget* window) {
    QList<QWidget*> found;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && !found.contains(w))
            found.append(w);
    return found;
}

QString value_of(QAccessibleInterface* control) {
    if (QAccessibleValueInterface* value = control->valueInterface())
        return value->currentValue().toString();
    return control->text(QAccessible::Value);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void every_focusable_control_is_named();
    void controls_tell_the_values_shown();
    void values_follow_the_window();
};

void AccessibilityTest::every_focusable_control_is_named() {
    FormFixture f;
    const std::map<QString, QString> names = {
        {"bomb_sight", "Прицел"},
        {"LiveEnd", "Завершить приём телеметрии"},
        {"Text1", "Высота сброса, м"},
        {"Text2", "Угол пикирования, град"},
        {"Text3", "Скорость самолета, км/ч"},
        {"Text4", "Погрешность высоты, м"},
        {"Text5", "Погрешность угла пикирования, град"},
        {"Text6", "Погрешность скорости, км/ч"},
        {"Check1", "Учитывать погрешность при определении параметров бомбометания"},
        {"HScroll1", "Масштаб прицела"},
        {"Command2", "Выход"},
        {"Check2", "Показать  маркер цели"},
        {"Command3", "О программе"},
        {"Command4", "Сохранить картинку"},
        {"VScroll1", "Высота сброса, м"},
        {"VScroll2", "Угол пикирования, град"},
        {"VScroll3", "Скорость самолета, км/ч"},
        {"Command5", "Вверх"},
        {"Command6", "Вправо"},
        {"Command7", "Влево"},
        {"Command8", "Вниз"},
        {"Command9", "По центру"},
        {"Combo1", "Тип прицела"},
        {"Picture2", "MK3"},
        {"Picture1", "Revi"},
        {"Combo2", "Маркер цели"},
        {"Picture3", "MK8"},
        {"Picture4", "Тип 89"},
        {"Text7", "Скорость цели, км/ч"},
        {"Picture5", "Стеловир"},
    };
    const QList<QWidget*> controls = focusable_controls(f.form.get());
    QCOMPARE(controls.size(), static_cast<qsizetype>(names.size()));
    for (QWidget* control : controls) {
        const auto expected = names.find(control->objectName());
        QVERIFY2(expected != names.end(),
                 qPrintable("unexpected control " + control->objectName()));
        QAccessibleInterface* reader = accessible(control);
        if (qobject_cast<QComboBox*>(control)) {
            // On Linux a list's accessible name is its text, as the desktop's
            // screen readers expect; what it is comes from the frame that
            // labels it, and its own name serves elsewhere.
            QCOMPARE(control->accessibleName(), expected->second);
            QVERIFY(!reader->relations(QAccessible::Label).isEmpty());
        } else {
            QCOMPARE(reader->text(QAccessible::Name), expected->second);
        }
    }
    // Where a name alone leaves a question, the description answers it.
    QCOMPARE(accessible(f.control("Text1"))->text(QAccessible::Description),
             QString("Диапазон значений от 100 до 3000"));
    QCOMPARE(accessible(f.control("Text5"))->text(QAccessible::Description),
             QString("Диапазон значений от 0 до 10"));
    QCOMPARE(accessible(f.control("Picture3"))->text(QAccessible::Description),
             QString("Изображение прицела"));
}

void AccessibilityTest::controls_tell_the_values_shown() {
    FormFixture f;
    const std::pair<const char*, const char*> values[] = {
        {"Text1", "400"},    {"Text2", "60"},    {"Text3", "440"},    {"Text4", "0"},
        {"VScroll1", "400"}, {"VScroll2", "60"}, {"VScroll3", "440"}, {"HScroll1", "20"},
        {"Combo1", "Revi"},  {"Combo2", "Круг"},
    };
    for (const auto& [name, shown] : values)
        QVERIFY2(value_of(accessible(f.control(name))) == QString::fromUtf8(shown),
                 qPrintable(QString::fromLatin1(name) + " tells " +
                            value_of(accessible(f.control(name)))));
    // The scale bar steps from 1 to 40; the window shows it in per cent.
    QAccessibleValueInterface* scale = accessible(f.control("HScroll1"))->valueInterface();
    QCOMPARE(scale->minimumValue().toInt(), 1);
    QCOMPARE(scale->maximumValue().toInt(), 40);
    QCOMPARE(accessible(f.control("HScroll1"))->text(QAccessible::Description), QString("100 %"));
    QAccessibleValueInterface* height = accessible(f.control("VScroll1"))->valueInterface();
    QCOMPARE(height->minimumValue().toInt(), 1);
    QCOMPARE(height->maximumValue().toInt(), 3000);
    // The sight's description is the solution of the picture shown.
    QCOMPARE(accessible(f.control("bomb_sight"))->text(QAccessible::Description),
             f.form->solution_text());
}

void AccessibilityTest::values_follow_the_window() {
    FormFixture f;
    const QString startup_solution = f.form->solution_text();
    f.paste("Text1", "1500");
    f.arrow("VScroll2", true);
    f.control<QScrollBar>("HScroll1")->setValue(40);
    QCOMPARE(value_of(accessible(f.control("VScroll1"))), QString("1500"));
    QCOMPARE(value_of(accessible(f.control("Text2"))), QString("61"));
    QCOMPARE(value_of(accessible(f.control("VScroll2"))), QString("61"));
    QCOMPARE(accessible(f.control("HScroll1"))->text(QAccessible::Description), QString("200 %"));
    const QString solution = accessible(f.control("bomb_sight"))->text(QAccessible::Description);
    QCOMPARE(solution, f.form->solution_text());
    QVERIFY(solution != startup_solution);
    // A screen reader that sets a bar's value sets what the window shows.
    accessible(f.control("VScroll3"))->valueInterface()->setCurrentValue(500);
    QCOMPARE(f.text("Text3"), QString("500"));
    QVERIFY(f.messages.empty());
}

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
