#include "cli/live_command.h"

#include "cli/console.h"
#include "cli/live_lines.h"
#include "cli/live_texts.h"
#include "cli/number_format.h"
#include "cli/output_format.h"
#include "cli/streamed_output.h"
#include "cli/units.h"
#include "cli/value_quote.h"
#include "live/source_name.h"

#include <QCoreApplication>

#include <poll.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <csignal>
#include <memory>

namespace stelovir {

namespace {

using live::CsvColumn;

// A CSV field read as the command line reads a value: a length or a speed
// may carry a unit of its kind (read_written_number), the number is read in
// the plain way and turned into metres or km/h exactly. A unit of another
// kind, or letters that are no unit, make the field unreadable.
std::optional<double> field_value(std::string_view text, CsvColumn column) {
    const Quantity quantity = column == CsvColumn::height  ? Quantity::length
                              : column == CsvColumn::speed ? Quantity::speed
                                                           : Quantity::plain;
    const std::variant<WrittenNumber, QString> read = read_written_number(text, quantity);
    const WrittenNumber* written = std::get_if<WrittenNumber>(&read);
    if (written == nullptr)
        return std::nullopt;
    if (const UnitNumber* with_unit = std::get_if<UnitNumber>(written))
        return in_box_unit(*with_unit).value();
    return plain_number(std::get<std::string>(*written));
}

// The signals that end the command, read from a descriptor beside the
// source's instead of interrupting it; restored at the end.
class StopSignals {
public:
    StopSignals() {
        sigemptyset(&stopping_);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            sigaddset(&stopping_, signal);
        sigprocmask(SIG_BLOCK, &stopping_, &before_);
        descriptor_ = signalfd(-1, &stopping_, SFD_CLOEXEC);
    }
    ~StopSignals() {
        if (descriptor_ >= 0)
            close(descriptor_);
        sigprocmask(SIG_SETMASK, &before_, nullptr);
    }
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    int descriptor() const { return descriptor_; }

    // Takes the signal that came, so that it does not end the program once
    // the mask is restored.
    void take() const {
        signalfd_siginfo signal{};
        [[maybe_unused]] const ssize_t got = read(descriptor_, &signal, sizeof signal);
    }

private:
    sigset_t stopping_{};
    sigset_t before_{};
    int descriptor_ = -1;
};

// Tells on standard error what changes: contradictions that begin or end,
// the first packet dropped for each reason.
class Notices {
public:
    explicit Notices(QString source)
        : source_(std::move(source)) {}

    void sample(const live::LiveSample& sample) {
        const std::uint8_t now = sample.flight.contradictions;
        // A sample still checking says nothing of contradictions.
        if (sample.flight.state != live::SampleState::ready)
            return;
        for (std::uint8_t bit = 1; bit != 0 && bit <= live::path_angle_contradicts; bit <<= 1) {
            if ((now & bit) && !(told_ & bit))
                print_message(live_text::contradiction_began(source_, bit));
            else if (!(now & bit) && (told_ & bit))
                print_message(live_text::contradiction_ended(source_, bit));
        }
        told_ = now;
    }

    void counters(const live::Counters& c) {
        const std::array<std::pair<std::uint64_t, QString (*)()>, 5> kinds{{
            {c.wrong_size, live_text::why_wrong_size},
            {c.wrong_format, live_text::why_wrong_format},
            {c.bad_values, live_text::why_bad_values},
            {c.out_of_order, live_text::why_out_of_order},
            {c.other_sender, live_text::why_other_sender},
        }};
        for (std::size_t i = 0; i < kinds.size(); ++i)
            if (kinds[i].first > 0 && !(dropped_told_ & (1u << i))) {
                dropped_told_ |= 1u << i;
                print_message(live_text::first_dropped(source_, kinds[i].second()));
            }
    }

private:
    QString source_;
    std::uint8_t told_ = 0;
    unsigned dropped_told_ = 0;
};

} // namespace

std::variant<std::unique_ptr<live::Source>, int> open_live_source(const std::string& written) {
    const QString shown = stelovir::quoted(written);
    const std::variant<live::SourceName, live::SourceNameError> named =
        live::read_source_name(written);
    if (const live::SourceNameError* error = std::get_if<live::SourceNameError>(&named)) {
        print_message(live_text::source_name_error(shown, *error));
        return exit_usage;
    }
    std::variant<std::unique_ptr<live::Source>, live::OpenFailure> opened =
        live::open_source(std::get<live::SourceName>(named), written, field_value);
    if (const live::OpenFailure* failure = std::get_if<live::OpenFailure>(&opened)) {
        print_message(live_text::open_failure(shown, *failure));
        return exit_usage;
    }
    std::unique_ptr<live::Source> source =
        std::move(std::get<std::unique_ptr<live::Source>>(opened));
    if (const auto* packets = dynamic_cast<const live::PacketSource*>(source.get())) {
        const live::Endpoint at = packets->listening();
        const bool v6 = at.address.find(':') != std::string::npos;
        print_message(live_text::listening(
            shown, QString::fromStdString((v6 ? "[" + at.address + "]" : at.address) + ':' +
                                          std::to_string(at.port))));
    }
    return source;
}

int run_live(const Invocation& invocation) {
    const std::optional<OutputChoice> choice =
        take_output_choice(invocation, {OutputFormat::text, OutputFormat::json, OutputFormat::csv});
    if (!choice)
        return exit_usage;
    if (!invocation.source) {
        print_message(QCoreApplication::translate(
            "cli", "live: нужен источник, например flightgear:5500; список: stelovir live --help"));
        return exit_usage;
    }
    std::variant<std::unique_ptr<live::Source>, int> opened = open_live_source(*invocation.source);
    if (const int* status = std::get_if<int>(&opened))
        return *status;
    live::Source& source = *std::get<std::unique_ptr<live::Source>>(opened);
    const QString shown = stelovir::quoted(*invocation.source);

    const LiveLines lines(choice->format, choice->units);
    Notices notices(shown);
    StreamedOutput output(invocation);
    lines.begin(output.buffer());
    output.flush();
    const StopSignals stop;
    bool any_rejected = false;
    while (!source.ended() && !output.failed()) {
        std::array<pollfd, 2> waiting{{{.fd = source.descriptor(), .events = POLLIN, .revents = 0},
                                       {.fd = stop.descriptor(), .events = POLLIN, .revents = 0}}};
        if (::poll(waiting.data(), waiting.size(), -1) < 0 && errno != EINTR)
            break;
        if (waiting[1].revents != 0) {
            stop.take();
            break;
        }
        for (const live::Update& update : source.poll()) {
            if (const auto* sample = std::get_if<live::LiveSample>(&update)) {
                notices.sample(*sample);
                lines.sample(output.buffer(), *sample);
            } else {
                const auto& rejection = std::get<live::LineRejection>(update);
                any_rejected = true;
                lines.rejection(output.buffer(), rejection, live_text::line_rejected(rejection));
            }
        }
        notices.counters(source.counters());
        // Each update goes out as it is made: someone waits on it.
        output.flush();
    }
    const auto* csv = dynamic_cast<const live::CsvSource*>(&source);
    if (csv != nullptr && csv->read_error() != 0) {
        print_message(live_text::read_failed(shown, csv->read_error()));
        any_rejected = true;
    }
    print_message(live_text::summary(shown, source.counters(), csv != nullptr));
    const int finished = output.finish();
    return finished != exit_done ? finished : any_rejected ? exit_usage : exit_done;
}

} // namespace stelovir
