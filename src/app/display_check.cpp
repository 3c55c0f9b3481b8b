#include "app/display_check.h"

#include "cli/console.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QStringList>

#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace stelovir {

namespace {

// The folders the toolkit looks in for its platform plugins.
QStringList platform_folders() {
    QStringList folders;
    for (const QString& folder :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders << folder + QStringLiteral("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    if (const QString own = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty())
        folders << own;
    return folders;
}

bool plugin_installed(const QString& platform) {
    const QStringList files = platform == QLatin1String("wayland")
                                  ? QStringList{QStringLiteral("libqwayland-generic.so"),
                                                QStringLiteral("libqwayland-egl.so")}
                                  : QStringList{QStringLiteral("libq%1.so").arg(platform)};
    for (const QString& folder : platform_folders())
        for (const QString& file : files)
            if (QFile::exists(QDir(folder).filePath(file)))
                return true;
    return false;
}

// The platform the user chose and where: -platform on the command line,
// else QT_QPA_PLATFORM; empty when neither.
std::pair<QString, QString> chosen_platform(int argc, char* argv[]) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return {QString::fromLocal8Bit(argv[i + 1]), QString::fromLocal8Bit(argv[i])};
    return {qEnvironmentVariable("QT_QPA_PLATFORM"), QStringLiteral("QT_QPA_PLATFORM")};
}

// The plugin's name without its options ("xcb:foo=1" is xcb).
QString plugin_of(const QString& platform) {
    return platform.section(QLatin1Char(':'), 0, 0).trimmed();
}

QString text(const char* source) {
    return QCoreApplication::translate("app", source);
}

// The translation needs an application; the window's is not made yet.
DisplayCheck refuse(Language language, const std::function<QString()>& message) {
    int argc = 1;
    char name[] = "stelovir";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    if (language != Language::russian) {
        app = std::make_unique<QCoreApplication>(argc, argv);
        install_interface_language(*app, language);
    }
    print_message(message());
    return {exit_no_display, {}};
}

const char* const no_display =
    QT_TRANSLATE_NOOP("app", "Не найден графический дисплей: окну негде открыться.\n"
                             "Запустите окно на виртуальном экране: xvfb-run -a stelovir\n"
                             "или работайте из командной строки: stelovir --help");
const char* const no_plugin = QT_TRANSLATE_NOOP(
    "app", "Модуль Qt для экрана «%1» не установлен.\n"
           "Выберите другой (QT_QPA_PLATFORM=xcb или wayland) или установите его;\n"
           "без экрана работает командная строка: stelovir --help");
const char* const how_to_go_on =
    QT_TRANSLATE_NOOP("app", "Запустите окно на виртуальном экране: xvfb-run -a stelovir\n"
                             "или работайте из командной строки: stelovir --help");

enum class Server { x11, wayland };

// One line on what was found for a server that cannot be used.
QString problem_line(Server server, const DisplayFinding& finding) {
    if (server == Server::x11)
        return finding.named
                   ? QCoreApplication::translate("app", "Дисплей X11 «%1» недоступен: %2.")
                         .arg(finding.name, finding.problem.shown())
                   : QCoreApplication::translate(
                         "app", "Дисплей X11 не назван: переменная DISPLAY пуста.");
    return finding.named
               ? QCoreApplication::translate("app", "Дисплей Wayland «%1» недоступен: %2.")
                     .arg(finding.name, finding.problem.shown())
               : QCoreApplication::translate(
                     "app", "Дисплей Wayland не назван: переменная WAYLAND_DISPLAY пуста.");
}

DisplayFinding look_at(Server server, bool chosen) {
    const bool x11 = server == Server::x11;
    DisplayFinding finding = x11 ? look_at_x_display() : look_at_wayland_display(chosen);
    if (finding.named && !plugin_installed(QLatin1String(x11 ? "xcb" : "wayland"))) {
        finding.reachable = false;
        finding.connection.close();
        finding.problem = {QT_TRANSLATE_NOOP("app", "модуль Qt для него не установлен"), {}};
    }
    return finding;
}

Server server_of(const QString& plugin) {
    return plugin == QLatin1String("xcb") ? Server::x11 : Server::wayland;
}

bool needs_server(const QString& plugin) {
    return plugin == QLatin1String("xcb") || plugin.startsWith(QLatin1String("wayland"));
}

// With no platform chosen: Wayland where its session can be reached, X11
// where its display can, both in that order when both can.
DisplayCheck check_unchosen(Language language) {
    DisplayFinding wayland = look_at(Server::wayland, false);
    DisplayFinding x11 = look_at(Server::x11, false);
    if (wayland.reachable || x11.reachable) {
        qputenv("QT_QPA_PLATFORM", wayland.reachable && x11.reachable ? "wayland;xcb"
                                   : wayland.reachable                ? "wayland"
                                                                      : "xcb");
        return {0, std::move(x11.connection)};
    }
    if (!wayland.named && !x11.named)
        return refuse(language, [] { return text(no_display); });
    return refuse(language, [&] {
        QStringList lines;
        if (wayland.named)
            lines << problem_line(Server::wayland, wayland);
        if (x11.named)
            lines << problem_line(Server::x11, x11);
        return (lines << text(how_to_go_on)).join(QLatin1Char('\n'));
    });
}

} // namespace

DisplayCheck check_display(Language language, int argc, char* argv[]) {
    const auto [chosen, chosen_by] = chosen_platform(argc, argv);
    if (chosen.isEmpty())
        return check_unchosen(language);
    // The toolkit tries the platforms in the order given and takes the first
    // that starts; one that is not installed is passed over.
    bool any_installed = false;
    std::vector<std::pair<Server, DisplayFinding>> failed;
    QList<Server> tried;
    for (const QString& platform : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString plugin = plugin_of(platform);
        if (!plugin_installed(plugin))
            continue;
        any_installed = true;
        if (!needs_server(plugin))
            return {};
        const Server server = server_of(plugin);
        if (tried.contains(server))
            continue;
        tried << server;
        DisplayFinding finding = look_at(server, true);
        if (finding.reachable)
            return {0, std::move(finding.connection)};
        failed.emplace_back(server, std::move(finding));
    }
    if (!any_installed)
        return refuse(language, [&] { return text(no_plugin).arg(chosen); });
    return refuse(language, [&] {
        QStringList message{
            QCoreApplication::translate("app", "Экран «%1», выбранный в %2, недоступен:")
                .arg(chosen, chosen_by)};
        for (const auto& [server, finding] : failed)
            message << problem_line(server, finding);
        // The other server, where it answers, is a way on.
        for (const Server other : {Server::wayland, Server::x11}) {
            if (tried.contains(other))
                continue;
            const DisplayFinding finding = look_at(other, false);
            if (finding.reachable)
                message << (other == Server::x11
                                ? QCoreApplication::translate(
                                      "app",
                                      "Дисплей X11 «%1» доступен: QT_QPA_PLATFORM=xcb stelovir")
                                : QCoreApplication::translate(
                                      "app",
                                      "Дисплей Wayland «%1» доступен: QT_QPA_PLATFORM=wayland "
                                      "stelovir"))
                               .arg(finding.name);
        }
        return (message << text(how_to_go_on)).join(QLatin1Char('\n'));
    });
}

} // namespace stelovir
