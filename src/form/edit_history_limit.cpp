#include "form/edit_history_limit.h"

#include <QLineEdit>

#include <algorithm>

namespace stelovir {

namespace {

// The characters the texts differ in, between a common start and a common end.
qsizetype changed_characters(const QString& before, const QString& after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype start = 0;
    while (start < shorter && before[start] == after[start])
        ++start;
    qsizetype end = 0;
    while (end < shorter - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    return (before.size() - start - end) + (after.size() - start - end);
}

// What one edit adds to the history: a character for each it removed and for
// each it inserted. A selection replaced is held whole, however much of it
// the new text repeats.
qsizetype history_growth(const QString& before, const QString& after, qsizetype replaced) {
    const qsizetype inserted = after.size() - (before.size() - replaced);
    return std::max(replaced + std::max<qsizetype>(inserted, 0), changed_characters(before, after));
}

} // namespace

EditHistoryLimit::EditHistoryLimit(QLineEdit& edit)
    : QObject(&edit)
    , edit_(edit)
    , last_(edit.text()) {
    connect(&edit, &QLineEdit::textEdited, this, &EditHistoryLimit::edited);
    connect(&edit, &QLineEdit::selectionChanged, this, &EditHistoryLimit::selection_changed);
}

void EditHistoryLimit::edited(const QString& text) {
    // A text set in answer to the edit (a rejected value put back) has
    // already emptied the history.
    if (!edit_.isUndoAvailable())
        held_ = 0;
    held_ += history_growth(last_, text, selected_);
    last_ = edit_.text();
    // The selection this edit replaced is in the count: its going, signalled
    // next, adds nothing.
    selected_ = 0;
    keep_within_bound();
}

// A selection replaced by the very text it held changes no text, and the
// history still holds both: counted when the selection goes. A selection
// merely left counts too, which only forgets the history a little sooner.
void EditHistoryLimit::selection_changed() {
    if (edit_.hasSelectedText()) {
        selected_ = edit_.selectedText().size();
        return;
    }
    if (edit_.text() == last_)
        held_ += 2 * selected_;
    selected_ = 0;
    last_ = edit_.text();
    keep_within_bound();
}

void EditHistoryLimit::keep_within_bound() {
    if (held_ <= bound)
        return;
    held_ = 0;
    const int cursor = edit_.cursorPosition();
    const int start = edit_.selectionStart();
    const int length = static_cast<int>(edit_.selectedText().size());
    edit_.setText(last_); // the same text: nothing changes, the history empties
    if (length > 0 && cursor == start)
        edit_.setSelection(start + length, -length);
    else if (length > 0)
        edit_.setSelection(start, length);
    else
        edit_.setCursorPosition(cursor);
    held_ = 0;
}

} // namespace stelovir
