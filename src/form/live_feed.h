#pragma once

#include "live/source.h"

#include <QObject>
#include <QTimer>

#include <deque>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace stelovir {

// A source of live values as the window takes it: woken by the source's
// descriptor, it hands on only the newest sample of each wake-up, so that a
// fast feed builds no backlog. A CSV source is replayed at the pace of its
// time column: each line is handed on when its time has come, counted from
// the first line (a line late on the clock goes at once, a time going back
// starts the count again), and of the lines due together only the last.
class LiveFeed final : public QObject {
    Q_OBJECT
public:
    LiveFeed(std::unique_ptr<live::Source> source, QObject* parent);
    ~LiveFeed() override;

    const live::Source& source() const { return *source_; }
    // Samples per second over the last second, and the time since the newest
    // was handed on (for a CSV replay, counted as it is handed on); no age
    // before the first.
    double rate_hz(live::Clock::time_point now) const;
    std::optional<live::Clock::duration> age(live::Clock::time_point now) const;

signals:
    void sampled(const stelovir::live::LiveSample& sample);
    // A line of a CSV source that could not be read.
    void line_rejected(const stelovir::live::LineRejection& rejection);
    // The source has come to its end and its last sample has been handed on.
    void finished();

private:
    void read_ready();
    void hand_on_due();
    void hand_on(const live::LiveSample& sample, live::Clock::time_point now);

    std::unique_ptr<live::Source> source_;
    QSocketNotifier* notifier_;
    // A CSV replay: the lines read and not yet due, and the pace.
    bool paced_ = false;
    std::deque<live::LiveSample> waiting_;
    QTimer due_;
    struct PaceOrigin {
        double time_s;
        live::Clock::time_point at;
    };
    std::optional<PaceOrigin> origin_;
    std::optional<double> last_time_s_;
    bool finished_ = false;
    std::deque<live::Clock::time_point> handed_on_; // the last second's, for a replay's rate
};

} // namespace stelovir
