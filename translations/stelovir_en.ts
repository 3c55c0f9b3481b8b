<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>app</name>
    <message>
        <source>Не найден графический дисплей: окну негде открыться.
Запустите окно на виртуальном экране: xvfb-run -a stelovir
или работайте из командной строки: stelovir --help</source>
        <translation>No graphical display found: the window has nowhere to open.
Run the window on a virtual screen: xvfb-run -a stelovir
or work from the command line: stelovir --help</translation>
    </message>
    <message>
        <source>Модуль Qt для экрана «%1» не установлен.
Выберите другой (QT_QPA_PLATFORM=xcb или wayland) или установите его;
без экрана работает командная строка: stelovir --help</source>
        <translation>The Qt platform plugin “%1” is not installed.
Choose another (QT_QPA_PLATFORM=xcb or wayland) or install it;
the command line works without a screen: stelovir --help</translation>
    </message>
    <message>
        <source>Запустите окно на виртуальном экране: xvfb-run -a stelovir
или работайте из командной строки: stelovir --help</source>
        <translation>Run the window on a virtual screen: xvfb-run -a stelovir
or work from the command line: stelovir --help</translation>
    </message>
    <message>
        <source>Дисплей X11 «%1» недоступен: %2.</source>
        <translation>The X11 display “%1” cannot be reached: %2.</translation>
    </message>
    <message>
        <source>Дисплей X11 не назван: переменная DISPLAY пуста.</source>
        <translation>No X11 display is named: DISPLAY is empty.</translation>
    </message>
    <message>
        <source>Дисплей Wayland «%1» недоступен: %2.</source>
        <translation>The Wayland display “%1” cannot be reached: %2.</translation>
    </message>
    <message>
        <source>Дисплей Wayland не назван: переменная WAYLAND_DISPLAY пуста.</source>
        <translation>No Wayland display is named: WAYLAND_DISPLAY is empty.</translation>
    </message>
    <message>
        <source>модуль Qt для него не установлен</source>
        <translation>its Qt platform plugin is not installed</translation>
    </message>
    <message>
        <source>Экран «%1», выбранный в %2, недоступен:</source>
        <translation>The platform “%1” chosen in %2 cannot be used:</translation>
    </message>
    <message>
        <source>Дисплей X11 «%1» доступен: QT_QPA_PLATFORM=xcb stelovir</source>
        <translation>The X11 display “%1” can be reached: QT_QPA_PLATFORM=xcb stelovir</translation>
    </message>
    <message>
        <source>Дисплей Wayland «%1» доступен: QT_QPA_PLATFORM=wayland stelovir</source>
        <translation>The Wayland display “%1” can be reached: QT_QPA_PLATFORM=wayland stelovir</translation>
    </message>
    <message>
        <source>нет сокета %1 (сервер не запущен)</source>
        <translation>no socket %1 (no server runs there)</translation>
    </message>
    <message>
        <source>%1 не принимает подключений (сервер не запущен)</source>
        <translation>%1 takes no connections (no server runs there)</translation>
    </message>
    <message>
        <source>нет доступа к %1</source>
        <translation>no access to %1</translation>
    </message>
    <message>
        <source>%1 не ответил за 5 секунд</source>
        <translation>%1 did not answer within 5 seconds</translation>
    </message>
    <message>
        <source>имя дисплея не разобрать</source>
        <translation>the display name cannot be read</translation>
    </message>
    <message>
        <source>узел «%1» не найден</source>
        <translation>the host “%1” is not found</translation>
    </message>
    <message>
        <source>сервер отказал в подключении</source>
        <translation>the server refused the connection</translation>
    </message>
    <message>
        <source>сервер отказал в подключении: %1</source>
        <translation>the server refused the connection: %1</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR не задан</source>
        <translation>XDG_RUNTIME_DIR is not set</translation>
    </message>
</context>
<context>
    <name>caption</name>
    <message>
        <source>Высота сброса:</source>
        <translation>Release height:</translation>
    </message>
    <message>
        <source>Угол пикирования:</source>
        <translation>Dive angle:</translation>
    </message>
    <message>
        <source>Скорость самолета:</source>
        <translation>Aircraft speed:</translation>
    </message>
    <message>
        <source>Скорость цели:</source>
        <translation>Target speed:</translation>
    </message>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <source>град</source>
        <translation>deg</translation>
    </message>
    <message>
        <source>км/ч</source>
        <translation>km/h</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>stelovir %1
</source>
        <translation>stelovir %1
</translation>
    </message>
    <message>
        <source>Справка: %1 --help</source>
        <translation>Help: %1 --help</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>лишнее слово «%1»: команда уже указана</source>
        <translation>extra word “%1”: the command is given already</translation>
    </message>
    <message>
        <source>у параметра «%1» нет значения</source>
        <translation>the option “%1” has no value</translation>
    </message>
    <message>
        <source>параметр «%1» не принимает значения</source>
        <translation>the option “%1” takes no value</translation>
    </message>
    <message>
        <source>параметр «%1» не относится к команде %2</source>
        <translation>the option “%1” does not belong to the command %2</translation>
    </message>
    <message>
        <source>параметр «%1» нужен командам render, solve, table и card: укажите команду</source>
        <translation>the option “%1” is for the commands render, solve, table and card: give a command</translation>
    </message>
    <message>
        <source>%1 «%2», значение %3: %4</source>
        <translation>%1 “%2”, value %3: %4</translation>
    </message>
    <message>
        <source>--scale «%1»: масштаб прицела — от 5 до 200 % с шагом 5</source>
        <translation>--scale “%1”: the sight scale is 5 to 200 % in steps of 5</translation>
    </message>
    <message>
        <source>--reticle «%1»: такого прицела нет; есть revi, mk3, mk8 и type89 (Revi, MK3, MK8, «Тип 89»)</source>
        <translation>--reticle “%1”: no such sight; there are revi, mk3, mk8 and type89 (Revi, MK3, MK8, “Type 89”)</translation>
    </message>
    <message>
        <source>--target «%1»: такой цели нет; есть circle, tank и carrier («Круг», «Танк Т-34», «Авианосец Акаги»)</source>
        <translation>--target “%1”: no such target; there are circle, tank and carrier (“Circle”, “T-34 tank”, “Akagi carrier”)</translation>
    </message>
    <message>
        <source>--errors «%1»: нужны три числа через запятую — погрешности высоты, угла и скорости, например 50,5,50; дробная часть пишется через точку</source>
        <translation>--errors “%1”: three numbers separated by commas are needed, the errors of the height, the angle and the speed, for example 50,5,50; a fraction is written with a point</translation>
    </message>
    <message>
        <source>--center «%1»: нужны два целых числа миллиметров через запятую, от -10000 до 10000, например 44,43</source>
        <translation>--center “%1”: two whole numbers of millimetres separated by a comma are needed, from -10000 to 10000, for example 44,43</translation>
    </message>
    <message>
        <source>--dpi «%1»: нужно целое число точек на дюйм от 96 до 1200</source>
        <translation>--dpi “%1”: a whole number of dots per inch from 96 to 1200 is needed</translation>
    </message>
    <message>
        <source>--dpi относится только к картинкам .bmp и .png: .svg и .pdf — векторные рисунки</source>
        <translation>--dpi is only for .bmp and .png pictures: .svg and .pdf are vector drawings</translation>
    </message>
    <message>
        <source>--lang «%1»: такого языка нет; есть ru (русский, по умолчанию) и en (английский)</source>
        <translation>--lang “%1”: no such language; there are ru (Russian, the default) and en (English)</translation>
    </message>
    <message>
        <source>--page «%1»: размер страницы — A5, A4 или letter</source>
        <translation>--page “%1”: the page size is A5, A4 or letter</translation>
    </message>
    <message>
        <source>«%1»: карточка пишется в PDF, имя файла должно кончаться на .pdf</source>
        <translation>“%1”: the card is written as PDF, the file name must end in .pdf</translation>
    </message>
    <message>
        <source>%1 «%2»: нужно число или сетка ОТ:ДО:ШАГ, например 200:2000:100</source>
        <translation>%1 “%2”: a number or a grid FROM:TO:STEP is needed, for example 200:2000:100</translation>
    </message>
    <message>
        <source>%1 «%2»: сетка пуста — её начало больше конца</source>
        <translation>%1 “%2”: the grid is empty, its start is beyond its end</translation>
    </message>
    <message>
        <source>%1 «%2»: шаг сетки должен быть больше нуля</source>
        <translation>%1 “%2”: the grid&apos;s step must be greater than zero</translation>
    </message>
    <message>
        <source>%1 «%2»: в сетке больше миллиона значений</source>
        <translation>%1 “%2”: the grid has more than a million values</translation>
    </message>
    <message>
        <source>%1 «%2»: команда %3 берёт одно значение, не сетку</source>
        <translation>%1 “%2”: the command %3 takes one value, not a grid</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1».
%2</source>
        <translation>The file “%1” could not be written.
%2</translation>
    </message>
    <message>
        <source>Картинку не удалось записать в формате %1</source>
        <translation>The picture could not be encoded as %1</translation>
    </message>
    <message>
        <source>Карточка не записана: текст «%1» не помещается на странице</source>
        <translation>The card was not written: the text “%1” does not fit on the page</translation>
    </message>
    <message>
        <source>Стеловир: картинка прицела, %1 м, %2 град, %3 км/ч</source>
        <translation>Stelovir: sight picture, %1 m, %2 deg, %3 km/h</translation>
    </message>
    <message>
        <source>Стеловир</source>
        <translation>Stelovir</translation>
    </message>
    <message>
        <source>Стеловир — карточка бомбометания с пикирования</source>
        <translation>Stelovir: dive bombing card</translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Решение</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>По высотам сброса (продолжение)</source>
        <translation>By release height (continued)</translation>
    </message>
    <message>
        <source>Страница %1 из %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Масштаб прицела</source>
        <translation>Sight scale</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Тип прицела</source>
        <translation>Sight type</translation>
    </message>
    <message>
        <source>Маркер цели</source>
        <translation>Target marker</translation>
    </message>
    <message>
        <source>Погрешность</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Центр прицела</source>
        <translation>Sight centre</translation>
    </message>
    <message>
        <source>%1, %2&#xa0;мм</source>
        <translation>%1, %2&#xa0;mm</translation>
    </message>
    <message>
        <source>Время, с</source>
        <translation>Time, s</translation>
    </message>
    <message>
        <source>Упреждение, град</source>
        <translation>Lead, deg</translation>
    </message>
    <message>
        <source>Вынос, мм</source>
        <translation>Offset, mm</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>не учитывается</source>
        <translation>not allowed for</translation>
    </message>
    <message>
        <source>Угол пикирования, град</source>
        <translation>Dive angle, deg</translation>
    </message>
    <message>
        <source>Время падения, с</source>
        <translation>Fall time, s</translation>
    </message>
    <message>
        <source>Угол упреждения, °</source>
        <translation>Lead angle, °</translation>
    </message>
    <message>
        <source>Вынос прицела, мм</source>
        <translation>Sight offset, mm</translation>
    </message>
    <message>
        <source>Вынос «+», мм</source>
        <translation>Offset “+”, mm</translation>
    </message>
    <message>
        <source>Вынос «−», мм</source>
        <translation>Offset “−”, mm</translation>
    </message>
    <message>
        <source>в таблице карточки вышло бы %1, а можно не больше %2</source>
        <translation>the card&apos;s table would have %1, and at most %2 are allowed</translation>
    </message>
    <message>
        <source>Высота сброса, %1</source>
        <translation>Release height, %1</translation>
    </message>
    <message>
        <source>Скорость самолета, %1</source>
        <translation>Aircraft speed, %1</translation>
    </message>
    <message>
        <source>Скорость цели, %1</source>
        <translation>Target speed, %1</translation>
    </message>
    <message>
        <source>±%1&#xa0;%2, ±%3&#xa0;град, ±%4&#xa0;%5</source>
        <translation>±%1&#xa0;%2, ±%3&#xa0;deg, ±%4&#xa0;%5</translation>
    </message>
    <message>
        <source>По высотам сброса: угол %1&#xa0;град, скорость %2&#xa0;%3, масштаб %4&#xa0;%</source>
        <translation>By release height: angle %1&#xa0;deg, speed %2&#xa0;%3, scale %4&#xa0;%</translation>
    </message>
    <message>
        <source>%1&#xa0;%2, %3&#xa0;град, %4&#xa0;%5, масштаб %6&#xa0;%, %7</source>
        <translation>%1&#xa0;%2, %3&#xa0;deg, %4&#xa0;%5, scale %6&#xa0;%, %7</translation>
    </message>
    <message>
        <source>Высота, %1</source>
        <translation>Height, %1</translation>
    </message>
    <message>
        <source>Дальность, %1</source>
        <translation>Range, %1</translation>
    </message>
    <message>
        <source>параметр «%1» указан %2</source>
        <translation>the option “%1” is given %2</translation>
    </message>
    <message>
        <source>%1 раз</source>
        <translation>%1 times</translation>
    </message>
    <message>
        <source>%1 раза</source>
        <translation>%1 times</translation>
    </message>
    <message>
        <source>%1 %2: %3</source>
        <translation>%1 %2: %3</translation>
    </message>
    <message>
        <source>%1 строка</source>
        <translation>%1 row</translation>
    </message>
    <message>
        <source>%1 строки</source>
        <translation>%1 rows</translation>
    </message>
    <message>
        <source>%1 строк</source>
        <translation>%1 rows</translation>
    </message>
    <message>
        <source>замечание: %1 %2 читается как %3, как в поле окна</source>
        <translation>note: %1 %2 reads as %3, as in the window&apos;s box</translation>
    </message>
    <message>
        <source>замечание: %1 %2 становится %3: полоса прокрутки окна округляет значение до целого</source>
        <translation>note: %1 %2 becomes %3: the window&apos;s scroll bar rounds the value to a whole number</translation>
    </message>
    <message>
        <source>--format «%1»: %2 пишет в форматах %3</source>
        <translation>--format “%1”: %2 writes the formats %3</translation>
    </message>
    <message>
        <source>--units «%1»: единицы — metric (м, км/ч) или imperial (фт, уз)</source>
        <translation>--units “%1”: the units are metric (m, km/h) or imperial (ft, kt)</translation>
    </message>
    <message>
        <source>«%1» (%2&#xa0;%3)</source>
        <translation>“%1” (%2&#xa0;%3)</translation>
    </message>
    <message>
        <source>Строка %1:</source>
        <translation>Line %1:</translation>
    </message>
    <message>
        <source>строка %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>--batch: не удалось прочитать файл «%1»: %2</source>
        <translation>--batch: the file “%1” could not be read: %2</translation>
    </message>
    <message>
        <source>--batch: в файле нет заголовка с именами входных данных, например height,angle</source>
        <translation>--batch: the file has no header naming the inputs, for example height,angle</translation>
    </message>
    <message>
        <source>--batch: столбец «%1» в заголовке: нужны разные имена из height, angle, speed, scale, reticle, target, target-speed, errors, center</source>
        <translation>--batch: the column “%1” in the header: distinct names from height, angle, speed, scale, reticle, target, target-speed, errors, center are needed</translation>
    </message>
    <message>
        <source>%1, а в заголовке %2</source>
        <translation>%1, and the header has %2</translation>
    </message>
    <message>
        <source>%1 поле</source>
        <translation>%1 field</translation>
    </message>
    <message>
        <source>%1 поля</source>
        <translation>%1 fields</translation>
    </message>
    <message>
        <source>%1 полей</source>
        <translation>%1 fields</translation>
    </message>
    <message>
        <source>параметр «%1» не нужен с --batch: входные данные берутся из столбцов файла</source>
        <translation>the option “%1” is not for --batch: the inputs come from the file&apos;s columns</translation>
    </message>
    <message>
        <source>в таблице вышло бы %1, а можно не больше %2</source>
        <translation>the table would have %1, and at most %2 are allowed</translation>
    </message>
    <message>
        <source>замечание: так же округляются и другие значения сетки %1 «%2»</source>
        <translation>note: other values of the grid %1 “%2” are rounded the same way</translation>
    </message>
    <message>
        <source>Дальность по земле, %1</source>
        <translation>Ground range, %1</translation>
    </message>
    <message>
        <source>Угол упреждения, мил</source>
        <translation>Lead angle, mil</translation>
    </message>
    <message>
        <source>параметр «%1» указан дважды</source>
        <translation>the option “%1” is given twice</translation>
    </message>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>команде card нужен файл: -o ФАЙЛ.pdf, или -o - для стандартного вывода</source>
        <translation>the command card needs a file: -o FILE.pdf, or -o - for standard output</translation>
    </message>
    <message>
        <source>%1 — двоичный формат, в терминал он не выводится: перенаправьте вывод, например «&gt; %2», или укажите файл: -o %2</source>
        <translation>%1 is a binary format and is not written to a terminal: redirect the output, for example “&gt; %2”, or name a file: -o %2</translation>
    </message>
    <message>
        <source>команде render нужен файл: -o ФАЙЛ, а для стандартного вывода — формат: --format bmp, png, svg или pdf</source>
        <translation>the command render needs a file: -o FILE, or for standard output a format: --format bmp, png, svg or pdf</translation>
    </message>
    <message>
        <source>«%1»: расширение имени файла (.%2) не совпадает с --format %3</source>
        <translation>“%1”: the file name&apos;s extension (.%2) does not match --format %3</translation>
    </message>
    <message>
        <source>«%1»: имя файла картинки должно кончаться на .bmp, .png, .svg или .pdf, иначе укажите формат: --format bmp, png, svg или pdf</source>
        <translation>“%1”: the name of a picture file must end in .bmp, .png, .svg or .pdf, or else give the format: --format bmp, png, svg or pdf</translation>
    </message>
    <message>
        <source>Стеловир: карточка сброса, %1 %2, %3 град, %4 %5</source>
        <translation>Stelovir: release card, %1 %2, %3 deg, %4 %5</translation>
    </message>
    <message>
        <source>%1 «%2»: %3</source>
        <translation>%1 “%2”: %3</translation>
    </message>
    <message>
        <source>%1 %2: число слишком велико</source>
        <translation>%1 %2: the number is too large</translation>
    </message>
    <message>
        <source>Нет такого файла</source>
        <translation>No such file</translation>
    </message>
    <message>
        <source>Это каталог, а не файл</source>
        <translation>A folder, not a file</translation>
    </message>
    <message>
        <source>Поток ввода закрыт</source>
        <translation>The input stream is closed</translation>
    </message>
    <message>
        <source>Файл не прочитан (системная ошибка %1)</source>
        <translation>File not read (system error %1)</translation>
    </message>
    <message>
        <source>значение «%1» в столбце без имени</source>
        <translation>the value “%1” in a column without a name</translation>
    </message>
    <message>
        <source>кавычка, открытая в этой строке, не закрыта до конца файла</source>
        <translation>the quote opened on this line is not closed before the end of the file</translation>
    </message>
    <message>
        <source>кавычка, открытая в этой строке, не закрыта и через %1 байт</source>
        <translation>the quote opened on this line is not closed within %1 bytes</translation>
    </message>
    <message>
        <source>--batch: не удалось прочитать стандартный ввод: %1</source>
        <translation>--batch: standard input could not be read: %1</translation>
    </message>
    <message>
        <source>--batch: стандартный ввод — тот же файл, что и вывод</source>
        <translation>--batch: standard input is the same file as the output</translation>
    </message>
    <message>
        <source>--batch: файл «%1» — тот же файл, что и вывод</source>
        <translation>--batch: the file “%1” is the same file as the output</translation>
    </message>
    <message>
        <source>строка длиннее %1 байт</source>
        <translation>the line is longer than %1 bytes</translation>
    </message>
    <message>
        <source>--batch: заголовок: %1</source>
        <translation>--batch: the header: %1</translation>
    </message>
    <message>
        <source>--batch: стандартный ввод прочитан не до конца: %1</source>
        <translation>--batch: standard input was not read to its end: %1</translation>
    </message>
    <message>
        <source>--batch: файл «%1» прочитан не до конца: %2</source>
        <translation>--batch: the file “%1” was not read to its end: %2</translation>
    </message>
    <message>
        <source>«%1» — не единица длины: длина пишется в метрах (без единицы или m) или в футах (ft, feet, foot)</source>
        <translation>“%1” is no unit of length: a length is written in metres (without a unit or m) or in feet (ft, feet, foot)</translation>
    </message>
    <message>
        <source>«%1» — не единица скорости: скорость пишется в км/ч (без единицы или km/h, kmh, kph), в узлах (kt, kts, kn, knot, knots), в милях в час (mph) или в метрах в секунду (m/s, mps)</source>
        <translation>“%1” is no unit of speed: a speed is written in km/h (without a unit or km/h, kmh, kph), in knots (kt, kts, kn, knot, knots), in miles an hour (mph) or in metres a second (m/s, mps)</translation>
    </message>
    <message>
        <source>«%1» — не единица: угол пишется в градусах, без единицы</source>
        <translation>“%1” is no unit: an angle is written in degrees, without a unit</translation>
    </message>
    <message>
        <source>перед «%1» нужно одно число, записанное цифрами с точкой, например 12.5%1</source>
        <translation>“%1” must follow one number written in digits with a point, for example 12.5%1</translation>
    </message>
    <message>
        <source>%1 «%2»: единица пишется у каждого числа сетки, одна и та же, или ни у одного</source>
        <translation>%1 “%2”: a unit is written on each number of the grid, the same one, or on none</translation>
    </message>
    <message>
        <source>Стеловир: расчёт выноса прицела при бомбометании с пикирования.

Использование:
  %1 [--lang en]       открыть окно программы
  %1 render ВВОД -o ФАЙЛ|- [--format bmp|png|svg|pdf] [--dpi ТОЧЕК]
  %1 render ВВОД --format bmp|png|svg|pdf [--dpi ТОЧЕК]
  %1 solve ВВОД [--format text|json|csv] [--units ЕДИНИЦЫ] [-o ФАЙЛ]
  %1 solve --batch ФАЙЛ.csv|- [--format text|json|csv] [--units ЕДИНИЦЫ]
  %1 table ВВОД [--format csv|json|md] [--units ЕДИНИЦЫ] [-o ФАЙЛ]
  %1 card ВВОД [--page A5|A4|letter] [--units ЕДИНИЦЫ] -o ФАЙЛ.pdf|-
  %1 --help | --version

Команды:
  render   записать картинку прицела: .bmp (тот же файл, что пишет кнопка
           «Сохранить картинку»), .png (те же точки), .svg или .pdf
           (векторный рисунок в натуральную величину)
  solve    вывести решение: время падения, дальность по земле, угол
           упреждения (в градусах и милах НАТО, 6400 в круге) и вынос
           прицела, с --errors и отметки погрешности
  table    вывести таблицу решений по сетке высот, углов и скоростей,
           не больше 1 000 000 строк
  card     записать карточку для наколенного планшета (PDF): картинку
           в натуральную величину, исходные данные, решение и таблицу
           по высотам сброса, не больше 1000 строк

Ввод, общий для всех команд. Каждое значение проверяется так же, как его
поле в окне, и с тем же сообщением; без параметра остаётся значение,
с которым открывается окно (в скобках):
  --height М           высота сброса, м, от 100 до 3000 (400)
  --angle ГРАД         угол пикирования, град, от 1 до 90 (60)
  --speed КМ/Ч         скорость самолета, км/ч, от 100 до 700 (440)
  --scale ПРОЦЕНТ      масштаб прицела, %, от 5 до 200 с шагом 5 (100)
  --reticle ИМЯ        тип прицела: revi, mk3, mk8, type89 или имя из списка
                       окна: Revi, MK3, MK8, «Тип 89» (Revi)
  --target ИМЯ         показать маркер цели: circle, tank, carrier или «Круг»,
                       «Танк Т-34», «Авианосец Акаги» (маркера нет)
  --target-speed КМ/Ч  скорость цели, км/ч, любое число (0): с положительной
                       цель уходит от самолета по его курсу, с отрицательной
                       идёт ему навстречу; её маркер сдвигается туда, где
                       цель должна быть в миг сброса
  --errors В,У,С       учитывать погрешность высоты, м (от 0 до 100), угла
                       пикирования, град (от 0 до 10) и скорости, км/ч
                       (от 0 до 100) (не учитывается)
  --center X,Y         центр прицела, целые мм от -10000 до 10000 (44,43)
Число читается, как его читает поле окна: дробная часть пишется через
точку, «12,5» читается как 12. Высоту, угол и скорость с дробной частью
полоса прокрутки окна округляет до целого; об этом выводится замечание.
Длину и скорость можно дать с единицей: длину в m или ft (feet, foot),
скорость в km/h (kmh, kph), kt (kts, kn, knot, knots), mph или m/s (mps),
например 1500ft, 240kt, 300mph, 120m/s; без единицы это метры и км/ч.
Другие буквы после числа — ошибка. Значение переводится в метры и км/ч
и проверяется, как в окне; сообщение называет обе единицы.
Имена (прицелы, цели, форматы, страницы, единицы) пишутся в любом регистре.

Сетка: в table у --height, --angle и --speed, в card у --height
  ОТ:ДО:ШАГ            значения от ОТ до ДО с шагом ШАГ, например 200:2000:100;
                       одно число — одно значение. Единица пишется у
                       каждого числа или ни у одного: 1000ft:5000ft:500ft.
                       Шаги считаются в десятичных дробях, и к каждому
                       значению сетки применяется то же правило, что solve
                       применяет к тому же числу: то же сообщение и то же
                       замечание об округлении, в строке то число, которое
                       берёт окно. В card --height можно дать дважды:
                       высотой картинки и сеткой таблицы (без сетки: 9
                       высот через 50 м вокруг высоты картинки на A5,
                       13 на letter, 15 на A4).

Прочее:
  -o, --output ФАЙЛ    куда записать; «-» и /dev/stdout — стандартный
                       вывод, у всех команд. Без -o в стандартный вывод
                       пишут solve, table и render с --format. BMP, PNG
                       и PDF в терминал не выводятся: перенаправьте вывод
                       в файл или программу
  --format ФОРМАТ      solve: text (по умолчанию, как подсказка картинки
                       в окне), json или csv; table: csv (по умолчанию),
                       json или md; render: bmp, png, svg или pdf (без
                       него — по расширению файла; расширение .bmp, .png,
                       .svg или .pdf, не совпадающее с ним, — ошибка)
  --units ЕДИНИЦЫ      solve, table и card: metric — м и км/ч (по
                       умолчанию), imperial — футы и узлы; картинка
                       и BMP всегда метрические
  --batch ФАЙЛ         solve: решить каждую строку файла CSV («-» —
                       стандартный ввод). Его заголовок называет входные
                       данные именами параметров без дефисов: height,
                       angle, speed, scale, reticle, target, target-speed,
                       errors, center; столбца нет или ячейка пуста —
                       начальное значение. На каждую строку один ответ;
                       отклонённая строка — с номером строки файла
                       и сообщением поля (в csv и json в столбце error,
                       в text в стандартный вывод ошибок), остальные
                       решаются; тогда состояние выхода 2. Строка файла
                       — не длиннее 65 536 байт
  --dpi ТОЧЕК          render .bmp и .png: точек на дюйм, от 96 до 1200
                       (96, как у окна)
  --page РАЗМЕР        card: A5 (по умолчанию), A4 или letter
  --lang ЯЗЫК          язык окна и команд: ru — русский (по умолчанию),
                       en — английский
  -h, --help           эта справка
  -v, --version        версия программы
Параметры Qt (-platform, -style и другие) передаются окну; render и card
работают без дисплея.

Примеры:
  %1 render --height 800 --angle 45 --reticle mk3 -o sight.bmp
  %1 render --target tank --target-speed 36 --errors 50,5,50 -o sight.svg
  %1 render --angle 70 --format svg | gzip &gt; sight.svgz
  %1 solve --height 1200 --angle 70 --speed 500 --format json
  %1 solve --height 4000ft --speed 240kt --units imperial
  printf &apos;height,angle\n800,45\n1200,70\n&apos; | %1 solve --batch - --format csv
  %1 table --height 200:2000:100 --angle 30:80:10 --format md
  %1 card --height 600 --angle 65 --target tank --page A4 -o card.pdf
  %1 card --height 600 -o - &gt; card.pdf

Состояние выхода: 0 — готово; 1 — файл не записан; 2 — неверный вызов
или значение, которое окно не принимает (в --batch — хоть одна строка);
3 — окну не найден дисплей.
</source>
        <translation>Stelovir: sight offset calculator for dive bombing.

Usage:
  %1 [--lang en]       open the program&apos;s window
  %1 render INPUT -o FILE|- [--format bmp|png|svg|pdf] [--dpi DOTS]
  %1 render INPUT --format bmp|png|svg|pdf [--dpi DOTS]
  %1 solve INPUT [--format text|json|csv] [--units UNITS] [-o FILE]
  %1 solve --batch FILE.csv|- [--format text|json|csv] [--units UNITS]
  %1 table INPUT [--format csv|json|md] [--units UNITS] [-o FILE]
  %1 card INPUT [--page A5|A4|letter] [--units UNITS] -o FILE.pdf|-
  %1 --help | --version

Commands:
  render   write the sight picture: .bmp (the file the &quot;Save picture&quot;
           button writes), .png (the same pixels), .svg or .pdf
           (a vector drawing at true size)
  solve    print the solution: fall time, ground range, lead angle (in
           degrees and NATO mils, 6400 to the circle) and sight offset,
           with --errors also the error band&apos;s marks
  table    print a table of solutions over a grid of heights, angles
           and speeds, at most 1,000,000 rows
  card     write a kneeboard card (PDF): the picture at true size,
           the inputs, the solution and a table over release heights,
           at most 1000 rows

Input, shared by all commands. Each value is checked as its box in the
window checks it, with the same message; an option not given keeps the
value the window opens with (in brackets):
  --height M           release height, m, 100 to 3000 (400)
  --angle DEG          dive angle, deg, 1 to 90 (60)
  --speed KMH          aircraft speed, km/h, 100 to 700 (440)
  --scale PERCENT      sight scale, %, 5 to 200 in steps of 5 (100)
  --reticle NAME       sight type: revi, mk3, mk8, type89 or a name from the
                       window&apos;s list: Revi, MK3, MK8, &quot;Type 89&quot; (Revi)
  --target NAME        show a target marker: circle, tank, carrier or
                       &quot;Circle&quot;, &quot;T-34 tank&quot;, &quot;Akagi carrier&quot; (no marker)
  --target-speed KMH   target speed, km/h, any number (0): a positive one
                       moves the target away from the aircraft along its
                       track, a negative one towards it; the marker moves to
                       where the target has to be at the moment of release
  --errors H,A,S       allow for errors of the height, m (0 to 100), the dive
                       angle, deg (0 to 10) and the speed, km/h (0 to 100)
                       (not allowed for)
  --center X,Y         sight centre, whole mm from -10000 to 10000 (44,43)
A number is read as the window&apos;s box reads it: a fraction is written with
a point, &quot;12,5&quot; reads as 12. A height, angle or speed with a fraction is
rounded to a whole number by the window&apos;s scroll bar; a note says so.
A length or a speed may carry its unit: a length m or ft (feet, foot),
a speed km/h (kmh, kph), kt (kts, kn, knot, knots), mph or m/s (mps), for
example 1500ft, 240kt, 300mph, 120m/s; without one it is metres and km/h.
Other letters after a number are an error. The value is turned into metres
and km/h and checked as in the window; a message names both units.
Names (sights, targets, formats, pages, units) may be written in any case.

Grid: in table for --height, --angle and --speed, in card for --height
  FROM:TO:STEP         values from FROM to TO in steps of STEP, for example
                       200:2000:100; one number is one value. A unit is
                       written on each number or on none: 1000ft:5000ft:500ft.
                       The steps are taken in decimal, and every value of
                       the grid gets the rule solve applies to the same
                       number: the same message and the same note on
                       rounding, and its row holds the number the window
                       takes. In card --height may be given twice: the
                       picture&apos;s height and the table&apos;s grid (without a
                       grid: 9 heights 50 m apart around the picture&apos;s
                       height on A5, 13 on letter, 15 on A4).

Other:
  -o, --output FILE    where to write; &quot;-&quot; and /dev/stdout are standard
                       output, for every command. Without -o solve, table
                       and render with --format write to standard output.
                       BMP, PNG and PDF are not written to a terminal:
                       redirect the output to a file or a program
  --format FORMAT      solve: text (the default, as the picture&apos;s tooltip
                       in the window), json or csv; table: csv (the
                       default), json or md; render: bmp, png, svg or pdf
                       (without it, by the file&apos;s extension; an extension
                       .bmp, .png, .svg or .pdf that differs is an error)
  --units UNITS        solve, table and card: metric, m and km/h (the
                       default), or imperial, feet and knots; the picture
                       and the BMP are always metric
  --batch FILE         solve: solve every row of a CSV file (&quot;-&quot;: standard
                       input). Its header names the inputs by the options&apos;
                       names without dashes: height, angle, speed, scale,
                       reticle, target, target-speed, errors, center; a
                       column left out or an empty cell takes the start-up
                       value. One answer per row; a rejected row comes with
                       its line number in the file and the box&apos;s message
                       (in the column error for csv and json, on standard
                       error for text), the other rows are still solved;
                       the exit status is then 2. A line of the file is at
                       most 65,536 bytes
  --dpi DOTS           render .bmp and .png: dots per inch, 96 to 1200
                       (96, as in the window)
  --page SIZE          card: A5 (the default), A4 or letter
  --lang LANGUAGE      language of the window and the commands: ru, Russian
                       (the default), or en, English
  -h, --help           this help
  -v, --version        the program&apos;s version
Qt&apos;s options (-platform, -style and others) go to the window; render and
card work without a display.

Examples:
  %1 render --height 800 --angle 45 --reticle mk3 -o sight.bmp
  %1 render --target tank --target-speed 36 --errors 50,5,50 -o sight.svg
  %1 render --angle 70 --format svg | gzip &gt; sight.svgz
  %1 solve --height 1200 --angle 70 --speed 500 --format json
  %1 solve --height 4000ft --speed 240kt --units imperial
  printf &apos;height,angle\n800,45\n1200,70\n&apos; | %1 solve --batch - --format csv
  %1 table --height 200:2000:100 --angle 30:80:10 --format md
  %1 card --height 600 --angle 65 --target tank --page A4 -o card.pdf
  %1 card --height 600 -o - &gt; card.pdf

Exit status: 0, done; 1, a file was not written; 2, a wrong call or a value
the window does not accept (with --batch, any row); 3, no display found for
the window.
</translation>
    </message>
    <message>
        <source>неизвестная команда «%1»: есть render, solve, table, card и live</source>
        <translation>unknown command “%1”: there are render, solve, table, card and live</translation>
    </message>
    <message>
        <source>live: нужен источник, например flightgear:5500; список: stelovir live --help</source>
        <translation>live: a source is needed, for example flightgear:5500; the list: stelovir live --help</translation>
    </message>
    <message>
        <source>высота</source>
        <translation>height</translation>
    </message>
    <message>
        <source>угол пикирования</source>
        <translation>dive angle</translation>
    </message>
    <message>
        <source>скорость</source>
        <translation>speed</translation>
    </message>
    <message>
        <source>%1 с: высота %2 %3, угол %4°, скорость %5 %6</source>
        <translation>%1 s: height %2 %3, angle %4°, speed %5 %6</translation>
    </message>
    <message>
        <source> — вынос прицела %1 мм, упреждение %2° (%3 мил), время падения %4 с, дальность %5 %6</source>
        <translation> — sight offset %1 mm, lead %2° (%3 mil), fall time %4 s, range %5 %6</translation>
    </message>
    <message>
        <source>скорость (вектор) не сходится с изменением положения; скорость берётся по положениям</source>
        <translation>the velocity does not agree with the change of position; the velocity is taken from the positions</translation>
    </message>
    <message>
        <source>вертикальная скорость не сходится с изменением высоты и не используется</source>
        <translation>the vertical speed does not agree with the change of altitude and is not used</translation>
    </message>
    <message>
        <source>путевая скорость не сходится с изменением положения и не используется</source>
        <translation>the ground speed does not agree with the change of position and is not used</translation>
    </message>
    <message>
        <source>угол траектории не сходится с изменением положения и не используется</source>
        <translation>the path angle does not agree with the change of position and is not used</translation>
    </message>
    <message>
        <source>источник «%1»: есть flightgear:ПОРТ, flightgear-native:ПОРТ, xplane:ПОРТ, csv:ФАЙЛ и csv:-</source>
        <translation>source “%1”: there are flightgear:PORT, flightgear-native:PORT, xplane:PORT, csv:FILE and csv:-</translation>
    </message>
    <message>
        <source>источник «%1»: порт — целое число от 0 до 65535</source>
        <translation>source “%1”: the port is a whole number from 0 to 65535</translation>
    </message>
    <message>
        <source>источник «%1»: адрес — IPv4, например 127.0.0.1, или IPv6 в скобках, например [::1]</source>
        <translation>source “%1”: the address is IPv4, for example 127.0.0.1, or IPv6 in brackets, for example [::1]</translation>
    </message>
    <message>
        <source>источник «%1»: после csv: нужен файл или «-»</source>
        <translation>source “%1”: csv: needs a file or “-” after it</translation>
    </message>
    <message>
        <source>источник «%1»: файл не открыт: %2</source>
        <translation>source “%1”: the file was not opened: %2</translation>
    </message>
    <message>
        <source>источник «%1»: порт не открыт: %2</source>
        <translation>source “%1”: the port was not opened: %2</translation>
    </message>
    <message>
        <source>%1: жду пакеты на %2</source>
        <translation>%1: waiting for packets on %2</translation>
    </message>
    <message>
        <source>%1: чтение прервано: %2</source>
        <translation>%1: reading stopped: %2</translation>
    </message>
    <message>
        <source>строка %1: заголовок «%2»: нужны столбцы time, height, angle и speed, каждый один раз</source>
        <translation>line %1: header “%2”: the columns time, height, angle and speed are needed, each once</translation>
    </message>
    <message>
        <source>строка %1: «%2»: не столько полей, сколько в заголовке</source>
        <translation>line %1: “%2”: not as many fields as the header has</translation>
    </message>
    <message>
        <source>строка %1: %2 «%3» — не число</source>
        <translation>line %1: %2 “%3” is not a number</translation>
    </message>
    <message>
        <source>строка %1: %2 «%3» — не конечное число</source>
        <translation>line %1: %2 “%3” is not a finite number</translation>
    </message>
    <message>
        <source>скорость (вектор)</source>
        <translation>the velocity</translation>
    </message>
    <message>
        <source>вертикальная скорость</source>
        <translation>the vertical speed</translation>
    </message>
    <message>
        <source>путевая скорость</source>
        <translation>the ground speed</translation>
    </message>
    <message>
        <source>угол траектории</source>
        <translation>the path angle</translation>
    </message>
    <message>
        <source>%1: %2 снова сходится с изменением положения</source>
        <translation>%1: %2 agrees with the change of position again</translation>
    </message>
    <message>
        <source>%1: пакет отброшен: %2; такие пакеты учитываются, итог — в конце</source>
        <translation>%1: a packet was dropped: %2; such packets are counted, the total comes at the end</translation>
    </message>
    <message>
        <source>неверный размер</source>
        <translation>wrong size</translation>
    </message>
    <message>
        <source>не тот формат или версия</source>
        <translation>another format or version</translation>
    </message>
    <message>
        <source>нечисловые, невозможные или недостающие значения</source>
        <translation>values not numbers, impossible or missing</translation>
    </message>
    <message>
        <source>старше уже принятого</source>
        <translation>older than one taken</translation>
    </message>
    <message>
        <source>от другого отправителя, не первого</source>
        <translation>from another sender than the first</translation>
    </message>
    <message>
        <source>%1: строк прочитано %2, не прочитано %3</source>
        <translation>%1: lines read %2, not readable %3</translation>
    </message>
    <message>
        <source>%1: получено %2, принято %3, пропущено ради более новых %4, отброшено %5</source>
        <translation>%1: received %2, taken %3, passed over for newer ones %4, dropped %5</translation>
    </message>
    <message>
        <source>, повторов пропущено %1</source>
        <translation>, repeats passed over %1</translation>
    </message>
    <message>
        <source>скорость источника ещё проверяется, решения нет</source>
        <translation>the source&apos;s velocity is still being checked, no solution</translation>
    </message>
    <message>
        <source>симулятор на паузе, решения нет</source>
        <translation>the simulator is paused, no solution</translation>
    </message>
    <message>
        <source>вне диапазона окна, решения нет: %1</source>
        <translation>out of the window&apos;s range, no solution: %1</translation>
    </message>
    <message>
        <source>
Прицел вживую, по данным летящего симулятора (FlightGear,
X-Plane) или строкам CSV:
  %1 live ИСТОЧНИК [--format text|json|csv] [--units ЕДИНИЦЫ]
  %1 --live ИСТОЧНИК   окно, поля которого следуют за источником
  источники и их настройка: %1 live --help
</source>
        <translation>
The sight live, from a flying simulator (FlightGear, X-Plane) or from
CSV lines:
  %1 live SOURCE [--format text|json|csv] [--units UNITS]
  %1 --live SOURCE     the window, its boxes following the source
  the sources and how to set them up: %1 live --help
</translation>
    </message>
    <message>
        <source>Прицел вживую: решение на каждое обновление данных летящего симулятора.

Использование:
  %1 live ИСТОЧНИК [--format text|json|csv] [--units ЕДИНИЦЫ]
  %1 --live ИСТОЧНИК      то же в окне

Источники:
  flightgear:ПОРТ         FlightGear, общий протокол stelovir.xml, который
                          поставляется с программой; запуск FlightGear:
                          fgfs --addon=/usr/share/stelovir/flightgear
                          --generic=socket,out,60,127.0.0.1,ПОРТ,udp,stelovir
  flightgear-native:ПОРТ  FlightGear, пакет --native-fdm (FGNetFDM, версия
                          24): fgfs --native-fdm=socket,out,60,127.0.0.1,ПОРТ,udp
  xplane:ПОРТ             X-Plane, вывод DATA по UDP: на экране Data Output
                          отметить для сети строки 20 (широта, долгота,
                          высота) и 21 (положение и скорость), по желанию 3
                          (истинная воздушная скорость), 4 и 18 (для проверки)
  csv:ФАЙЛ, csv:-         строки CSV из файла или стандартного ввода;
                          заголовок time,height,angle,speed: секунды, метры
                          над землёй, градусы, км/ч; длину и скорость можно
                          дать с единицей, как в параметрах (1500ft, 240kt)
  ВИД:АДРЕС:ПОРТ          слушать на другом адресе, не 127.0.0.1 ([::1]
                          для IPv6); тогда пакеты принимаются только
                          от первого отправителя

Высота — над землёй; угол пикирования — угол вектора скорости ниже
горизонта (не тангаж); скорость — истинная воздушная, где источник её даёт,
иначе модуль вектора скорости. Скорость симулятора принимается, только
когда сходится с изменением его положения за последнюю секунду; пока это
не проверено, решения нет; если не сходится — об этом говорится, а скорость
берётся по положениям. Пакет неверного размера или версии, с нечисловыми
или невозможными значениями отбрасывается и учитывается; из пришедших
разом берётся только последний.

На каждое обновление (на каждую строку csv:) — одна строка вывода, сразу:
решение для значений точно как измерены (полоса прокрутки их не
округляет), те же числа, что в окне с --live; значение вне диапазона поля
(высота 100–3000 м, угол 1–90°, скорость 100–700 км/ч) — пометка «вне
диапазона» без решения. --format: text (по умолчанию), json (объект
в строке) или csv; --units imperial — футы и узлы.

В окне (--live) поля высоты, угла и скорости и их полосы показывают
значения источника и не правятся; над картинкой — источник, частота
и возраст данных. Без данных полсекунды, пока источник проверяется или
при значении вне диапазона картинка помечена. Esc или кнопка «Стоп»
заканчивает приём, последние значения остаются в полях; csv: окно
проигрывает в темпе столбца time.

Источник UDP работает, пока программу не остановят (Ctrl+C); csv: — до
конца ввода. Состояние выхода: 0 — готово; 1 — вывод не записан; 2 —
неверный вызов, источник не открыт или строка csv: не прочитана.

Примеры:
  %1 live flightgear:5500
  %1 live xplane:49003 --format json
  %1 live csv:dive.csv --format csv &gt; solutions.csv
</source>
        <translation>The sight live: a solution for every update of a flying simulator.

Usage:
  %1 live SOURCE [--format text|json|csv] [--units UNITS]
  %1 --live SOURCE        the same in the window

Sources:
  flightgear:PORT         FlightGear, the generic protocol stelovir.xml that
                          comes with the program; start FlightGear with
                          fgfs --addon=/usr/share/stelovir/flightgear
                          --generic=socket,out,60,127.0.0.1,PORT,udp,stelovir
  flightgear-native:PORT  FlightGear, the --native-fdm packet (FGNetFDM,
                          version 24): fgfs --native-fdm=socket,out,60,127.0.0.1,PORT,udp
  xplane:PORT             X-Plane, its DATA output over UDP: on its Data Output
                          screen tick rows 20 (latitude, longitude, altitude)
                          and 21 (location and velocity) for the network, if
                          you like also 3 (true airspeed), 4 and 18 (checked)
  csv:FILE, csv:-         CSV lines from a file or standard input; the header
                          time,height,angle,speed: seconds, metres above
                          ground, degrees, km/h; a length or a speed may carry
                          its unit, as in the options (1500ft, 240kt)
  KIND:ADDRESS:PORT       listen on another address than 127.0.0.1 ([::1]
                          for IPv6); packets are then taken from the first
                          sender only

The height is above ground; the dive angle is the angle of the velocity
below the horizon (not the pitch); the speed is the true airspeed where the
source gives one, else the velocity&apos;s magnitude. A simulator&apos;s velocity is
believed only once it agrees with the change of its position over the last
second; until that is checked there is no solution; where it does not
agree, that is said and the velocity is taken from the positions. A packet
of the wrong size or version, with values that are not numbers or are
impossible, is dropped and counted; of those that came at once only the
newest is taken.

One line of output for every update (for every line of csv:), at once: the
solution for the values exactly as measured (no scroll bar rounds them),
the numbers the window gives with --live; a value out of a box&apos;s range
(height 100 to 3000 m, angle 1 to 90°, speed 100 to 700 km/h) is marked
&quot;out of range&quot;, without a solution. --format: text (the default), json (an
object a line) or csv; --units imperial: feet and knots.

In the window (--live) the height, angle and speed boxes and their bars
show the source&apos;s values and cannot be edited; over the picture are the
source, its rate and the age of its data. Without data for half a second,
while the source is being checked, or with a value out of range, the
picture is marked. Esc or the &quot;Stop&quot; button ends the feed, and the boxes
keep the last values; the window replays csv: at the pace of its time
column.

A UDP source runs until the program is stopped (Ctrl+C); csv: until its
input ends. Exit status: 0, done; 1, the output was not written; 2, a wrong
call, a source that could not be opened or a line of csv: not readable.

Examples:
  %1 live flightgear:5500
  %1 live xplane:49003 --format json
  %1 live csv:dive.csv --format csv &gt; solutions.csv
</translation>
    </message>
</context>
<context>
    <name>inputs</name>
    <message>
        <source>Диапазон значений от 100 до 3000</source>
        <translation>Range of values: 100 to 3000</translation>
    </message>
    <message>
        <source>Диапазон значений от 1 до 90</source>
        <translation>Range of values: 1 to 90</translation>
    </message>
    <message>
        <source>Диапазон значений от 100 до 700</source>
        <translation>Range of values: 100 to 700</translation>
    </message>
    <message>
        <source>Диапазон значений от 0 до 100</source>
        <translation>Range of values: 0 to 100</translation>
    </message>
    <message>
        <source>Диапазон значений от 0 до 10</source>
        <translation>Range of values: 0 to 10</translation>
    </message>
</context>
<context>
    <name>language</name>
    <message>
        <source>ru_RU</source>
        <extracomment>The name of the locale whose way of writing numbers the texts follow.</extracomment>
        <translation>en_US</translation>
    </message>
</context>
<context>
    <name>lists</name>
    <message>
        <source>Revi</source>
        <translation>Revi</translation>
    </message>
    <message>
        <source>MK3</source>
        <translation>MK3</translation>
    </message>
    <message>
        <source>MK8</source>
        <translation>MK8</translation>
    </message>
    <message>
        <source>Тип 89</source>
        <translation>Type 89</translation>
    </message>
    <message>
        <source>Круг</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>Танк Т-34</source>
        <translation>T-34 tank</translation>
    </message>
    <message>
        <source>Авианосец Акаги</source>
        <translation>Akagi carrier</translation>
    </message>
</context>
<context>
    <name>output</name>
    <message>
        <source>Картинку не удалось записать в формате BMP</source>
        <translation>The picture could not be encoded as BMP</translation>
    </message>
    <message>
        <source>Нет доступа</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Файловая система открыта только для чтения</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Диск заполнен</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>Превышена дисковая квота</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Нет такого каталога</source>
        <translation>No such folder</translation>
    </message>
    <message>
        <source>Часть пути не является каталогом</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <source>На месте файла находится каталог</source>
        <translation>A folder stands where the file should be</translation>
    </message>
    <message>
        <source>Слишком длинное имя файла</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>Слишком много символических ссылок в пути</source>
        <translation>Too many symbolic links in the path</translation>
    </message>
    <message>
        <source>Открыто слишком много файлов</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Файл слишком велик</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>Ошибка ввода-вывода</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>Файл занят</source>
        <translation>File busy</translation>
    </message>
    <message>
        <source>Файл не записан</source>
        <translation>File not written</translation>
    </message>
    <message>
        <source>Файл не записан (системная ошибка %1)</source>
        <translation>File not written (system error %1)</translation>
    </message>
    <message>
        <source>стандартный вывод</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>стандартный вывод ошибок</source>
        <translation>standard error</translation>
    </message>
    <message>
        <source>На месте файла находится канал (FIFO)</source>
        <translation>A FIFO stands where the file should be</translation>
    </message>
    <message>
        <source>На месте файла находится сокет</source>
        <translation>A socket stands where the file should be</translation>
    </message>
    <message>
        <source>На месте файла находится устройство</source>
        <translation>A device stands where the file should be</translation>
    </message>
    <message>
        <source>Каталог не позволяет создавать в нём файлы</source>
        <translation>The folder does not allow files to be made in it</translation>
    </message>
    <message>
        <source>Канал никто не читает</source>
        <translation>Nobody reads the FIFO</translation>
    </message>
    <message>
        <source>Поток вывода закрыт</source>
        <translation>The output stream is closed</translation>
    </message>
    <message>
        <source>Читающая сторона канала закрыта</source>
        <translation>The reading end of the pipe is closed</translation>
    </message>
    <message>
        <source>Нет такого устройства</source>
        <translation>No such device</translation>
    </message>
    <message>
        <source>Ссылка в общем каталоге принадлежит другому пользователю, запись по ней запрещена</source>
        <translation>The link in a shared folder belongs to another user; writing through it is refused</translation>
    </message>
    <message>
        <source>Имя файла пусто</source>
        <translation>The file name is empty</translation>
    </message>
    <message>
        <source>Рабочий каталог удалён</source>
        <translation>The working folder has been removed</translation>
    </message>
    <message>
        <source>Каталог удалён</source>
        <translation>The folder has been removed</translation>
    </message>
    <message>
        <source>временная копия в памяти</source>
        <translation>the temporary copy in memory</translation>
    </message>
    <message>
        <source>Во временном каталоге нет места (другой каталог задаёт TMPDIR)</source>
        <translation>No room left in the temporary folder (TMPDIR names another)</translation>
    </message>
    <message>
        <source>Файл защищён от изменений (атрибут i, chattr)</source>
        <translation>The file is protected from changes (attribute i, chattr)</translation>
    </message>
    <message>
        <source>Файл разрешено только дополнять (атрибут a, chattr)</source>
        <translation>The file may only be appended to (attribute a, chattr)</translation>
    </message>
    <message>
        <source>Файл занят: его записывает другая программа</source>
        <translation>File busy: another program is writing it</translation>
    </message>
    <message>
        <source>Ссылка ведёт не в файл, а в %1</source>
        <translation>The link leads not to a file but to %1</translation>
    </message>
    <message>
        <source>Переименование между разными файловыми системами невозможно</source>
        <translation>A rename across file systems is not possible</translation>
    </message>
    <message>
        <source>Недостаточно памяти</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Файл на сетевом диске больше не существует</source>
        <translation>The file on the network drive no longer exists</translation>
    </message>
    <message>
        <source>Файловая система не отвечает</source>
        <translation>The file system does not answer</translation>
    </message>
    <message>
        <source>Файловая система не поддерживает запись так</source>
        <translation>The file system does not support writing this way</translation>
    </message>
</context>
<context>
    <name>page</name>
    <message>
        <source>Сменить знак</source>
        <translation>Change sign</translation>
    </message>
    <message>
        <source>Во весь экран</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Выйти из полноэкранного режима</source>
        <translation>Leave full screen</translation>
    </message>
    <message>
        <source>Готова новая версия страницы.</source>
        <translation>A new version of the page is ready.</translation>
    </message>
    <message>
        <source>Обновить</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>readout</name>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <source>фт</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>км/ч</source>
        <translation>km/h</translation>
    </message>
    <message>
        <source>уз</source>
        <translation>kt</translation>
    </message>
    <message>
        <source>%1 %2, %3°, %4 %5</source>
        <translation>%1 %2, %3°, %4 %5</translation>
    </message>
    <message>
        <source>Отметка «%1» (%2): решения нет, отметки на картинке нет</source>
        <translation>Mark “%1” (%2): no solution, no mark on the picture</translation>
    </message>
    <message>
        <source>Отметка «%1» (%2): вынос прицела %3 мм</source>
        <translation>Mark “%1” (%2): sight offset %3 mm</translation>
    </message>
    <message>
        <source>Время падения: %1 с</source>
        <translation>Fall time: %1 s</translation>
    </message>
    <message>
        <source>Дальность по земле: %1 %2</source>
        <translation>Ground range: %1 %2</translation>
    </message>
    <message>
        <source>Угол упреждения: %1° (%2 мил)</source>
        <translation>Lead angle: %1° (%2 mil)</translation>
    </message>
    <message>
        <source>Угол упреждения: %1°</source>
        <translation>Lead angle: %1°</translation>
    </message>
    <message>
        <source>Вынос прицела: %1 мм</source>
        <translation>Sight offset: %1 mm</translation>
    </message>
</context>
<context>
    <name>stelovir::Form1</name>
    <message>
        <source>Стеловир</source>
        <translation>Stelovir</translation>
    </message>
    <message>
        <source>Ошибка ввода данных</source>
        <translation>Input error</translation>
    </message>
    <message>
        <source>Прицел</source>
        <translation>Sight</translation>
    </message>
    <message>
        <source>Высота сброса, м</source>
        <translation>Release height, m</translation>
    </message>
    <message>
        <source>Угол пикирования, град</source>
        <translation>Dive angle, deg</translation>
    </message>
    <message>
        <source>Скорость самолета, км/ч</source>
        <translation>Aircraft speed, km/h</translation>
    </message>
    <message>
        <source>Погрешность высоты, м</source>
        <translation>Height error, m</translation>
    </message>
    <message>
        <source>Погрешность угла пикирования, град</source>
        <translation>Dive angle error, deg</translation>
    </message>
    <message>
        <source>Погрешность скорости, км/ч</source>
        <translation>Speed error, km/h</translation>
    </message>
    <message>
        <source>Скорость цели, км/ч</source>
        <translation>Target speed, km/h</translation>
    </message>
    <message>
        <source>Масштаб прицела</source>
        <translation>Sight scale</translation>
    </message>
    <message>
        <source>Тип прицела</source>
        <translation>Sight type</translation>
    </message>
    <message>
        <source>Маркер цели</source>
        <translation>Target marker</translation>
    </message>
    <message>
        <source>Изображение прицела</source>
        <translation>Picture of the sight</translation>
    </message>
    <message>
        <source>Пикирующий бомбардировщик, лист с расчётами выноса и клавиатура калькулятора</source>
        <translation>A dive bomber, a sheet of sight offset calculations and a calculator keypad</translation>
    </message>
    <message>
        <source>Стеловир, версия %1

Расчёт выноса прицела при бомбометании с пикирования.</source>
        <translation>Stelovir, version %1

Sight offset calculator for dive bombing.</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Не удалось сохранить картинку в файл «Bomb_sight.bmp».
%1</source>
        <translation>The picture could not be saved to the file “Bomb_sight.bmp”.
%1</translation>
    </message>
    <message>
        <source>Ошибка сохранения</source>
        <translation>Save error</translation>
    </message>
    <message>
        <source>Графическое определение выноса прицела</source>
        <translation>Graphical sight offset</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Вверх</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Влево</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>По центру</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Вправо</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Вниз</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Сохранить картинку</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Исходные данные</source>
        <translation>Input data</translation>
    </message>
    <message>
        <source>Дополнительные настройки</source>
        <translation>Additional settings</translation>
    </message>
    <message>
        <source>Учитывать погрешность при определении параметров бомбометания</source>
        <translation>Allow for input errors when solving the release</translation>
    </message>
    <message>
        <source>Показать  маркер цели</source>
        <translation>Show target marker</translation>
    </message>
    <message>
        <source>Вне диапазона, из телеметрии. %1</source>
        <translation>Out of range, from the telemetry. %1</translation>
    </message>
    <message>
        <source>Из телеметрии, только чтение. %1</source>
        <translation>From the telemetry, read-only. %1</translation>
    </message>
    <message>
        <source>Скорость сверяется с положением</source>
        <translation>The velocity is being checked against the positions</translation>
    </message>
    <message>
        <source>Последние данные %1 назад</source>
        <translation>Last data %1 ago</translation>
    </message>
    <message>
        <source>Ожидание данных: %1</source>
        <translation>Waiting for data: %1</translation>
    </message>
    <message>
        <source>ВНЕ ДИАПАЗОНА</source>
        <translation>OUT OF RANGE</translation>
    </message>
</context>
<context>
    <name>stelovir::LiveIndicator</name>
    <message>
        <source>Стоп</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Завершить приём телеметрии (Esc): в полях остаются последние значения</source>
        <translation>End the telemetry (Esc): the boxes keep the last values</translation>
    </message>
    <message>
        <source>Завершить приём телеметрии</source>
        <translation>End the telemetry</translation>
    </message>
    <message>
        <source>Поля ввода снова принимают значения, в них остаются последние значения телеметрии. Клавиша Esc делает то же.</source>
        <translation>The input boxes take values again and keep the last values of the telemetry. The Esc key does the same.</translation>
    </message>
    <message>
        <source>Телеметрия</source>
        <translation>Telemetry</translation>
    </message>
    <message>
        <source>ТЕЛЕМЕТРИЯ</source>
        <translation>LIVE</translation>
    </message>
    <message>
        <source>ПРОВЕРКА</source>
        <translation>CHECKING</translation>
    </message>
    <message>
        <source>ПАУЗА</source>
        <translation>PAUSED</translation>
    </message>
    <message>
        <source>НЕТ ДАННЫХ</source>
        <translation>NO DATA</translation>
    </message>
    <message>
        <source>%1 мс</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 Гц</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1: источник %2, %3, возраст данных %4</source>
        <translation>%1: source %2, %3, data age %4</translation>
    </message>
</context>
</TS>
