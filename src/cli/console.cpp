#include "cli/console.h"

#include "cli/cli_texts.h"
#include "output/output_path.h"

#include <cstdio>

namespace stelovir {

void print_message(const QString& message) {
    const QByteArray text = QStringLiteral("stelovir: %1\n").arg(message).toUtf8();
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
}

OutputStream open_output(const std::optional<std::string>& path) {
    // Anything printed through the C library goes out before the stream's
    // own writes.
    std::fflush(stdout);
    return path ? OutputStream::to_path(*path) : OutputStream::to_standard_output();
}

int finish_output(OutputStream& stream, const std::optional<std::string>& path) {
    const QString failure = stream.commit();
    if (failure.isEmpty())
        return exit_done;
    if (path && *path != "-")
        print_message(cli_text::write_failed(shown_bytes(*path), failure));
    else
        print_message(failure);
    return exit_not_written;
}

int write_output(const QByteArray& bytes, const std::optional<std::string>& path) {
    OutputStream stream = open_output(path);
    stream.write(bytes);
    return finish_output(stream, path);
}

} // namespace stelovir
