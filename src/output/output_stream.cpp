#include "output/output_stream.h"

#include "output/file_writing.h"

#include <cstdio>
#include <optional>

namespace stelovir {

// Collects the bytes and hands them to the whole-file writer at the end.
struct OutputStream::State {
    std::optional<std::string> path;
    QByteArray bytes;
};

OutputStream::OutputStream(std::unique_ptr<State> state)
    : state_(std::move(state)) {}
OutputStream::OutputStream(OutputStream&&) noexcept = default;
OutputStream& OutputStream::operator=(OutputStream&&) noexcept = default;
OutputStream::~OutputStream() = default;

OutputStream OutputStream::to_standard_output() {
    return OutputStream(std::make_unique<State>());
}

OutputStream OutputStream::to_path(std::string path) {
    auto state = std::make_unique<State>();
    state->path = std::move(path);
    return OutputStream(std::move(state));
}

void OutputStream::write(QByteArrayView bytes) {
    state_->bytes.append(bytes);
}

bool OutputStream::failed() const {
    return false;
}

QString OutputStream::commit() {
    if (state_->path)
        return write_file(state_->bytes, QString::fromStdString(*state_->path));
    const auto size = static_cast<std::size_t>(state_->bytes.size());
    if (std::fwrite(state_->bytes.constData(), 1, size, stdout) != size || std::fflush(stdout) != 0)
        return QStringLiteral("stdout");
    return {};
}

} // namespace stelovir
