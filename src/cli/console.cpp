#include "cli/console.h"

#include "cli/cli_texts.h"
#include "output/file_writing.h"

#include <cstdio>

namespace stelovir {

void print_message(const QString& message) {
    const QByteArray text = QStringLiteral("stelovir: %1\n").arg(message).toUtf8();
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stderr);
}

int write_output(const QByteArray& bytes, const std::optional<std::string>& path) {
    if (!path) {
        const auto size = static_cast<std::size_t>(bytes.size());
        if (std::fwrite(bytes.constData(), 1, size, stdout) != size || std::fflush(stdout) != 0)
            return exit_not_written;
        return exit_done;
    }
    const QString name = QString::fromStdString(*path);
    if (const QString failure = write_file(bytes, name); !failure.isEmpty()) {
        print_message(cli_text::write_failed(name, failure));
        return exit_not_written;
    }
    return exit_done;
}

} // namespace stelovir
