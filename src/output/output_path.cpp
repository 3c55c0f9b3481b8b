#include "output/output_path.h"

#include <charconv>
#include <climits>
#include <unistd.h>
#include <vector>

namespace stelovir {

std::string folder_of(std::string_view path) {
    std::size_t end = path.size();
    while (end > 1 && path[end - 1] == '/')
        --end;
    const std::size_t slash = path.substr(0, end).rfind('/');
    if (slash == std::string_view::npos)
        return ".";
    std::size_t folder_end = slash;
    while (folder_end > 0 && path[folder_end - 1] == '/')
        --folder_end;
    return folder_end == 0 ? std::string("/") : std::string(path.substr(0, folder_end));
}

std::optional<int> descriptor_named(std::string_view path) {
    if (path == "/dev/stdout")
        return 1;
    if (path == "/dev/stderr")
        return 2;
    for (const std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
        if (!path.starts_with(folder))
            continue;
        const std::string_view number = path.substr(folder.size());
        int fd = -1;
        const auto [end, error] = std::from_chars(number.begin(), number.end(), fd);
        if (error == std::errc() && end == number.end() && !number.empty() && fd >= 0)
            return fd;
    }
    return std::nullopt;
}

namespace {

// The length of the valid UTF-8 sequence at the start of bytes, else 0.
std::size_t utf8_sequence(std::string_view bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return overlong || surrogate || code > 0x10FFFF ? 0 : length;
}

// Absolute where the working folder has a name (a removed one has none),
// else as given, each cleaned.
std::string absolute_clean(std::string_view path) {
    std::string whole;
    bool relative = false;
    if (!path.starts_with('/')) {
        std::vector<char> here(PATH_MAX);
        if (::getcwd(here.data(), here.size()) != nullptr)
            whole = here.data();
        else
            relative = true;
    }
    whole += '/';
    whole += path;
    std::vector<std::string_view> steps;
    const std::string_view all(whole);
    for (std::size_t start = 0; start < all.size();) {
        std::size_t end = all.find('/', start);
        if (end == std::string_view::npos)
            end = all.size();
        const std::string_view step = all.substr(start, end - start);
        if (step == "..") {
            if (!steps.empty())
                steps.pop_back();
        } else if (!step.empty() && step != ".") {
            steps.push_back(step);
        }
        start = end + 1;
    }
    std::string cleaned;
    for (const std::string_view step : steps) {
        if (!relative || !cleaned.empty())
            cleaned += '/';
        cleaned += step;
    }
    return cleaned.empty() ? std::string(relative ? "." : "/") : cleaned;
}

} // namespace

QString shown_bytes(std::string_view bytes) {
    QString shown;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = utf8_sequence(bytes.substr(i));
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            shown += QStringLiteral("\\x%1")
                         .arg(byte, 2, 16, QLatin1Char('0'))
                         .toUpper()
                         .replace(QLatin1String("\\X"), QLatin1String("\\x"));
            ++i;
            continue;
        }
        shown += QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(length));
        i += length;
    }
    return shown;
}

QString shown_path(std::string_view path) {
    return shown_bytes(absolute_clean(path));
}

} // namespace stelovir
