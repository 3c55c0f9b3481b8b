#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace stelovir {

// Runs `work` once `window` has painted for the first time, after that paint
// has gone to the screen: for what the first picture of the window does not
// need. Owned by the window.
class AfterFirstPaint final : public QObject {
    Q_OBJECT
public:
    AfterFirstPaint(QWidget& window, std::function<void()> work);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> work_;
};

} // namespace stelovir
