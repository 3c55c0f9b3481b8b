// Russian whatever the user's locale, with the language installed as the
// program installs it by default: the window's own texts as written, and the
// toolkit's (the text boxes' context menu, the scroll bars' menu, the
// standard buttons) from Qt's Russian translation.
#include "form/window_language.h"
#include "form_fixture.h"
#include "raster/raster_surface.h"
#include "redraw/sight_draw.h"
#include "support/startup_state.h"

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
    void window_texts_stay_russian();
    void text_box_menu_is_russian();
    void standard_buttons_are_russian();
    void scroll_bar_menu_is_russian();
};

void ToolkitTranslationTest::window_texts_stay_russian() {
    QCOMPARE(QLocale().language(), QLocale::English);
    const stelovir::testing::FormFixture f;
    QCOMPARE(f.form->windowTitle(), QString("Стеловир"));
    QCOMPARE(f.control<QPushButton>("Command2")->text(), QString("Выход"));
    QCOMPARE(f.control<QComboBox>("Combo1")->itemText(3), QString("Тип 89"));
    QCOMPARE(f.control("Text1")->accessibleDescription(),
             QString("Диапазон значений от 100 до 3000"));
    QVERIFY(f.form->solution_text().startsWith("Время падения: 3,28 с"));
    // The picture, caption and all, as the routines draw it in Russian.
    stelovir::RasterSurface surface;
    stelovir::SightState s = stelovir::testing::startup_state();
    stelovir::Sight_draw(s, stelovir::testing::startup_controls(), surface, s.sight_scale);
    QCOMPARE(f.form->picture(), surface.image());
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
    // Installed as the program installs it, before any test runs.
    if (const QString failure = stelovir::install_window_language(app, stelovir::Language::russian);
        !failure.isEmpty()) {
        qCritical("the Russian language did not install: %s", qPrintable(failure));
        return 1;
    }
    ToolkitTranslationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_toolkit_translation.moc"
