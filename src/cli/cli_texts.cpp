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
                   "  %1 render ВВОД -o ФАЙЛ|- [--format bmp|png|svg|pdf] [--dpi ТОЧЕК]\n"
                   "  %1 render ВВОД --format bmp|png|svg|pdf [--dpi ТОЧЕК]\n"
                   "  %1 solve ВВОД [--format text|json|csv] [--units ЕДИНИЦЫ] [-o ФАЙЛ]\n"
                   "  %1 solve --batch ФАЙЛ.csv|- [--format text|json|csv] [--units ЕДИНИЦЫ]\n"
                   "  %1 table ВВОД [--format csv|json|md] [--units ЕДИНИЦЫ] [-o ФАЙЛ]\n"
                   "  %1 card ВВОД [--page A5|A4|letter] [--units ЕДИНИЦЫ] -o ФАЙЛ.pdf|-\n"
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
                   "Длину и скорость можно дать с единицей: длину в m или ft (feet, foot),\n"
                   "скорость в km/h (kmh, kph), kt (kts, kn, knot, knots), mph или m/s (mps),\n"
                   "например 1500ft, 240kt, 300mph, 120m/s; без единицы это метры и км/ч.\n"
                   "Другие буквы после числа — ошибка. Значение переводится в метры и км/ч\n"
                   "и проверяется, как в окне; сообщение называет обе единицы.\n"
                   "Имена (прицелы, цели, форматы, страницы, единицы) пишутся в любом регистре.\n"
                   "\n"
                   "Сетка: в table у --height, --angle и --speed, в card у --height\n"
                   "  ОТ:ДО:ШАГ            значения от ОТ до ДО с шагом ШАГ, например "
                   "200:2000:100;\n"
                   "                       одно число — одно значение. Единица пишется у\n"
                   "                       каждого числа или ни у одного: 1000ft:5000ft:500ft.\n"
                   "                       Шаги считаются в десятичных дробях, и к каждому\n"
                   "                       значению сетки применяется то же правило, что solve\n"
                   "                       применяет к тому же числу: то же сообщение и то же\n"
                   "                       замечание об округлении, в строке то число, которое\n"
                   "                       берёт окно. В card --height можно дать дважды:\n"
                   "                       высотой картинки и сеткой таблицы (без сетки: 9\n"
                   "                       высот через 50 м вокруг высоты картинки на A5,\n"
                   "                       13 на letter, 15 на A4).\n"
                   "\n"
                   "Прочее:\n"
                   "  -o, --output ФАЙЛ    куда записать; «-» и /dev/stdout — стандартный\n"
                   "                       вывод, у всех команд. Без -o в стандартный вывод\n"
                   "                       пишут solve, table и render с --format. BMP, PNG\n"
                   "                       и PDF в терминал не выводятся: перенаправьте вывод\n"
                   "                       в файл или программу\n"
                   "  --format ФОРМАТ      solve: text (по умолчанию, как подсказка картинки\n"
                   "                       в окне), json или csv; table: csv (по умолчанию),\n"
                   "                       json или md; render: bmp, png, svg или pdf (без\n"
                   "                       него — по расширению файла; расширение .bmp, .png,\n"
                   "                       .svg или .pdf, не совпадающее с ним, — ошибка)\n"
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
                   "                       решаются; тогда состояние выхода 2. Строка файла\n"
                   "                       — не длиннее 65 536 байт\n"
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
                   "  %1 render --angle 70 --format svg | gzip > sight.svgz\n"
                   "  %1 solve --height 1200 --angle 70 --speed 500 --format json\n"
                   "  %1 solve --height 4000ft --speed 240kt --units imperial\n"
                   "  printf 'height,angle\\n800,45\\n1200,70\\n' | %1 solve --batch - --format "
                   "csv\n"
                   "  %1 table --height 200:2000:100 --angle 30:80:10 --format md\n"
                   "  %1 card --height 600 --angle 65 --target tank --page A4 -o card.pdf\n"
                   "  %1 card --height 600 -o - > card.pdf\n"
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

QString missing_value(const QString& option) {
    return translated(QT_TRANSLATE_NOOP("cli", "у параметра «%1» нет значения")).arg(option);
}

QString repeated_option(const QString& option, long long times) {
    if (times == 2)
        return translated(QT_TRANSLATE_NOOP("cli", "параметр «%1» указан дважды")).arg(option);
    return translated(QT_TRANSLATE_NOOP("cli", "параметр «%1» указан %2"))
        .arg(option,
             counted("cli", times, QT_TRANSLATE_NOOP("cli", "%1 раз"),
                     QT_TRANSLATE_NOOP("cli", "%1 раза"), QT_TRANSLATE_NOOP("cli", "%1 раз")));
}

QString bad_grid(const QString& option, const QString& value) {
    return translated(QT_TRANSLATE_NOOP("cli", "%1 «%2»: нужно число или сетка ОТ:ДО:ШАГ, например "
                                               "200:2000:100"))
        .arg(option, value);
}

QString rows_counted(qint64 rows) {
    return counted("cli", rows, QT_TRANSLATE_NOOP("cli", "%1 строка"),
                   QT_TRANSLATE_NOOP("cli", "%1 строки"), QT_TRANSLATE_NOOP("cli", "%1 строк"));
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
