#pragma once

#include "live/source.h"

#include <QFrame>

#include <optional>

class QLabel;
class QPushButton;

namespace stelovir {

// Where a live feed stands, as the window shows it.
enum class FeedState {
    live,     // values come and are drawn
    checking, // the source's velocity is being checked against its positions
    paused,   // the simulator says it is paused
    silent,   // nothing for half a second, or nothing yet
};

// What the indicator tells of a feed.
struct FeedReadout {
    FeedState state = FeedState::silent;
    QString source;
    double rate_hz = 0;
    std::optional<live::Clock::duration> age; // none before the first sample
};

// The live indicator over the sight picture, a control above it and so not
// part of the picture saved: the feed's state, its source, its rate and the
// age of its newest sample, and the button that ends live mode.
class LiveIndicator final : public QFrame {
    Q_OBJECT
public:
    explicit LiveIndicator(QWidget* parent);

    void show_readout(const FeedReadout& readout);
    QPushButton* end_button() const { return end_; }

    // The state's word as the indicator shows it: "НЕТ ДАННЫХ".
    static QString state_word(FeedState state);
    // An age as the indicator writes it: "12 мс", "1,3 с".
    static QString age_text(live::Clock::duration age);

private:
    QLabel* state_;
    QLabel* source_;
    QLabel* numbers_;
    QPushButton* end_;
};

} // namespace stelovir
