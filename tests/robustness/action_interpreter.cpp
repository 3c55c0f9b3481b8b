#include "action_interpreter.h"

#include "inputs/centre_moves.h"
#include "surface/number_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

namespace stelovir::testing {

namespace {

using Kind = UserAction::Kind;
using Move = UserAction::ScrollMove;

const QString input_error_title = QStringLiteral("Ошибка ввода данных");

// Makes dir the current directory for as long as it lives.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const QString& dir)
        : previous_(QDir::currentPath()) {
        QDir::setCurrent(dir);
    }
    ~CurrentDirectory() { QDir::setCurrent(previous_); }
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    QString previous_;
};

// The box whose text an action edits, directly or through its scroll bar;
// -1 for actions that edit no text box.
int edited_box(const UserAction& a) {
    switch (a.kind) {
    case Kind::TypeKey:
    case Kind::Paste:
        return a.control;
    case Kind::Scroll:
        return a.control < 3 ? a.control : -1;
    default:
        return -1;
    }
}

int wrapped(int raw, int count) {
    return count > 0 ? raw % count : 0;
}

} // namespace

ActionInterpreter::ActionInterpreter()
    : form_(std::make_unique<Form1>(
          [this](const QString& text, const QString& title, MessageIcon icon) {
              messages_.push_back({text, title, icon});
          })) {
    controls_ = std::make_unique<WindowControls>(*form_);

    // Connected after the window's own handlers, so each runs after them.
    for (std::size_t i = 0; i < controls_->text.size(); ++i)
        QObject::connect(controls_->text[i], &QLineEdit::textChanged, form_.get(),
                         [this, i](const QString& text) { text_changes_[i].push_back(text); });
    QObject::connect(controls_->combo[0], &QComboBox::activated, form_.get(), [this] {
        ++combo_clicks_;
        const QString name = controls_->combo[0]->currentText();
        const QString names[] = {"Revi", "MK3", "MK8", "Тип 89"};
        for (int i = 0; i < 4; ++i)
            if (name == names[i])
                model_.shown_picture = i;
    });
    QObject::connect(controls_->combo[1], &QComboBox::activated, form_.get(), [this] {
        ++combo_clicks_;
        model_.combo2_at_last_click = controls_->combo[1]->currentText();
    });
    QObject::connect(controls_->check[1], &QCheckBox::clicked, form_.get(),
                     [this] { model_.combo2_at_last_click = controls_->combo[1]->currentText(); });
}

ActionInterpreter::~ActionInterpreter() = default;

bool ActionInterpreter::run(std::span<const unsigned char> bytes, std::size_t max_actions) {
    failure_.clear();
    if (const std::string problem = check_form(*form_, *controls_, model_); !problem.empty()) {
        fail("before any action: " + problem);
        return false;
    }
    ActionDecoder decoder(bytes);
    for (std::size_t done = 0; done < max_actions && !decoder.at_end(); ++done) {
        const UserAction action = decoder.next();
        consumed_ = decoder.consumed();
        const std::size_t messages_before = messages_.size();
        const int redraws_before = form_->redraw_count();
        generation_before_ = form_->drawing().generation();
        for (auto& changes : text_changes_)
            changes.clear();
        combo_clicks_ = 0;
        skipped_ = false;
        for (std::size_t i = 0; i < bars_before_.size(); ++i)
            bars_before_[i] = controls_->bar[i]->value();

        std::string detail;
        perform(action, detail);
        log_.push_back(describe(action) + detail);
        stats_.redraws += static_cast<std::size_t>(form_->redraw_count() - redraws_before);
        if (skipped_)
            ++stats_.skipped;
        else
            ++stats_.performed[static_cast<std::size_t>(action.kind)];

        if (const std::string problem = check(action, messages_before, redraws_before);
            !problem.empty()) {
            fail(problem);
            return false;
        }
    }
    return true;
}

void ActionInterpreter::type_key(QWidget* target, const KeyStroke& key) {
    const auto modifiers = Qt::KeyboardModifiers(key.modifiers);
    QKeyEvent press(QEvent::KeyPress, key.code, modifiers, key.text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key.code, modifiers, key.text);
    QCoreApplication::sendEvent(target, &release);
}

void ActionInterpreter::paste_into(QLineEdit* edit, const UserAction& a) {
    QApplication::clipboard()->setText(a.text);
    const int length = static_cast<int>(edit->text().size());
    const int position = a.position % (length + 1);
    switch (a.paste) {
    case UserAction::PasteMode::OverAll:
        edit->selectAll();
        break;
    case UserAction::PasteMode::AtCursor:
        edit->setCursorPosition(position);
        break;
    case UserAction::PasteMode::OverSelection:
        edit->setSelection(position, std::min(a.selection, length - position));
        break;
    }
    edit->paste();
}

void ActionInterpreter::perform(const UserAction& a, std::string& detail) {
    switch (a.kind) {
    case Kind::TypeKey:
    case Kind::Paste: {
        QLineEdit* edit = controls_->text[a.control];
        if (!edit->isEnabled()) {
            skipped_ = true;
            detail = " (disabled: skipped)";
            return;
        }
        const QString before = edit->text();
        if (a.kind == Kind::Paste) {
            paste_into(edit, a);
        } else {
            const int length = static_cast<int>(before.size());
            const int position = a.position % (length + 1);
            edit->setCursorPosition(position);
            if (a.selection > 0 && position < length)
                edit->setSelection(position, std::min(a.selection, length - position));
            type_key(edit, text_box_key(a.key));
        }
        detail = " on " + quoted(before) + " -> " + quoted(edit->text());
        return;
    }
    case Kind::ComboKey:
    case Kind::ComboPaste:
    case Kind::Pick: {
        QComboBox* combo = controls_->combo[a.control];
        if (!combo->isEnabled()) {
            skipped_ = true;
            detail = " (disabled: skipped)";
            return;
        }
        const QString before = combo->currentText();
        if (a.kind == Kind::Pick) {
            // As a click on an entry of the open list does.
            const int index = wrapped(a.value, combo->count());
            combo->setCurrentIndex(index);
            emit combo->activated(index);
        } else if (a.kind == Kind::ComboPaste) {
            QApplication::clipboard()->setText(a.text);
            combo->lineEdit()->selectAll();
            combo->lineEdit()->paste();
        } else {
            QLineEdit* edit = combo->lineEdit();
            edit->setCursorPosition(a.position % (static_cast<int>(edit->text().size()) + 1));
            type_key(edit, combo_key(a.key));
        }
        detail = " on " + quoted(before) + " -> " + quoted(combo->currentText());
        return;
    }
    case Kind::Scroll:
        scroll(a, detail);
        return;
    case Kind::Tick: {
        QCheckBox* box = controls_->check[a.control];
        QTest::mouseClick(box, Qt::LeftButton);
        detail = box->isChecked() ? " -> ticked" : " -> clear";
        return;
    }
    case Kind::Press:
        press(a);
        return;
    }
}

void ActionInterpreter::scroll(const UserAction& a, std::string& detail) {
    QScrollBar* bar = controls_->bar[a.control];
    const int before = bar->value();
    scale_before_ = controls_->bar[3]->value();
    switch (a.move) {
    case Move::Raise:
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Move::Lower:
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Move::PageRaise:
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case Move::PageLower:
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case Move::ToLowest:
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case Move::ToHighest:
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    case Move::Drag: {
        // The thumb is dragged and let go; the value changes on release. The
        // vertical bars count down from their top, as the kept inputs expect.
        const int offset = a.value % (bar->maximum() - bar->minimum() + 1);
        const bool from_top = a.control < 3;
        bar->setSliderDown(true);
        bar->setSliderPosition(from_top ? bar->maximum() - offset : bar->minimum() + offset);
        bar->setSliderDown(false);
        break;
    }
    }
    detail = " " + std::to_string(before) + " -> " + std::to_string(bar->value());
}

void ActionInterpreter::press(const UserAction& a) {
    auto* button = form_->findChild<QPushButton*>(QString::fromLatin1(a.button));
    if (!button)
        qFatal("the window has no button %s", a.button);
    const QString name = button->objectName();
    if (name == "Command4") {
        const CurrentDirectory in(save_directory_.path());
        QTest::mouseClick(button, Qt::LeftButton);
        ++stats_.saves;
        return;
    }
    QTest::mouseClick(button, Qt::LeftButton);
    if (name == "Command5")
        model_.center_y += 10;
    else if (name == "Command8")
        model_.center_y -= 10;
    else if (name == "Command7")
        model_.center_x += 10;
    else if (name == "Command6")
        model_.center_x -= 10;
    else if (name == "Command9") {
        model_.center_x = recentre_x;
        model_.center_y = recentre_y;
    }
}

std::string ActionInterpreter::check(const UserAction& a, std::size_t messages_before,
                                     int redraws_before) {
    // Every call of the picture now shown; a redraw clears what came before.
    const bool drawn = form_->drawing().generation() != generation_before_;
    if (drawn)
        form_->drawing().replay(surface_);
    if (!surface_.fault().empty())
        return "a drawing call: " + surface_.fault();
    if (const std::string problem = check_form(*form_, *controls_, model_); !problem.empty())
        return problem;
    if (const std::string problem = check_messages(a, messages_before); !problem.empty())
        return problem;
    if (const std::string problem = check_redraws(a, redraws_before); !problem.empty())
        return problem;
    if (a.kind == Kind::Press && std::string_view(a.button) == "Command4")
        if (const std::string problem = check_save(); !problem.empty())
            return problem;
    if (QApplication::activeModalWidget())
        return "a modal dialog is open";
    // The picture changes with a redraw or the band drawn over it, and only then.
    const bool band_drawn_over =
        a.kind == Kind::Tick && !skipped_ && a.control == 0 && controls_->check[0]->isChecked();
    if (drawn != (form_->redraw_count() != redraws_before || band_drawn_over))
        return drawn ? "the picture changed without a redraw"
                     : "a redraw left the picture as it was";
    return {};
}

std::string ActionInterpreter::check_messages(const UserAction& a, std::size_t messages_before) {
    std::vector<ShownMessage> input_errors;
    std::vector<ShownMessage> others;
    for (std::size_t i = messages_before; i < messages_.size(); ++i)
        (messages_[i].title == input_error_title ? input_errors : others).push_back(messages_[i]);

    const bool about = a.kind == Kind::Press && std::string_view(a.button) == "Command3";
    if (about) {
        if (others.size() != 1 || others[0].title != QStringLiteral("О программе") ||
            others[0].icon != MessageIcon::Information)
            return "the About box did not show once";
    } else if (!others.empty()) {
        return "an unexpected message: " + others[0].title.toStdString() + ": " +
               others[0].text.toStdString();
    }

    const int box = skipped_ ? -1 : edited_box(a);
    if (box < 0 || text_changes_[box].empty()) {
        if (!input_errors.empty())
            return "a message for no edited value: " + input_errors[0].text.toStdString();
        return {};
    }
    // The change the user made: an edit is signalled once the window has
    // answered it, after the texts it puts back; a scroll bar's value is
    // written into the box first, and the window's answers after it.
    const QString& edited =
        a.kind == Kind::Scroll ? text_changes_[box].front() : text_changes_[box].back();
    const double number = read_number(edited.toStdString());
    const std::string name = "Text" + std::to_string(box + 1);
    // An accepted value moves its scroll bar to the nearest integer, which the
    // bar writes back into the box, where it is tested again: 99.4 passes as a
    // height, but 99 does not.
    bool rejected_on_return = false;
    if (box < 3 && accepts(box, number)) {
        const QScrollBar* bar = controls_->bar[box];
        const int returned = std::clamp(scroll_integer(number), bar->minimum(), bar->maximum());
        rejected_on_return = returned != bars_before_[box] && !accepts(box, returned);
    }
    if (accepts(box, number) && !rejected_on_return) {
        ++stats_.accepted_edits;
        if (!input_errors.empty())
            return name + " showed " + input_errors[0].text.toStdString() + " for " +
                   quoted(edited) + ", which reads as an accepted " + std::to_string(number);
        return {};
    }
    ++stats_.rejected_edits;
    if (input_errors.size() != 1)
        return name + " showed " + std::to_string(input_errors.size()) +
               " messages for the rejected " + quoted(edited);
    if (input_errors[0].text != range_message(box) || input_errors[0].icon != MessageIcon::Error)
        return name + " showed the wrong message " + input_errors[0].text.toStdString();
    if (controls_->text[box]->text() != put_back_text(box))
        return name + " holds " + quoted(controls_->text[box]->text()) +
               " after its message, not " + put_back_text(box).toStdString();
    return {};
}

std::string ActionInterpreter::check_redraws(const UserAction& a, int redraws_before) const {
    const int redraws = form_->redraw_count() - redraws_before;
    int expected = -1; // -1: any number
    if (skipped_) {
        expected = 0;
    } else {
        switch (a.kind) {
        case Kind::Tick:
            // Ticking the band draws it over the picture; every other click redraws.
            expected = a.control == 0 && controls_->check[0]->isChecked() ? 0 : 1;
            break;
        case Kind::Pick:
        case Kind::ComboKey:
        case Kind::ComboPaste:
            // Typing into a list raises nothing; each Click redraws once.
            expected = combo_clicks_;
            break;
        case Kind::Press: {
            const std::string_view name(a.button);
            expected = name == "Command3" || name == "Command4" ? 0 : 1;
            break;
        }
        case Kind::Scroll:
            if (a.control == 3)
                expected = controls_->bar[3]->value() != scale_before_ ? 1 : 0;
            break;
        default:
            break;
        }
    }
    if (a.kind == Kind::Pick && !skipped_ && combo_clicks_ != 1)
        return "picking an entry raised " + std::to_string(combo_clicks_) + " Clicks";
    if (expected >= 0 && redraws != expected)
        return std::to_string(redraws) + " redraws where " + std::to_string(expected) + " were due";
    return {};
}

std::string ActionInterpreter::check_save() const {
    const QDir dir(save_directory_.path());
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    if (files != QStringList{QStringLiteral("Bomb_sight.bmp")})
        return "after saving the directory holds " + files.join(", ").toStdString();
    QImageReader reader(dir.filePath(QStringLiteral("Bomb_sight.bmp")));
    if (reader.format() != "bmp" || reader.size() != form_->picture().size())
        return "the saved file is not a bitmap of the picture's size";
    return {};
}

void ActionInterpreter::fail(const std::string& what) {
    std::string report = log_.empty() ? what
                                      : "after action " + std::to_string(log_.size()) + " (" +
                                            log_.back() + "): " + what;
    const WindowControls& c = *controls_;
    report += "\nstate:";
    for (std::size_t i = 0; i < c.text.size(); ++i)
        report += " Text" + std::to_string(i + 1) + "=" + quoted(c.text[i]->text());
    for (const QScrollBar* bar : c.bar)
        report += " " + bar->objectName().toStdString() + "=" + std::to_string(bar->value());
    report += " Check1=" + std::to_string(c.check[0]->isChecked()) +
              " Check2=" + std::to_string(c.check[1]->isChecked()) +
              " Combo1=" + quoted(c.combo[0]->currentText()) +
              " Combo2=" + quoted(c.combo[1]->currentText());
    constexpr std::size_t listed = 300;
    report += "\nactions so far (" + std::to_string(log_.size()) + "):";
    const std::size_t first = log_.size() > listed ? log_.size() - listed : 0;
    if (first > 0)
        report += "\n  ... " + std::to_string(first) + " earlier actions";
    for (std::size_t i = first; i < log_.size(); ++i)
        report += "\n  " + std::to_string(i + 1) + ". " + log_[i];
    failure_ = report;
}

} // namespace stelovir::testing
