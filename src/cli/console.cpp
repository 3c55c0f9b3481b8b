/*
 * Sends messages to standard error and results to a file or standard output. write_output() opens,
 * writes and finishes in one go; success is known only once finish_output() has committed the
 * stream.
 */
#include "cli/console.h"

#include "cli/cli_texts.h"
#include "output/output_path.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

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
    // An empty string means success; otherwise it is the reason to report.
    const QString failure = stream.commit();
    if (failure.isEmpty())
        return exit_done;
    // Without a file name there is nothing to add to the reason.
    if (path && *path != "-")
        print_message(cli_text::write_failed(shown_bytes(*path), failure));
    else
        print_message(failure);
    return exit_not_written;
}

// Gives the descriptor the output goes to, 1 for no path or "-", and nothing for an ordinary file.
std::optional<int> own_stream(const std::optional<std::string>& path) {
    if (!path || *path == "-")
        return 1;
    return descriptor_named(*path);
}

bool binary_output_allowed(const std::optional<std::string>& path, const QString& format,
                           const QString& example) {
    const std::optional<int> stream = own_stream(path);
    // Files and pipes pass; only a terminal is refused. write_output() does not ask this itself.
    if (!stream || ::isatty(*stream) == 0)
        return true;
    print_message(QCoreApplication::translate("cli", "%1 — двоичный формат, в терминал он не "
                                                     "выводится: перенаправьте вывод, например "
                                                     "«> %2», или укажите файл: -o %2")
                      .arg(format, example));
    return false;
}

int write_output(const QByteArray& bytes, const std::optional<std::string>& path) {
    OutputStream stream = open_output(path);
    stream.write(bytes);
    return finish_output(stream, path);
}

} // namespace stelovir
