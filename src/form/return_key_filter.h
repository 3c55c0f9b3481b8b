#pragma once

#include <QObject>

namespace stelovir {

// Swallows Return and Enter in a combo box's text part: typing there, Enter
// included, picks no entry. Only a pick from the list (mouse or arrow keys) does.
class ReturnKeyFilter final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace stelovir
