#pragma once

#include "form/form1.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <vector>

namespace stelovir::testing {

struct RecordedMessage {
    QString text;
    QString title;
    MessageIcon icon;
};

// A window driven the way a user drives it, with its messages recorded
// instead of shown. A modal dialog that opens anyway fails the test rather
// than hanging it.
class FormFixture {
public:
    FormFixture()
        : form(std::make_unique<Form1>(
              [this](const QString& text, const QString& title, MessageIcon icon) {
                  messages.push_back({text, title, icon});
              })) {
        watchdog_.setInterval(200);
        QObject::connect(&watchdog_, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
                QFAIL("an unexpected modal dialog opened");
            }
        });
        watchdog_.start();
    }

    template <typename Widget = QWidget> Widget* control(const char* name) const {
        auto* widget = form->findChild<Widget*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }

    QLineEdit* box(const char* name) const { return control<QLineEdit>(name); }
    QString text(const char* name) const { return box(name)->text(); }

    // Replaces the whole text in one edit, as pasting over a selection does.
    void paste(const char* name, const QString& value) const {
        QLineEdit* edit = box(name);
        QApplication::clipboard()->setText(value);
        edit->selectAll();
        edit->paste();
    }

    // Types characters one key press at a time at the end of the text.
    void type(const char* name, const QString& keys) const {
        QLineEdit* edit = box(name);
        edit->end(false);
        QTest::keyClicks(edit, keys);
    }

    // Selects all and types over it, one key press at a time.
    void type_over(const char* name, const QString& keys) const {
        box(name)->selectAll();
        QTest::keyClicks(box(name), keys);
    }

    void backspace(const char* name) const {
        box(name)->end(false);
        QTest::keyClick(box(name), Qt::Key_Backspace);
    }

    // One step up (raise) or down of a scroll bar's value, as a click on its
    // upper or right arrow, or its lower or left arrow, makes.
    void arrow(const char* name, bool raise) const {
        control<QAbstractSlider>(name)->triggerAction(raise ? QAbstractSlider::SliderSingleStepAdd
                                                            : QAbstractSlider::SliderSingleStepSub);
    }

    // Picks an entry from a combo box's list, as a click on the entry does.
    void pick(const char* name, const QString& entry) const {
        auto* combo = control<QComboBox>(name);
        const int index = combo->findText(entry);
        QVERIFY2(index >= 0, qPrintable(entry));
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }

    void click(const char* name) const { QTest::mouseClick(control(name), Qt::LeftButton); }

    const SightState& state() const { return form->state(); }

    std::vector<RecordedMessage> messages;
    std::unique_ptr<Form1> form;

private:
    QTimer watchdog_;
};

} // namespace stelovir::testing
