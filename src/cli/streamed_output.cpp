#include "cli/streamed_output.h"

#include "cli/console.h"

namespace stelovir {

namespace {

constexpr std::size_t chunk_bytes = 64 * 1024;

OutputStream stream_for(const Invocation& invocation) {
    if (const GivenOption* output = invocation.find("output"))
        return OutputStream::to_path(output->value);
    return OutputStream::to_standard_output();
}

} // namespace

StreamedOutput::StreamedOutput(const Invocation& invocation)
    : stream_(stream_for(invocation)) {
    buffer_.reserve(chunk_bytes + 4096);
}

void StreamedOutput::flush_if_full() {
    if (buffer_.size() >= chunk_bytes)
        write_buffer();
}

void StreamedOutput::flush() {
    write_buffer();
    stream_.flush();
}

void StreamedOutput::write_buffer() {
    stream_.write(QByteArrayView(buffer_.data(), static_cast<qsizetype>(buffer_.size())));
    stream_.flush();
    buffer_.clear();
}

int StreamedOutput::finish() {
    write_buffer();
    if (const QString failure = stream_.commit(); !failure.isEmpty()) {
        print_message(failure);
        return exit_not_written;
    }
    return exit_done;
}

} // namespace stelovir
