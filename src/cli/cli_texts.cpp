#include "cli/cli_texts.h"

#include "language/interface_language.h"
#include "language/number_style.h"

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
                   "  %1 solve ВВОД [--format text|json|csv] [--units ЕДИНИЦЫ] [-o ФАЙЛ]\n"
                   "  %1 solve --batch ФАЙЛ.csv|- [--format text|json|csv] [--units ЕДИНИЦЫ]\n"
                   "  %1 table ВВОД [--format csv|json|md] [--units ЕДИНИЦЫ] [-o ФАЙЛ]\n"
                   "  %1 card ВВОД [--page A5|A4|letter] [--units ЕДИНИЦЫ] -o ФАЙЛ.pdf\n"
                   "  %1 --help | --version\n"
                   "\n"
                   "Команды:\n"
                   "  render   записать картинку прицела: .bmp (тот же файл, что пишет кнопка\n"
                   "           «Сохранить картинку»), .png (те же точки), .svg или .pdf\n"
                   "           (векторный рисунок в натуральную величину)\n"
                   "  solve    вывести решение: время падения, дальность по земле, угол\n"
                   "           упреждения (в градусах и милах НАТО, 6400 в круге) и вынос\n"
                   "           прицела, с --errors и отметки погрешности\n"
                   "  table    вывести таблицу решений по сетке высот, углов и скоростей,\n"
                   "           не больше 1 000 000 строк\n"
                   "  card     записать карточку для наколенного планшета (PDF): картинку\n"
                   "           в натуральную величину, исходные данные, решение и таблицу\n"
                   "           по высотам сброса, не больше 1000 строк\n"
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
                   "  --target-speed КМ/Ч  скорость цели, км/ч, любое число (0): с "
                   "положительной\n"
                   "                       цель уходит от самолета по его курсу, с "
                   "отрицательной\n"
                   "                       идёт ему навстречу; её маркер сдвигается туда, где\n"
                   "                       цель должна быть в миг сброса\n"
                   "  --errors В,У,С       учитывать погрешность высоты, м (от 0 до 100), угла\n"
                   "                       пикирования, град (от 0 до 10) и скорости, км/ч\n"
                   "                       (от 0 до 100) (не учитывается)\n"
                   "  --center X,Y         центр прицела, целые мм от -10000 до 10000 (44,43)\n"
                   "Число читается, как его читает поле окна: дробная часть пишется через\n"
                   "точку, «12,5» читается как 12. Высоту, угол и скорость с дробной частью\n"
                   "полоса прокрутки окна округляет до целого; об этом выводится замечание.\n"
                   "Длину и скорость можно дать с единицей: 1500ft, 240kt, 300mph, 120m/s,\n"
                   "450km/h, 400m; без единицы это метры и км/ч. Значение переводится в них\n"
                   "и проверяется, как в окне; сообщение называет обе единицы.\n"
                   "Имена (прицелы, цели, форматы, страницы, единицы) пишутся в любом регистре.\n"
                   "\n"
                   "Сетка: в table у --height, --angle и --speed, в card у --height\n"
                   "  ОТ:ДО:ШАГ            значения от ОТ до ДО с шагом ШАГ, например "
                   "200:2000:100;\n"
                   "                       одно число — одно значение. К каждому значению\n"
                   "                       сетки применяется то же правило, что solve\n"
                   "                       применяет к одному значению: то же сообщение и то же\n"
                   "                       замечание об округлении, в строке то число, которое\n"
                   "                       берёт окно. В card --height можно дать дважды:\n"
                   "                       высотой картинки и сеткой таблицы (без сетки: 9\n"
                   "                       высот через 50 м вокруг высоты картинки на A5,\n"
                   "                       13 на letter, 15 на A4).\n"
                   "\n"
                   "Прочее:\n"
                   "  -o, --output ФАЙЛ    куда записать; solve и table без него выводят\n"
                   "                       в стандартный вывод\n"
                   "  --format ФОРМАТ      solve: text (по умолчанию, как подсказка картинки\n"
                   "                       в окне), json или csv; table: csv (по умолчанию),\n"
                   "                       json или md\n"
                   "  --units ЕДИНИЦЫ      solve, table и card: metric — м и км/ч (по\n"
                   "                       умолчанию), imperial — футы и узлы; картинка\n"
                   "                       и BMP всегда метрические\n"
                   "  --batch ФАЙЛ         solve: решить каждую строку файла CSV («-» —\n"
                   "                       стандартный ввод). Его заголовок называет входные\n"
                   "                       данные именами параметров без дефисов: height,\n"
                   "                       angle, speed, scale, reticle, target, target-speed,\n"
                   "                       errors, center; столбца нет или ячейка пуста —\n"
                   "                       начальное значение. На каждую строку один ответ;\n"
                   "                       отклонённая строка — с номером строки файла\n"
                   "                       и сообщением поля (в csv и json в столбце error,\n"
                   "                       в text в стандартный вывод ошибок), остальные\n"
                   "                       решаются; тогда состояние выхода 2\n"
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
                   "  %1 solve --height 4000ft --speed 240kt --units imperial\n"
                   "  printf 'height,angle\\n800,45\\n1200,70\\n' | %1 solve --batch - --format "
                   "csv\n"
                   "  %1 table --height 200:2000:100 --angle 30:80:10 --format md\n"
                   "  %1 card --height 600 --angle 65 --target tank --page A4 -o card.pdf\n"
                   "\n"
                   "Состояние выхода: 0 — готово; 1 — файл не записан; 2 — неверный вызов\n"
                   "или значение, которое окно не принимает (в --batch — хоть одна строка);\n"
                   "3 — окну не найден дисплей.\n"))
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

QString repeated_option(const QString& option, long long times) {
    if (times == 2)
        return translated(QT_TRANSLATE_NOOP("cli", "параметр «%1» указан дважды")).arg(option);
    return translated(QT_TRANSLATE_NOOP("cli", "параметр «%1» указан %2"))
        .arg(option,
             counted("cli", times, QT_TRANSLATE_NOOP("cli", "%1 раз"),
                     QT_TRANSLATE_NOOP("cli", "%1 раза"), QT_TRANSLATE_NOOP("cli", "%1 раз")));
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
    return translated(QT_TRANSLATE_NOOP("cli", "%1 %2: %3")).arg(option, value, message);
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

QString rows_counted(qint64 rows) {
    return counted("cli", rows, QT_TRANSLATE_NOOP("cli", "%1 строка"),
                   QT_TRANSLATE_NOOP("cli", "%1 строки"), QT_TRANSLATE_NOOP("cli", "%1 строк"));
}

QString read_as(const QString& option, const QString& value, const QString& number) {
    return translated(QT_TRANSLATE_NOOP("cli", "замечание: %1 %2 читается как %3, как в поле окна"))
        .arg(option, value, number);
}

QString rounded_by_bar(const QString& option, const QString& value, const QString& number) {
    return translated(QT_TRANSLATE_NOOP("cli",
                                        "замечание: %1 %2 становится %3: полоса прокрутки окна "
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

QString input_errors() {
    return translated(QT_TRANSLATE_NOOP("cli", "Погрешность"));
}

QString input_center() {
    return translated(QT_TRANSLATE_NOOP("cli", "Центр прицела"));
}

QString input_center_value(const QString& x, const QString& y) {
    return translated(QT_TRANSLATE_NOOP("cli", "%1, %2\u00a0мм")).arg(x, y);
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

QString column_angle() {
    return translated(QT_TRANSLATE_NOOP("cli", "Угол пикирования, град"));
}

QString column_plus_offset() {
    return translated(QT_TRANSLATE_NOOP("cli", "Вынос «+», мм"));
}

QString column_minus_offset() {
    return translated(QT_TRANSLATE_NOOP("cli", "Вынос «−», мм"));
}

} // namespace stelovir::cli_text
