#include "form/live_feed.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cmath>

namespace stelovir {

namespace {

using live::Clock;

// Lines read ahead of their time, at most: a long file is read as it is
// replayed, not at once.
constexpr std::size_t most_waiting = 4096;
constexpr auto rate_span = std::chrono::seconds(1);
// The longest single wait for a line's time; a longer gap is waited in steps.
constexpr double longest_wait_ms = 60'000;

double seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

} // namespace

LiveFeed::LiveFeed(std::unique_ptr<live::Source> source, QObject* parent)
    : QObject(parent)
    , source_(std::move(source))
    , notifier_(new QSocketNotifier(source_->descriptor(), QSocketNotifier::Read, this)) {
    due_.setSingleShot(true);
    due_.setTimerType(Qt::PreciseTimer);
    connect(notifier_, &QSocketNotifier::activated, this, &LiveFeed::read_ready);
    connect(&due_, &QTimer::timeout, this, &LiveFeed::hand_on_due);
}

LiveFeed::~LiveFeed() = default;

double LiveFeed::rate_hz(Clock::time_point now) const {
    if (!paced_)
        return source_->rate_hz(now);
    return static_cast<double>(std::ranges::count_if(
        handed_on_, [now](Clock::time_point at) { return at > now - rate_span && at <= now; }));
}

std::optional<Clock::duration> LiveFeed::age(Clock::time_point now) const {
    if (!paced_)
        return source_->age(now);
    if (handed_on_.empty())
        return std::nullopt;
    return now - handed_on_.back();
}

// A packet source hands out its newest valid sample only; a line source
// every line, which waits for its time.
void LiveFeed::read_ready() {
    std::optional<live::LiveSample> newest;
    for (live::Update& update : source_->poll()) {
        if (auto* rejection = std::get_if<live::LineRejection>(&update)) {
            emit line_rejected(*rejection);
            continue;
        }
        auto& sample = std::get<live::LiveSample>(update);
        if (sample.line > 0) {
            paced_ = true;
            waiting_.push_back(std::move(sample));
        } else {
            newest = std::move(sample);
        }
    }
    if (newest)
        hand_on(*newest, Clock::now());
    hand_on_due();
}

void LiveFeed::hand_on_due() {
    const Clock::time_point now = Clock::now();
    std::optional<live::LiveSample> due;
    while (!waiting_.empty()) {
        const double time_s = waiting_.front().flight.time_s;
        if (!origin_ || !last_time_s_ || time_s < *last_time_s_)
            origin_ = PaceOrigin{.time_s = time_s, .at = now};
        const double wait_ms = 1000 * ((time_s - origin_->time_s) - seconds(now - origin_->at));
        if (wait_ms > 0) {
            due_.start(static_cast<int>(std::ceil(std::min(wait_ms, longest_wait_ms))));
            break;
        }
        last_time_s_ = time_s;
        due = std::move(waiting_.front());
        waiting_.pop_front();
    }
    if (due)
        hand_on(*due, now);
    // The source is read again once what was read ahead has been replayed;
    // one at its end has nothing more to tell.
    notifier_->setEnabled(!source_->ended() && waiting_.size() < most_waiting);
    if (source_->ended() && waiting_.empty() && !finished_) {
        finished_ = true;
        emit finished();
    }
}

void LiveFeed::hand_on(const live::LiveSample& sample, Clock::time_point now) {
    if (paced_) {
        handed_on_.push_back(now);
        while (handed_on_.front() <= now - rate_span)
            handed_on_.pop_front();
    }
    emit sampled(sample);
}

} // namespace stelovir
