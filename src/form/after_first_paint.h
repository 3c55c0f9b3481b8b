#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace stelovir {

// Runs `work` once `window` has painted for the first time, after that paint
// has gone to the screen: for what the first picture of the window does not
// need. A window that does not paint soon (shown minimised, say) gets the
// work done anyway, half a second on. Owned by the window.
class AfterFirstPaint final : public QObject {
    Q_OBJECT
public:
    AfterFirstPaint(QWidget& window, std::function<void()> work);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void run();

    QWidget& window_;
    std::function<void()> work_;
};

} // namespace stelovir
