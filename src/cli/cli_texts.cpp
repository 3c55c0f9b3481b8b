#include "cli/cli_texts.h"

#include "language/interface_language.h"

#include <QCoreApplication>
#include <QLocale>

namespace stelovir::cli_text {

namespace {

// Each source text is marked for the translation tools where it stands and
// translated here, in the context the marks name.
QString translated(const char* source) {
    return QCoreApplication::translate("cli", source);
}

} // namespace

QString help(const QString& program) {
    return translated(
               QT_TRANSLATE_NOOP(
                   "cli",
                   "Стеловир: расчёт выноса прицела при бомбометании с пикирования.\n"
                   "\n"
                   "Использование:\n"
                   "  %1 [--lang en]       открыть окно программы\n"
                   "  %1 render ВВОД -o ФАЙЛ [--dpi ТОЧЕК]\n"
                   "  %1 solve ВВОД [--format text|json|csv] [-o ФАЙЛ]\n"
                   "  %1 table ВВОД [--format csv|json|md] [-o ФАЙЛ]\n"
                   "  %1 card ВВОД [--page A5|A4|letter] -o ФАЙЛ.pdf\n"
                   "  %1 --help | --version\n"
                   "\n"
                   "Команды:\n"
                   "  render   записать картинку прицела: .bmp (тот же файл, что пишет кнопка\n"
                   "           «Сохранить картинку»), .png (те же точки), .svg или .pdf\n"
                   "           (векторный рисунок в натуральную величину)\n"
                   "  solve    вывести решение: время падения, дальность по земле, угол\n"
                   "           упреждения и вынос прицела, с --errors и отметки погрешности\n"
                   "  table    вывести таблицу решений по сетке высот, углов и скоростей\n"
                   "  card     записать карточку для наколенного планшета (PDF): картинку\n"
                   "           в натуральную величину, исходные данные, решение и таблицу\n"
                   "           по высотам сброса\n"
                   "\n"
                   "Ввод, общий для всех команд. Каждое значение проверяется так же, как его\n"
                   "поле в окне, и с тем же сообщением; без параметра остаётся значение,\n"
                   "с которым открывается окно (в скобках):\n"
                   "  --height М           высота сброса, м, от 100 до 3000 (400)\n"
                   "  --angle ГРАД         угол пикирования, град, от 1 до 90 (60)\n"
                   "  --speed КМ/Ч         скорость самолета, км/ч, от 100 до 700 (440)\n"
                   "  --scale ПРОЦЕНТ      масштаб прицела, %, от 5 до 200 с шагом 5 (100)\n"
                   "  --reticle ИМЯ        тип прицела: revi, mk3, mk8, type89 или имя из списка\n"
                   "                       окна: Revi, MK3, MK8, «Тип 89» (Revi)\n"
                   "  --target ИМЯ         показать маркер цели: circle, tank, carrier или "
                   "«Круг»,\n"
                   "                       «Танк Т-34», «Авианосец Акаги» (маркера нет)\n"
                   "  --target-speed КМ/Ч  скорость цели, км/ч (0)\n"
                   "  --errors В,У,С       учитывать погрешность высоты, м (от 0 до 100), угла\n"
                   "                       пикирования, град (от 0 до 10) и скорости, км/ч\n"
                   "                       (от 0 до 100) (не учитывается)\n"
                   "  --center X,Y         центр прицела, целые мм от -10000 до 10000 (44,43)\n"
                   "Число читается, как его читает поле окна: дробная часть пишется через\n"
                   "точку, «12,5» читается как 12. Высоту, угол и скорость с дробной частью\n"
                   "полоса прокрутки окна округляет до целого; об этом выводится замечание.\n"
                   "\n"
                   "Сетка: в table у --height, --angle и --speed, в card у --height\n"
                   "  ОТ:ДО:ШАГ            значения от ОТ до ДО с шагом ШАГ, например "
                   "200:2000:100;\n"
                   "                       одно число — одно значение. Каждое значение сетки\n"
                   "                       проверяется, как в окне, и считается как есть.\n"
                   "                       В card --height можно дать дважды: высотой картинки\n"
                   "                       и сеткой таблицы (без сетки: 9 высот через 50 м\n"
                   "                       вокруг высоты картинки).\n"
                   "\n"
                   "Прочее:\n"
                   "  -o, --output ФАЙЛ    куда записать; solve и table без него выводят\n"
                   "                       в стандартный вывод\n"
                   "  --format ФОРМАТ      solve: text (по умолчанию, как подсказка картинки\n"
                   "                       в окне), json или csv; table: csv (по умолчанию),\n"
                   "                       json или md\n"
                   "  --dpi ТОЧЕК          render .bmp и .png: точек на дюйм, от 96 до 1200\n"
                   "                       (96, как у окна)\n"
                   "  --page РАЗМЕР        card: A5 (по умолчанию), A4 или letter\n"
                   "  --lang ЯЗЫК          язык окна и команд: ru — русский (по умолчанию),\n"
                   "                       en — английский\n"
                   "  -h, --help           эта справка\n"
                   "  -v, --version        версия программы\n"
                   "Параметры Qt (-platform, -style и другие) передаются окну; render и card\n"
                   "работают без дисплея.\n"
                   "\n"
                   "Примеры:\n"
                   "  %1 render --height 800 --angle 45 --reticle mk3 -o sight.bmp\n"
                   "  %1 render --target tank --target-speed 36 --errors 50,5,50 -o sight.svg\n"
                   "  %1 solve --height 1200 --angle 70 --speed 500 --format json\n"
                   "  %1 table --height 200:2000:100 --angle 30:80:10 --format md\n"
                   "  %1 card --height 600 --angle 65 --target tank --page A5 -o card.pdf\n"
                   "\n"
                   "Состояние выхода: 0 — готово; 1 — файл не записан; 2 — неверный вызов\n"
                   "или значение, которое окно не принимает (ничего не записано).\n"))
        .arg(program);
}

QString version(const QString& version_number) {
    return translated(QT_TRANSLATE_NOOP("cli", "stelovir %1\n")).arg(version_number);
}

QString usage_hint(const QString& program) {
    return translated(QT_TRANSLATE_NOOP("cli", "Справка: %1 --help")).arg(program);
}

QString unknown_option(const QString& option) {
    return translated(QT_TRANSLATE_NOOP("cli", "неизвестный параметр «%1»")).arg(option);
}

QString unknown_command(const QString& word) {
    return translated(QT_TRANSLATE_NOOP(
                          "cli", "неизвестная команда «%1»: есть render, solve, table и card"))
        .arg(word);
}

QString unexpected_argument(const QString& word) {
    return translated(QT_TRANSLATE_NOOP("cli", "лишнее слово «%1»: команда уже указана")).arg(word);
}

QString missing_value(const QString& option) {
    return translated(QT_TRANSLATE_NOOP("cli", "у параметра «%1» нет значения")).arg(option);
}

QString unexpected_value(const QString& option) {
    return translated(QT_TRANSLATE_NOOP("cli", "параметр «%1» не принимает значения")).arg(option);
}

QString repeated_option(const QString& option) {
    return translated(QT_TRANSLATE_NOOP("cli", "параметр «%1» указан дважды")).arg(option);
}

QString option_not_for_command(const QString& option, const QString& command) {
    return translated(QT_TRANSLATE_NOOP("cli", "параметр «%1» не относится к команде %2"))
        .arg(option, command);
}

QString option_needs_command(const QString& option) {
    return translated(QT_TRANSLATE_NOOP("cli",
                                        "параметр «%1» нужен командам render, solve, table и "
                                        "card: укажите команду"))
        .arg(option);
}

QString output_needed(const QString& command) {
    return translated(QT_TRANSLATE_NOOP("cli", "команде %1 нужен файл: -o ФАЙЛ")).arg(command);
}

QString rejected_value(const QString& option, const QString& value, const QString& message) {
    return translated(QT_TRANSLATE_NOOP("cli", "%1 «%2»: %3")).arg(option, value, message);
}

QString rejected_grid_value(const QString& option, const QString& grid, const QString& value,
                            const QString& message) {
    return translated(QT_TRANSLATE_NOOP("cli", "%1 «%2», значение %3: %4"))
        .arg(option, grid, value, message);
}

QString bad_scale(const QString& value) {
    return translated(
               QT_TRANSLATE_NOOP("cli", "--scale «%1»: масштаб прицела — от 5 до 200 % с шагом 5"))
        .arg(value);
}

QString bad_reticle(const QString& value) {
    return translated(QT_TRANSLATE_NOOP("cli",
                                        "--reticle «%1»: такого прицела нет; есть revi, mk3, mk8 "
                                        "и type89 (Revi, MK3, MK8, «Тип 89»)"))
        .arg(value);
}

QString bad_target(const QString& value) {
    return translated(QT_TRANSLATE_NOOP("cli", "--target «%1»: такой цели нет; есть circle, tank и "
                                               "carrier («Круг», «Танк Т-34», «Авианосец Акаги»)"))
        .arg(value);
}

QString bad_errors(const QString& value) {
    return translated(QT_TRANSLATE_NOOP("cli",
                                        "--errors «%1»: нужны три числа через запятую — "
                                        "погрешности высоты, угла и скорости, например 50,5,50; "
                                        "дробная часть пишется через точку"))
        .arg(value);
}

QString bad_center(const QString& value) {
    return translated(QT_TRANSLATE_NOOP("cli",
                                        "--center «%1»: нужны два целых числа миллиметров через "
                                        "запятую, от -10000 до 10000, например 44,43"))
        .arg(value);
}

QString bad_dpi(const QString& value) {
    return translated(QT_TRANSLATE_NOOP(
                          "cli", "--dpi «%1»: нужно целое число точек на дюйм от 96 до 1200"))
        .arg(value);
}

QString dpi_needs_raster() {
    return translated(QT_TRANSLATE_NOOP("cli", "--dpi относится только к картинкам .bmp и .png: "
                                               ".svg и .pdf — векторные рисунки"));
}

QString bad_solve_format(const QString& value) {
    return translated(
               QT_TRANSLATE_NOOP("cli", "--format «%1»: solve пишет в форматах text, json и csv"))
        .arg(value);
}

QString bad_table_format(const QString& value) {
    return translated(
               QT_TRANSLATE_NOOP("cli", "--format «%1»: table пишет в форматах csv, json и md"))
        .arg(value);
}

QString unknown_language(const QString& value) {
    return translated(QT_TRANSLATE_NOOP("cli",
                                        "--lang «%1»: такого языка нет; есть ru (русский, по "
                                        "умолчанию) и en (английский)"))
        .arg(value);
}

QString bad_page(const QString& value) {
    return translated(QT_TRANSLATE_NOOP("cli", "--page «%1»: размер страницы — A5, A4 или letter"))
        .arg(value);
}

QString bad_picture_extension(const QString& path) {
    return translated(QT_TRANSLATE_NOOP("cli", "«%1»: имя файла картинки должно кончаться на .bmp, "
                                               ".png, .svg или .pdf"))
        .arg(path);
}

QString bad_card_extension(const QString& path) {
    return translated(QT_TRANSLATE_NOOP("cli", "«%1»: карточка пишется в PDF, имя файла должно "
                                               "кончаться на .pdf"))
        .arg(path);
}

QString bad_grid(const QString& option, const QString& value) {
    return translated(QT_TRANSLATE_NOOP("cli", "%1 «%2»: нужно число или сетка ОТ:ДО:ШАГ, например "
                                               "200:2000:100"))
        .arg(option, value);
}

QString reversed_grid(const QString& option, const QString& value) {
    return translated(QT_TRANSLATE_NOOP("cli", "%1 «%2»: сетка пуста — её начало больше конца"))
        .arg(option, value);
}

QString bad_grid_step(const QString& option, const QString& value) {
    return translated(QT_TRANSLATE_NOOP("cli", "%1 «%2»: шаг сетки должен быть больше нуля"))
        .arg(option, value);
}

QString grid_too_large(const QString& option, const QString& value) {
    return translated(QT_TRANSLATE_NOOP("cli", "%1 «%2»: в сетке больше миллиона значений"))
        .arg(option, value);
}

QString grid_not_here(const QString& option, const QString& value, const QString& command) {
    return translated(QT_TRANSLATE_NOOP("cli", "%1 «%2»: команда %3 берёт одно значение, не сетку"))
        .arg(option, value, command);
}

QString too_many_rows(qint64 rows, qint64 limit) {
    const QLocale locale = interface_locale();
    return translated(QT_TRANSLATE_NOOP("cli", "в таблице вышло бы %1 строк, а можно не больше %2"))
        .arg(locale.toString(rows), locale.toString(limit));
}

QString too_many_card_rows(qint64 rows, qint64 limit) {
    const QLocale locale = interface_locale();
    return translated(QT_TRANSLATE_NOOP(
                          "cli", "в таблице карточки вышло бы %1 строк, а можно не больше %2"))
        .arg(locale.toString(rows), locale.toString(limit));
}

QString read_as(const QString& option, const QString& value, const QString& number) {
    return translated(
               QT_TRANSLATE_NOOP("cli", "замечание: %1 «%2» читается как %3, как в поле окна"))
        .arg(option, value, number);
}

QString rounded_by_bar(const QString& option, const QString& value, const QString& number) {
    return translated(QT_TRANSLATE_NOOP("cli",
                                        "замечание: %1 «%2» становится %3: полоса прокрутки окна "
                                        "округляет значение до целого"))
        .arg(option, value, number);
}

QString write_failed(const QString& path, const QString& reason) {
    return translated(QT_TRANSLATE_NOOP("cli", "Не удалось записать файл «%1».\n%2"))
        .arg(path, reason);
}

QString not_encoded(const QString& format) {
    return translated(QT_TRANSLATE_NOOP("cli", "Картинку не удалось записать в формате %1"))
        .arg(format);
}

QString card_text_too_wide(const QString& text) {
    return translated(QT_TRANSLATE_NOOP("cli", "Карточка не записана: текст «%1» не помещается на "
                                               "странице"))
        .arg(text);
}

QString picture_title(const QString& height, const QString& angle, const QString& speed) {
    return translated(
               QT_TRANSLATE_NOOP("cli", "Стеловир: картинка прицела, %1 м, %2 град, %3 км/ч"))
        .arg(height, angle, speed);
}

QString card_document_title(const QString& height, const QString& angle, const QString& speed) {
    return translated(QT_TRANSLATE_NOOP("cli", "Стеловир: карточка сброса, %1 м, %2 град, %3 км/ч"))
        .arg(height, angle, speed);
}

QString program_name() {
    return translated(QT_TRANSLATE_NOOP("cli", "Стеловир"));
}

QString card_title() {
    return translated(QT_TRANSLATE_NOOP("cli", "Стеловир — карточка бомбометания с пикирования"));
}

QString card_inputs_heading() {
    return translated(QT_TRANSLATE_NOOP("cli", "Исходные данные"));
}

QString card_solution_heading() {
    return translated(QT_TRANSLATE_NOOP("cli", "Решение"));
}

QString card_table_heading(const QString& angle, const QString& speed, const QString& scale) {
    return translated(QT_TRANSLATE_NOOP("cli", "По высотам сброса: угол %1 град, скорость %2 км/ч, "
                                               "масштаб %3 %"))
        .arg(angle, speed, scale);
}

QString card_table_continued() {
    return translated(QT_TRANSLATE_NOOP("cli", "По высотам сброса (продолжение)"));
}

QString card_page_number(int page, int pages) {
    return translated(QT_TRANSLATE_NOOP("cli", "Страница %1 из %2")).arg(page).arg(pages);
}

QString input_scale() {
    return translated(QT_TRANSLATE_NOOP("cli", "Масштаб прицела"));
}

QString input_scale_value(const QString& percent) {
    return translated(QT_TRANSLATE_NOOP("cli", "%1 %")).arg(percent);
}

QString input_reticle() {
    return translated(QT_TRANSLATE_NOOP("cli", "Тип прицела"));
}

QString input_target() {
    return translated(QT_TRANSLATE_NOOP("cli", "Маркер цели"));
}

QString input_target_speed() {
    return translated(QT_TRANSLATE_NOOP("cli", "Скорость цели, км/ч"));
}

QString input_errors() {
    return translated(QT_TRANSLATE_NOOP("cli", "Погрешность"));
}

QString input_errors_values(const QString& height, const QString& angle, const QString& speed) {
    // A number and its unit stay on one line.
    return translated(QT_TRANSLATE_NOOP("cli", "±%1\u00a0м, ±%2\u00a0град, ±%3\u00a0км/ч"))
        .arg(height, angle, speed);
}

QString input_center() {
    return translated(QT_TRANSLATE_NOOP("cli", "Центр прицела"));
}

QString input_center_value(const QString& x, const QString& y) {
    return translated(QT_TRANSLATE_NOOP("cli", "%1, %2\u00a0мм")).arg(x, y);
}

QString card_column_height() {
    return translated(QT_TRANSLATE_NOOP("cli", "Высота, м"));
}

QString card_column_fall_time() {
    return translated(QT_TRANSLATE_NOOP("cli", "Время, с"));
}

QString card_column_ground_range() {
    return translated(QT_TRANSLATE_NOOP("cli", "Дальность, м"));
}

QString card_column_lead_angle() {
    return translated(QT_TRANSLATE_NOOP("cli", "Упреждение, град"));
}

QString card_column_sight_offset() {
    return translated(QT_TRANSLATE_NOOP("cli", "Вынос, мм"));
}

QString labelled(const QString& label, const QString& value) {
    return translated(QT_TRANSLATE_NOOP("cli", "%1: %2")).arg(label, value);
}

QString nothing_chosen() {
    return translated(QT_TRANSLATE_NOOP("cli", "нет"));
}

QString not_counted() {
    return translated(QT_TRANSLATE_NOOP("cli", "не учитывается"));
}

QString column_height() {
    return translated(QT_TRANSLATE_NOOP("cli", "Высота сброса, м"));
}

QString column_angle() {
    return translated(QT_TRANSLATE_NOOP("cli", "Угол пикирования, град"));
}

QString column_speed() {
    return translated(QT_TRANSLATE_NOOP("cli", "Скорость самолета, км/ч"));
}

QString column_fall_time() {
    return translated(QT_TRANSLATE_NOOP("cli", "Время падения, с"));
}

QString column_ground_range() {
    return translated(QT_TRANSLATE_NOOP("cli", "Дальность по земле, м"));
}

QString column_lead_angle() {
    return translated(QT_TRANSLATE_NOOP("cli", "Угол упреждения, °"));
}

QString column_sight_offset() {
    return translated(QT_TRANSLATE_NOOP("cli", "Вынос прицела, мм"));
}

QString column_plus_offset() {
    return translated(QT_TRANSLATE_NOOP("cli", "Вынос «+», мм"));
}

QString column_minus_offset() {
    return translated(QT_TRANSLATE_NOOP("cli", "Вынос «−», мм"));
}

} // namespace stelovir::cli_text
