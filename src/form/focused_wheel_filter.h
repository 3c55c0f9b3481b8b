#pragma once

#include <QObject>

namespace stelovir {

// Lets the wheel change a control only while the control has the keyboard
// focus. Over an unfocused one the wheel goes on to the controls behind, as
// it would over a label, so turning it over the window changes nothing by
// accident.
class FocusedWheelFilter final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace stelovir
