#pragma once

#include <QCheckBox>

class QLabel;

namespace stelovir {

// A check box whose caption wraps onto further lines when it is wider than
// the box. The whole box, caption included, toggles the tick.
//
// A box laid over a frame's top border keeps its caption clear of it:
// keep_caption_below() names the first row of the box the caption may use,
// and the box grows downwards, never upwards, where the caption then needs
// more room than the box has.
class WrappingCheckBox final : public QCheckBox {
    Q_OBJECT
public:
    WrappingCheckBox(const QString& caption, QWidget* parent);

    QString caption() const;
    void keep_caption_below(int row);

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
    void resizeEvent(QResizeEvent* event) override;

private:
    void place_caption();

    QLabel* caption_;
    int first_row_ = 0;
};

} // namespace stelovir
