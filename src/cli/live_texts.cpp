#include "cli/live_texts.h"

#include "cli/value_quote.h"
#include "live/flight_values.h"

#include <QCoreApplication>

#include <QStringList>

#include <array>
#include <cstring>

namespace stelovir::live_text {

namespace {

QString translated(const char* source) {
    return QCoreApplication::translate("cli", source);
}

QString system_error(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString contradiction_name(std::uint8_t contradiction) {
    switch (contradiction) {
    case live::velocity_contradicts:
        return translated(QT_TRANSLATE_NOOP("cli",
                                            "скорость (вектор) не сходится с изменением положения; "
                                            "скорость берётся по положениям"));
    case live::vertical_speed_contradicts:
        return translated(QT_TRANSLATE_NOOP(
            "cli", "вертикальная скорость не сходится с изменением высоты и не используется"));
    case live::ground_speed_contradicts:
        return translated(QT_TRANSLATE_NOOP(
            "cli", "путевая скорость не сходится с изменением положения и не используется"));
    default:
        return translated(QT_TRANSLATE_NOOP(
            "cli", "угол траектории не сходится с изменением положения и не используется"));
    }
}

} // namespace

QString help(const QString& program) {
    return translated(
               QT_TRANSLATE_NOOP(
                   "cli",
                   "Прицел вживую: решение на каждое обновление данных летящего симулятора.\n"
                   "\n"
                   "Использование:\n"
                   "  %1 live ИСТОЧНИК [--format text|json|csv] [--units ЕДИНИЦЫ]\n"
                   "  %1 --live ИСТОЧНИК      то же в окне\n"
                   "\n"
                   "Источники:\n"
                   "  flightgear:ПОРТ         FlightGear, общий протокол stelovir.xml, который\n"
                   "                          поставляется с программой; запуск FlightGear:\n"
                   "                          fgfs --addon=/usr/share/stelovir/flightgear\n"
                   "                          --generic=socket,out,60,127.0.0.1,ПОРТ,udp,stelovir\n"
                   "  flightgear-native:ПОРТ  FlightGear, пакет --native-fdm (FGNetFDM, версия\n"
                   "                          24): fgfs "
                   "--native-fdm=socket,out,60,127.0.0.1,ПОРТ,udp\n"
                   "  xplane:ПОРТ             X-Plane, вывод DATA по UDP: на экране Data Output\n"
                   "                          отметить для сети строки 20 (широта, долгота,\n"
                   "                          высота) и 21 (положение и скорость), по желанию 3\n"
                   "                          (истинная воздушная скорость), 4 и 18 (для "
                   "проверки)\n"
                   "  csv:ФАЙЛ, csv:-         строки CSV из файла или стандартного ввода;\n"
                   "                          заголовок time,height,angle,speed: секунды, метры\n"
                   "                          над землёй, градусы, км/ч; длину и скорость можно\n"
                   "                          дать с единицей, как в параметрах (1500ft, 240kt)\n"
                   "  ВИД:АДРЕС:ПОРТ          слушать на другом адресе, не 127.0.0.1 ([::1]\n"
                   "                          для IPv6); тогда пакеты принимаются только\n"
                   "                          от первого отправителя\n"
                   "\n"
                   "Высота — над землёй; угол пикирования — угол вектора скорости ниже\n"
                   "горизонта (не тангаж); скорость — истинная воздушная, где источник её даёт,\n"
                   "иначе модуль вектора скорости. Скорость симулятора принимается, только\n"
                   "когда сходится с изменением его положения за последнюю секунду; пока это\n"
                   "не проверено, решения нет; если не сходится — об этом говорится, а скорость\n"
                   "берётся по положениям. Пакет неверного размера или версии, с нечисловыми\n"
                   "или невозможными значениями отбрасывается и учитывается; из пришедших\n"
                   "разом берётся только последний.\n"
                   "\n"
                   "На каждое обновление (на каждую строку csv:) — одна строка вывода, сразу:\n"
                   "решение для значений точно как измерены (полоса прокрутки их не\n"
                   "округляет), те же числа, что в окне с --live; значение вне диапазона поля\n"
                   "(высота 100–3000 м, угол 1–90°, скорость 100–700 км/ч) — пометка «вне\n"
                   "диапазона» без решения. --format: text (по умолчанию), json (объект\n"
                   "в строке) или csv; --units imperial — футы и узлы.\n"
                   "\n"
                   "В окне (--live) поля высоты, угла и скорости и их полосы показывают\n"
                   "значения источника и не правятся; над картинкой — источник, частота\n"
                   "и возраст данных. Без данных полсекунды, пока источник проверяется или\n"
                   "при значении вне диапазона картинка помечена. Esc или кнопка «Стоп»\n"
                   "заканчивает приём, последние значения остаются в полях; csv: окно\n"
                   "проигрывает в темпе столбца time.\n"
                   "\n"
                   "Источник UDP работает, пока программу не остановят (Ctrl+C); csv: — до\n"
                   "конца ввода. Состояние выхода: 0 — готово; 1 — вывод не записан; 2 —\n"
                   "неверный вызов, источник не открыт или строка csv: не прочитана.\n"
                   "\n"
                   "Примеры:\n"
                   "  %1 live flightgear:5500\n"
                   "  %1 live xplane:49003 --format json\n"
                   "  %1 live csv:dive.csv --format csv > solutions.csv\n"))
        .arg(program);
}

QString help_summary(const QString& program) {
    return translated(QT_TRANSLATE_NOOP(
                          "cli",
                          "\n"
                          "Прицел вживую, по данным летящего симулятора (FlightGear,\n"
                          "X-Plane) или строкам CSV:\n"
                          "  %1 live ИСТОЧНИК [--format text|json|csv] [--units ЕДИНИЦЫ]\n"
                          "  %1 --live ИСТОЧНИК   окно, поля которого следуют за источником\n"
                          "  источники и их настройка: %1 live --help\n"))
        .arg(program);
}

QString source_name_error(const QString& written, live::SourceNameError error) {
    switch (error) {
    case live::SourceNameError::unknown_kind:
        return translated(QT_TRANSLATE_NOOP(
                              "cli", "источник «%1»: есть flightgear:ПОРТ, "
                                     "flightgear-native:ПОРТ, xplane:ПОРТ, csv:ФАЙЛ и csv:-"))
            .arg(written);
    case live::SourceNameError::bad_port:
        return translated(
                   QT_TRANSLATE_NOOP("cli", "источник «%1»: порт — целое число от 0 до 65535"))
            .arg(written);
    case live::SourceNameError::bad_address:
        return translated(QT_TRANSLATE_NOOP("cli",
                                            "источник «%1»: адрес — IPv4, например 127.0.0.1, или "
                                            "IPv6 в скобках, например [::1]"))
            .arg(written);
    case live::SourceNameError::no_file:
        break;
    }
    return translated(QT_TRANSLATE_NOOP("cli", "источник «%1»: после csv: нужен файл или «-»"))
        .arg(written);
}

QString open_failure(const QString& written, const live::OpenFailure& failure) {
    if (failure.step == live::OpenFailure::Step::open_file)
        return translated(QT_TRANSLATE_NOOP("cli", "источник «%1»: файл не открыт: %2"))
            .arg(written, system_error(failure.error));
    return translated(QT_TRANSLATE_NOOP("cli", "источник «%1»: порт не открыт: %2"))
        .arg(written, system_error(failure.error));
}

QString listening(const QString& source, const QString& endpoint) {
    return translated(QT_TRANSLATE_NOOP("cli", "%1: жду пакеты на %2")).arg(source, endpoint);
}

QString read_failed(const QString& source, int error) {
    return translated(QT_TRANSLATE_NOOP("cli", "%1: чтение прервано: %2"))
        .arg(source, system_error(error));
}

QString line_rejected(const live::LineRejection& rejection) {
    using Reason = live::LineRejection::Reason;
    const QString text = stelovir::quoted(rejection.text);
    const QString column = QString::fromStdString(rejection.column);
    switch (rejection.reason) {
    case Reason::header:
        return translated(QT_TRANSLATE_NOOP(
                              "cli", "строка %1: заголовок «%2»: нужны столбцы time, height, "
                                     "angle и speed, каждый один раз"))
            .arg(rejection.line)
            .arg(text);
    case Reason::field_count:
        return translated(QT_TRANSLATE_NOOP(
                              "cli", "строка %1: «%2»: не столько полей, сколько в заголовке"))
            .arg(rejection.line)
            .arg(text);
    case Reason::not_number:
        return translated(QT_TRANSLATE_NOOP("cli", "строка %1: %2 «%3» — не число"))
            .arg(rejection.line)
            .arg(column, text);
    case Reason::not_finite:
        break;
    }
    return translated(QT_TRANSLATE_NOOP("cli", "строка %1: %2 «%3» — не конечное число"))
        .arg(rejection.line)
        .arg(column, text);
}

QString contradiction_began(const QString& source, std::uint8_t contradiction) {
    return source + QStringLiteral(": ") + contradiction_name(contradiction);
}

QString contradiction_ended(const QString& source, std::uint8_t contradiction) {
    QString what;
    switch (contradiction) {
    case live::velocity_contradicts:
        what = translated(QT_TRANSLATE_NOOP("cli", "скорость (вектор)"));
        break;
    case live::vertical_speed_contradicts:
        what = translated(QT_TRANSLATE_NOOP("cli", "вертикальная скорость"));
        break;
    case live::ground_speed_contradicts:
        what = translated(QT_TRANSLATE_NOOP("cli", "путевая скорость"));
        break;
    default:
        what = translated(QT_TRANSLATE_NOOP("cli", "угол траектории"));
        break;
    }
    return translated(QT_TRANSLATE_NOOP("cli", "%1: %2 снова сходится с изменением положения"))
        .arg(source, what);
}

QString first_dropped(const QString& source, const QString& why) {
    return translated(QT_TRANSLATE_NOOP("cli", "%1: пакет отброшен: %2; такие пакеты учитываются, "
                                               "итог — в конце"))
        .arg(source, why);
}

QString why_wrong_size() {
    return translated(QT_TRANSLATE_NOOP("cli", "неверный размер"));
}

QString why_wrong_format() {
    return translated(QT_TRANSLATE_NOOP("cli", "не тот формат или версия"));
}

QString why_bad_values() {
    return translated(QT_TRANSLATE_NOOP("cli", "нечисловые, невозможные или недостающие значения"));
}

QString why_out_of_order() {
    return translated(QT_TRANSLATE_NOOP("cli", "старше уже принятого"));
}

QString why_other_sender() {
    return translated(QT_TRANSLATE_NOOP("cli", "от другого отправителя, не первого"));
}

QString summary(const QString& source, const live::Counters& c, bool lines) {
    if (lines)
        return translated(QT_TRANSLATE_NOOP("cli", "%1: строк прочитано %2, не прочитано %3"))
            .arg(source)
            .arg(c.accepted + c.rejected_lines)
            .arg(c.rejected_lines);
    QString text =
        translated(QT_TRANSLATE_NOOP("cli", "%1: получено %2, принято %3, пропущено ради "
                                            "более новых %4, отброшено %5"))
            .arg(source)
            .arg(c.received)
            .arg(c.accepted)
            .arg(c.superseded)
            .arg(c.dropped());
    QStringList reasons;
    const std::array<std::pair<std::uint64_t, QString (*)()>, 5> kinds{{
        {c.wrong_size, why_wrong_size},
        {c.wrong_format, why_wrong_format},
        {c.bad_values, why_bad_values},
        {c.out_of_order, why_out_of_order},
        {c.other_sender, why_other_sender},
    }};
    for (const auto& [count, why] : kinds)
        if (count > 0)
            reasons += why() + QStringLiteral(" ") + QString::number(count);
    if (!reasons.isEmpty())
        text += QStringLiteral(" (") + reasons.join(QStringLiteral(", ")) + QLatin1Char(')');
    if (c.repeated > 0)
        text += translated(QT_TRANSLATE_NOOP("cli", ", повторов пропущено %1")).arg(c.repeated);
    return text;
}

QString checking() {
    return translated(QT_TRANSLATE_NOOP("cli", "скорость источника ещё проверяется, решения нет"));
}

QString paused() {
    return translated(QT_TRANSLATE_NOOP("cli", "симулятор на паузе, решения нет"));
}

QString out_of_range(const QStringList& which) {
    return translated(QT_TRANSLATE_NOOP("cli", "вне диапазона окна, решения нет: %1"))
        .arg(which.join(QStringLiteral("; ")));
}

} // namespace stelovir::live_text
