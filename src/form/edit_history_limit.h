#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

namespace stelovir {

// Keeps a text box's undo history within a bound. The toolkit keeps every
// character typed, pasted or removed since the text was last set, without a
// limit: long use, or a few long pastes, and the history grows without end.
// Past the bound the history is forgotten, as when the box is given its own
// text again, keeping the text, the cursor and the selection; the edits made
// after that can be undone as before.
class EditHistoryLimit final : public QObject {
    Q_OBJECT
public:
    // Characters inserted and removed that the history may hold.
    static constexpr qsizetype bound = 1024;

    explicit EditHistoryLimit(QLineEdit& edit);

private:
    void edited(const QString& text);
    void selection_changed();
    void keep_within_bound();

    QLineEdit& edit_;
    QString last_;           // the text as the last edit left it
    qsizetype selected_ = 0; // the length of the selection while there is one
    qsizetype held_ = 0;     // at most what the history holds
};

} // namespace stelovir
