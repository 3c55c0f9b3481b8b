// Long use of the window: every text box's undo history stays within its
// bound, and a long mixed sequence of actions leaves the memory in use where
// it was.
#include "form/edit_history_limit.h"
#include "form_fixture.h"

#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <random>

#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace stelovir;
using stelovir::testing::FormFixture;

namespace {

// Bytes the program has taken from the allocator and not given back.
qint64 heap_in_use() {
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    const struct mallinfo2 info = mallinfo2();
    return static_cast<qint64>(info.uordblks + info.hblkhd);
#else
    return -1;
#endif
}

} // namespace

class LongUseTest : public QObject {
    Q_OBJECT
private slots:
    void small_edits_can_be_undone();
    void a_long_history_is_forgotten_keeping_text_and_selection();
    void memory_stays_level();
};

void LongUseTest::small_edits_can_be_undone() {
    QLineEdit edit;
    new EditHistoryLimit(edit);
    edit.show();
    QTest::keyClicks(&edit, "123");
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QCOMPARE(edit.text(), QString("12"));
    edit.undo();
    QCOMPARE(edit.text(), QString("123"));
    QVERIFY(edit.isUndoAvailable());
}

// The same edits in a box with the bound and in one without: the texts,
// cursors and selections stay the same; past the bound the history is gone.
void LongUseTest::a_long_history_is_forgotten_keeping_text_and_selection() {
    QLineEdit limited;
    new EditHistoryLimit(limited);
    QLineEdit plain;
    const auto both = [&](const auto& edit) {
        edit(limited);
        edit(plain);
        QCOMPARE(limited.text(), plain.text());
        QCOMPARE(limited.cursorPosition(), plain.cursorPosition());
        QCOMPARE(limited.selectionStart(), plain.selectionStart());
        QCOMPARE(limited.selectedText(), plain.selectedText());
    };
    const QString a(300, QChar(u'7'));
    const QString b(300, QChar(u'8'));
    both([&](QLineEdit& e) { e.insert(a); });
    both([&](QLineEdit& e) {
        e.selectAll();
        e.insert(b);
    });
    QVERIFY(limited.isUndoAvailable()); // 900 characters held
    // The undo brings the selected text back: 1500 held, past the bound.
    both([](QLineEdit& e) { e.undo(); });
    QVERIFY(!limited.isUndoAvailable());
    QVERIFY(plain.isUndoAvailable());
    // One long paste over a part, with the cursor after it.
    both([&](QLineEdit& e) {
        e.setSelection(20, 5);
        e.insert(a + b + a + b);
    });
    QVERIFY(!limited.isUndoAvailable());
    // Editing goes on and can be undone again.
    both([](QLineEdit& e) { e.backspace(); });
    QVERIFY(limited.isUndoAvailable());
    both([](QLineEdit& e) { e.undo(); });
}

// Thousands of actions of every kind, long pastes among them: the memory in
// use after them is what it was after the first thousands.
void LongUseTest::memory_stays_level() {
    if (heap_in_use() < 0)
        QSKIP("the allocator cannot tell what is in use here");
    QTemporaryDir directory;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(directory.path());
    FormFixture f;
    f.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
    f.click("Check1");
    f.click("Check2");
    f.pick("Combo2", "Танк Т-34");

    std::mt19937 random(7);
    const auto pick = [&random](int count) { return static_cast<int>(random() % count); };
    const char* boxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"};
    const char* values[] = {"1500", "1499", "45", "44", "300", "301", "5", "0", "36", "12,5"};
    const char* bars[] = {"VScroll1", "VScroll2", "VScroll3", "HScroll1"};
    const char* buttons[] = {"Command5", "Command6", "Command7", "Command8", "Command9"};
    const QString long_text(3000, QChar(u'9'));
    const auto act = [&](int i) {
        switch (pick(9)) {
        case 0:
            f.paste(boxes[pick(7)], values[pick(10)]);
            break;
        case 1:
            f.type(boxes[pick(7)], QString(QChar(char16_t(u'0' + pick(10)))));
            f.backspace(boxes[pick(7)]);
            break;
        case 2:
            f.arrow(bars[pick(4)], pick(2));
            break;
        case 3: {
            auto* combo = f.control<QComboBox>(pick(2) ? "Combo1" : "Combo2");
            f.pick(combo->objectName().toLatin1(), combo->itemText(pick(combo->count())));
            break;
        }
        case 4:
            f.click(buttons[pick(5)]);
            break;
        case 5: {
            QLineEdit* text = f.control<QComboBox>(pick(2) ? "Combo1" : "Combo2")->lineEdit();
            QApplication::clipboard()->setText(pick(2) ? QStringLiteral("MK8")
                                                       : QStringLiteral("Круг"));
            text->selectAll();
            text->paste();
            QTest::keyClick(text, Qt::Key_Backspace);
            break;
        }
        case 6: {
            auto* bar = f.control<QScrollBar>(bars[pick(4)]);
            const QPointF at(4, 4);
            QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, pick(2) ? 120 : -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(bar, &wheel);
            break;
        }
        case 7:
            f.click(pick(8) ? "Check1" : "Command4");
            break;
        default:
            // Now and then a long paste, where a history grows fastest.
            if (i % 4 == 0) {
                f.paste("Text7", long_text);
                QLineEdit* combo_text = f.control<QComboBox>("Combo1")->lineEdit();
                QApplication::clipboard()->setText(long_text);
                combo_text->selectAll();
                combo_text->paste();
            } else {
                f.type("Text7", "1");
            }
        }
        QCoreApplication::processEvents();
    };
    // Each box's history takes the most it may hold once, so that what grows
    // afterwards is what grows without a bound.
    QStringList text_parts;
    for (const char* box : boxes)
        text_parts << QString::fromLatin1(box);
    for (const char* combo : {"Combo1", "Combo2"}) {
        QLineEdit* text = f.control<QComboBox>(combo)->lineEdit();
        QApplication::clipboard()->setText(long_text);
        for (int i = 0; i < 2; ++i) {
            text->selectAll();
            text->paste();
        }
    }
    for (const QString& box : text_parts)
        for (int i = 0; i < 2; ++i)
            f.paste(box.toLatin1(), long_text);
    for (int i = 0; i < 2000; ++i)
        act(i);
    f.messages.clear();
    f.messages.shrink_to_fit();
    const qint64 settled = heap_in_use();
    for (int i = 0; i < 6000; ++i)
        act(i);
    f.messages.clear();
    f.messages.shrink_to_fit();
    const qint64 grown = heap_in_use() - settled;
    QDir::setCurrent(previous);
    qInfo("memory in use after 2000 actions %lld KiB, grown by %lld KiB in 6000 more",
          settled / 1024, grown / 1024);
    // The allocator's own bookkeeping moves the figure by a few hundred KiB
    // either way; an unbounded history grew it by megabytes here.
    QVERIFY2(grown < 1024 * 1024, qPrintable(QString::number(grown)));
}

QTEST_MAIN(LongUseTest)
#include "test_long_use.moc"
