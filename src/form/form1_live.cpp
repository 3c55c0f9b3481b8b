// Live mode: a source of live values fills the three main boxes through the
// form, many times a second. The window waits on the source's descriptor,
// takes the newest sample of each wake-up, and marks the picture whenever it
// is not live: no data for half a second, a source not yet checked, values
// out of the boxes' ranges. Escape or the indicator's button ends it.
#include "form/bomb_sight_view.h"
#include "form/form1.h"
#include "form/input_scroll_bar.h"
#include "form/live_feed.h"
#include "form/live_indicator.h"
#include "language/interface_texts.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace stelovir {

namespace {

constexpr int silence_ms = 500;
constexpr int refresh_ms = 250;

} // namespace

void Form1::create_live_controls() {
    live_indicator_ = new LiveIndicator(bomb_sight);
    live_indicator_->hide();
    connect(live_indicator_->end_button(), &QPushButton::clicked, this, &Form1::end_live);
    end_live_key_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    end_live_key_->setEnabled(false);
    connect(end_live_key_, &QShortcut::activated, this, &Form1::end_live);
    live_refresh_ = new QTimer(this);
    live_refresh_->setInterval(refresh_ms);
    connect(live_refresh_, &QTimer::timeout, this, &Form1::refresh_live);
    live_silence_ = new QTimer(this);
    live_silence_->setSingleShot(true);
    // A coarse timer may fire up to 5 % early: the picture would be marked
    // stale while the indicator tells an age under half a second.
    live_silence_->setTimerType(Qt::PreciseTimer);
    live_silence_->setInterval(silence_ms);
    connect(live_silence_, &QTimer::timeout, this, [this] {
        live_silent_ = true;
        refresh_live();
    });
}

void Form1::go_live(std::unique_ptr<live::Source> source) {
    if (live_feed_ != nullptr) {
        live_feed_->disconnect(this);
        live_feed_->deleteLater();
    }
    live_feed_ = new LiveFeed(std::move(source), this);
    connect(live_feed_, &LiveFeed::sampled, this, &Form1::take_live_sample);
    connect(live_feed_, &LiveFeed::line_rejected, this, &Form1::live_line_rejected);
    connect(live_feed_, &LiveFeed::finished, this, &Form1::end_live);
    live_silent_ = true;
    live_sample_state_ = live::SampleState::ready;
    live_silence_->stop();
    forward(LiveBegun{});
    refresh_live();
}

const live::Source* Form1::live_source() const {
    return live_feed_ != nullptr ? &live_feed_->source() : nullptr;
}

// The feed is closed at once; the object goes once the signal that may have
// brought us here has returned.
void Form1::end_live() {
    if (live_feed_ == nullptr)
        return;
    live_feed_->disconnect(this);
    live_feed_->deleteLater();
    live_feed_ = nullptr;
    live_silence_->stop();
    live_refresh_->stop();
    forward(LiveEnded{});
}

void Form1::take_live_sample(const live::LiveSample& sample) {
    const FeedState before = feed_state();
    live_silent_ = false;
    live_sample_state_ = sample.flight.state;
    live_silence_->start();
    if (sample.flight.state == live::SampleState::ready ||
        sample.flight.state == live::SampleState::paused) {
        const live::FlightValues& v = sample.flight.values;
        forward(
            LiveValues{.height_m = v.height_m, .angle_deg = v.angle_deg, .speed_kmh = v.speed_kmh});
    }
    if (feed_state() != before)
        refresh_live();
}

FeedState Form1::feed_state() const {
    if (live_silent_)
        return FeedState::silent;
    switch (live_sample_state_) {
    case live::SampleState::checking:
        return FeedState::checking;
    case live::SampleState::paused:
        return FeedState::paused;
    case live::SampleState::ready:
        break;
    }
    return FeedState::live;
}

void Form1::refresh_live() {
    if (live_feed_ == nullptr)
        return;
    const live::Clock::time_point now = live::Clock::now();
    const FeedState state = feed_state();
    const std::optional<live::Clock::duration> age = live_feed_->age(now);
    const QString source = QString::fromStdString(live_feed_->source().name());
    live_indicator_->show_readout(
        {.state = state, .source = source, .rate_hz = live_feed_->rate_hz(now), .age = age});

    PictureMarks marks;
    if (state == FeedState::silent || state == FeedState::checking) {
        marks.wash = PictureMarks::Wash::not_live;
        marks.lines << LiveIndicator::state_word(state);
        if (state == FeedState::checking)
            marks.lines << tr("Скорость сверяется с положением");
        else if (age)
            marks.lines << tr("Последние данные %1 назад").arg(LiveIndicator::age_text(*age));
        else
            marks.lines << tr("Ожидание данных: %1").arg(source);
    }
    const LiveControls& live = form_.controls().live;
    for (std::size_t i = 0; i < main_box_count; ++i) {
        if (!live.out_of_range[i])
            continue;
        if (marks.wash == PictureMarks::Wash::none)
            marks.wash = PictureMarks::Wash::out_of_range;
        if (!marks.lines.contains(tr("ВНЕ ДИАПАЗОНА")))
            marks.lines << tr("ВНЕ ДИАПАЗОНА");
        const Box which = static_cast<Box>(i);
        // The value itself is in its box, which follows every sample.
        marks.lines << box(which)->accessibleName() << field_message(*number_field(which));
    }
    bomb_sight->set_marks(marks);
    describe_sight();
}

// While live the main boxes can be read and copied but not edited, and
// their bars take no input; the error boxes, the options, the scale, the
// pan and the save work as ever.
void Form1::show_step(const LiveShown& step) {
    for (InputScrollBar* bar : {VScroll1, VScroll2, VScroll3}) {
        if (step.live)
            bar->finish_press();
        bar->setEnabled(!step.live);
    }
    for (const Box which : {Box::Text1, Box::Text2, Box::Text3}) {
        box(which)->setReadOnly(step.live);
        mark_main_box(which);
    }
    live_indicator_->setVisible(step.live);
    end_live_key_->setEnabled(step.live);
    if (step.live) {
        live_refresh_->start();
    } else {
        bomb_sight->set_marks({});
        describe_sight();
    }
}

void Form1::show_step(const RangeShown& step) {
    mark_main_box(step.box);
    refresh_live();
}

// A box that shows a live value has the face colour of a box that cannot be
// edited; one out of range is red, and its tooltip tells the range.
void Form1::mark_main_box(Box which) {
    const LiveControls& live = form_.controls().live;
    QLineEdit* edit = box(which);
    QPalette marked = palette();
    if (live.on && live.out_of_range[index_of(which)]) {
        marked.setColor(QPalette::Text, QColor(200, 0, 0));
        marked.setColor(QPalette::Base, QColor(255, 228, 228));
        edit->setToolTip(field_message(*number_field(which)));
    } else {
        if (live.on)
            marked.setColor(QPalette::Base, marked.color(QPalette::Window));
        edit->setToolTip({});
    }
    edit->setPalette(marked);
    describe_main_box(which);
}

} // namespace stelovir
