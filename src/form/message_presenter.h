#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace stelovir {

enum class MessageIcon { Error, Information };

// Shows a message to the user and returns when it is closed. The window uses
// a modal message box; tests record the messages instead.
using MessagePresenter =
    std::function<void(const QString& text, const QString& title, MessageIcon icon)>;

// A presenter that shows a modal message box with an OK button over parent.
MessagePresenter modal_message_box(QWidget* parent);

} // namespace stelovir
