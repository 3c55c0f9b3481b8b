// The toolkit's own texts are Russian whatever the user's locale: the text
// boxes' context menu, the scroll bars' menu, the standard buttons.
#include "form/toolkit_translation.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

QStringList action_texts(QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    return texts;
}

} // namespace

class ToolkitTranslationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void text_box_menu_is_russian();
    void standard_buttons_are_russian();
    void scroll_bar_menu_is_russian();
};

void ToolkitTranslationTest::initTestCase() {
    QCOMPARE(QLocale().language(), QLocale::English);
    QCOMPARE(stelovir::install_toolkit_translation(*qApp), QString());
}

void ToolkitTranslationTest::text_box_menu_is_russian() {
    QLineEdit edit(QStringLiteral("400"));
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QCOMPARE(action_texts(*menu),
             (QStringList{"Отменить действие", "Повторить действие", "Вырезать", "Копировать",
                          "Вставить", "Удалить", "Выделить всё"}));
}

void ToolkitTranslationTest::standard_buttons_are_russian() {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Стеловир"), QStringLiteral("?"),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Close);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QString("Отмена"));
    QCOMPARE(box.button(QMessageBox::Close)->text(), QString("Закрыть"));
    QVERIFY(!box.button(QMessageBox::Ok)->text().isEmpty());
}

void ToolkitTranslationTest::scroll_bar_menu_is_russian() {
    // The scroll bar builds its menu and runs it inside its own handler: read
    // it from the open popup, then close it.
    QScrollBar bar(Qt::Vertical);
    bar.resize(17, 200);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    QStringList texts;
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            texts = action_texts(*menu);
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(8, 100),
                            bar.mapToGlobal(QPoint(8, 100)));
    QApplication::sendEvent(&bar, &event);
    QCOMPARE(texts, (QStringList{"Прокрутить сюда", "Вверх", "Вниз", "На страницу вверх",
                                 "На страницу вниз", "Прокрутить вверх", "Прокрутить вниз"}));
}

int main(int argc, char** argv) {
    // A user whose desktop speaks English.
    qputenv("LANG", "en_US.UTF-8");
    qputenv("LC_ALL", "en_US.UTF-8");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication app(argc, argv);
    ToolkitTranslationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_toolkit_translation.moc"
