#include "app/display_check.h"

#include "cli/console.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStringList>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#ifdef STELOVIR_HAVE_XCB
#include <xcb/xcb.h>
#endif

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

bool x_display_reachable() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
#ifdef STELOVIR_HAVE_XCB
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
#else
    return true;
#endif
}

bool wayland_display_reachable() {
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET"))
        return true;
    // A Wayland session names its display; without one, X11 is the choice.
    QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty())
        return false;
    if (!name.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        name = runtime + '/' + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool reachable =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return reachable;
}

// A platform that needs no display server is taken as it is.
bool reachable(const QString& platform) {
    if (platform == QLatin1String("xcb"))
        return x_display_reachable();
    if (platform.startsWith(QLatin1String("wayland")))
        return wayland_display_reachable();
    return true;
}

// The platform the user chose: -platform on the command line, else
// QT_QPA_PLATFORM; empty when neither.
QString chosen_platform(int argc, char* argv[]) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return QString::fromLocal8Bit(argv[i + 1]);
    return qEnvironmentVariable("QT_QPA_PLATFORM");
}

// The plugin's name without its options ("xcb:foo=1" is xcb).
QString plugin_of(const QString& platform) {
    return platform.section(QLatin1Char(':'), 0, 0).trimmed();
}

int refuse(Language language, const char* text, const QString& argument = {}) {
    // The translation needs an application; the window's is not made yet.
    int argc = 1;
    char name[] = "stelovir";
    char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    if (language != Language::russian) {
        app = std::make_unique<QCoreApplication>(argc, argv);
        install_interface_language(*app, language);
    }
    QString message = QCoreApplication::translate("app", text);
    if (!argument.isEmpty())
        message = message.arg(argument);
    print_message(message);
    return exit_no_display;
}

const char* const no_display =
    QT_TRANSLATE_NOOP("app", "Не найден графический дисплей: окну негде открыться.\n"
                             "Запустите окно на виртуальном экране: xvfb-run -a stelovir\n"
                             "или работайте из командной строки: stelovir --help");
const char* const no_plugin = QT_TRANSLATE_NOOP(
    "app", "Модуль Qt для экрана «%1» не установлен.\n"
           "Выберите другой (QT_QPA_PLATFORM=xcb или wayland) или установите его;\n"
           "без экрана работает командная строка: stelovir --help");

} // namespace

int check_display(Language language, int argc, char* argv[]) {
    const QString chosen = chosen_platform(argc, argv);
    if (chosen.isEmpty()) {
        const bool wayland =
            plugin_installed(QStringLiteral("wayland")) && wayland_display_reachable();
        const bool x11 = plugin_installed(QStringLiteral("xcb")) && x_display_reachable();
        if (!wayland && !x11)
            return refuse(language, no_display);
        qputenv("QT_QPA_PLATFORM", wayland && x11 ? "wayland;xcb" : wayland ? "wayland" : "xcb");
        return 0;
    }
    bool any_installed = false;
    for (const QString& platform : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString plugin = plugin_of(platform);
        if (!plugin_installed(plugin))
            continue;
        any_installed = true;
        if (reachable(plugin))
            return 0;
    }
    if (!any_installed)
        return refuse(language, no_plugin, chosen);
    return refuse(language, no_display);
}

} // namespace stelovir
