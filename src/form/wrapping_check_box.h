#pragma once

#include <QCheckBox>

class QLabel;

namespace stelovir {

// A check box whose caption wraps onto further lines when it is wider than
// the box. The whole box, caption included, toggles the tick.
class WrappingCheckBox final : public QCheckBox {
    Q_OBJECT
public:
    WrappingCheckBox(const QString& caption, QWidget* parent);

    QString caption() const;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* caption_;
};

} // namespace stelovir
