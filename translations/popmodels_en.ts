<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>ExperimentData</name>
    <message>
        <location filename="../shared/experiment/experiment_data.cpp" line="+105"/>
        <source>P. aurelia отдельно (Гаузе, 1934)</source>
        <translation>P. aurelia alone (Gause, 1934)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Гаузе, 1934: P. aurelia, особей в 0,5 см³; время — сутки</source>
        <translation>Gause, 1934: P. aurelia, individuals per 0,5 cm³; time in days</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>P. caudatum отдельно (Гаузе, 1934)</source>
        <translation>P. caudatum alone (Gause, 1934)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Гаузе, 1934: P. caudatum, особей в 0,5 см³; время — сутки</source>
        <translation>Gause, 1934: P. caudatum, individuals per 0,5 cm³; time in days</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Дрожжи (Гаузе, 1934)</source>
        <translation>Yeast (Gause, 1934)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Гаузе, 1934: дрожжи S. cerevisiae, объём в условных единицах × 100; время — часы</source>
        <translation>Gause, 1934: yeast S. cerevisiae, volume in arbitrary units × 100; time in hours</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>P. aurelia и P. caudatum вместе (Гаузе, 1934)</source>
        <translation>P. aurelia and P. caudatum together (Gause, 1934)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Гаузе, 1934: P. aurelia (вид 1) и P. caudatum (вид 2) вместе, особей в 0,5 см³; время — сутки</source>
        <translation>Gause, 1934: P. aurelia (species 1) and P. caudatum (species 2) together, individuals per 0,5 cm³; time in days</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>P. caudatum и Didinium (Гаузе, 1934)</source>
        <translation>P. caudatum and Didinium (Gause, 1934)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Гаузе, 1934: P. caudatum (жертва) и Didinium nasutum (хищник), особей; время — сутки, отсчёт с 4-х суток опыта</source>
        <translation>Gause, 1934: P. caudatum (prey) and Didinium nasutum (predator), individuals; time in days, counted from day 4 of the experiment</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Заяц и рысь, 1900–1920 (Компания Гудзонова залива)</source>
        <translation>Hare and lynx, 1900–1920 (Hudson’s Bay Company)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>заяц</source>
        <translation>hare</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>рысь</source>
        <translation>lynx</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Компания Гудзонова залива: шкурки зайца (жертва) и рыси (хищник), тысяч в год; время — годы, отсчёт с 1900 года</source>
        <translation>Hudson’s Bay Company: pelts of hare (prey) and lynx (predator), thousands a year; time in years, counted from 1900</translation>
    </message>
</context>
<context>
    <name>ExperimentFit</name>
    <message>
        <location filename="../shared/experiment/experiment_fit.cpp" line="+312"/>
        <source> на границе допустимого: </source>
        <translation> at the limit of its range: </translation>
    </message>
    <message>
        <location line="+64"/>
        <location line="+3"/>
        <source>%1 вытесняется</source>
        <translation>%1 is excluded</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>виды сосуществуют</source>
        <translation>the species coexist</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>вытесняет тот вид, которого вначале больше</source>
        <translation>the species with more individuals at the start wins</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Вывод по модели: %1 (K1 = %2K2/α21 = %3; K2 = %4K1/α12 = %5)</source>
        <translation>Conclusion from the model: %1 (K1 = %2K2/α21 = %3; K2 = %4K1/α12 = %5)</translation>
    </message>
</context>
<context>
    <name>Json</name>
    <message>
        <location filename="../shared/lesson/json_reader.cpp" line="+200"/>
        <source>значение JSON (объект, список, строка, число, true, false или null)</source>
        <translation>a JSON value (an object, a list, a string, a number, true, false or null)</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>ключ в кавычках</source>
        <translation>a key in quotes</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>«,» или «}»</source>
        <translation>“,” or “}”</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>«,» или «]»</source>
        <translation>“,” or “]”</translation>
    </message>
    <message>
        <location line="+175"/>
        <source>текст слишком длинный</source>
        <translation>the text is too long</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>байты не в кодировке UTF-8</source>
        <translation>bytes that are not UTF-8</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>текст кончается раньше, чем значение</source>
        <translation>the text ends before the value does</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>здесь ожидается %1</source>
        <translation>%1 is expected here</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>число записано не по правилам JSON</source>
        <translation>a number not written by the rules of JSON</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>число вне допустимого диапазона</source>
        <translation>a number out of range</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>неверная escape-последовательность в строке</source>
        <translation>an invalid escape sequence in a string</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>управляющий символ внутри строки</source>
        <translation>a control character inside a string</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>вложенность глубже %1 уровней</source>
        <translation>nested deeper than %1 levels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ключ «%1» повторяется</source>
        <translation>the key “%1” appears twice</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>после значения есть ещё текст</source>
        <translation>there is more text after the value</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <location filename="../shared/lesson/lesson_build.cpp" line="+53"/>
        <source>Взаимодействие популяций</source>
        <translation>Population interactions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Рост популяций</source>
        <translation>Population growth</translation>
    </message>
    <message>
        <location filename="../shared/lesson/lesson_reader.cpp" line="+59"/>
        <source>список</source>
        <translation>a list</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>объект</source>
        <translation>an object</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>моделей роста</source>
        <translation>the growth models</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>конкуренции</source>
        <translation>competition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>хищничества</source>
        <translation>predation</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Файл — не урок: в нём JSON, но не объект урока.</source>
        <translation>The file is not a lesson: it holds JSON, but not a lesson object.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Файл — не урок: в нём нет поля «format» со значением «poplesson».</source>
        <translation>The file is not a lesson: it has no member “format” with the value “poplesson”.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Файл — не урок: его формат «%1», а формат урока — «poplesson».</source>
        <translation>The file is not a lesson: its format is “%1”, and a lesson’s format is “poplesson”.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Поле «version»: %1 — такой версии формата нет; эта программа читает версию 1.</source>
        <translation>Member “version”: %1 is no version of the format; this program reads version 1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Урок записан в формате версии %1, а эта программа читает версию 1: откройте его в более новой версии программы.</source>
        <translation>The lesson is written in version %1 of the format, and this program reads version 1: open it in a newer version of the program.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Поле «program»: программы «%1» нет; уроки бывают для popinteract и popgrowth.</source>
        <translation>Member “program”: there is no program “%1”; lessons are for popinteract and popgrowth.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Это урок программы «%1» (%2): откройте его в ней.</source>
        <translation>This is a lesson of the program “%1” (%2): open it there.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>В уроке нет поля «%1».</source>
        <translation>The lesson has no member “%1”.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>объектом</source>
        <translation>an object</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>списком</source>
        <translation>a list</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>строкой</source>
        <translation>a string</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>числом</source>
        <translation>a number</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>true или false</source>
        <translation>true or false</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Поле «%1» должно быть %2, а не %3.</source>
        <translation>Member “%1” must be %2, not %3.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Поле «%1»: %2 знаков, а заметка не длиннее %3.</source>
        <translation>Member “%1”: %2 characters, and a note has at most %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Поле «%1»: %2 знаков, а заголовок не длиннее %3.</source>
        <translation>Member “%1”: %2 characters, and a title has at most %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Поле «%1»: в заметке есть управляющий символ (можно только переводы строк и табуляцию).</source>
        <translation>Member “%1”: the note holds a control character (only line breaks and tabs are allowed).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Поле «%1»: заголовок — одна строка без управляющих символов.</source>
        <translation>Member “%1”: a title is one line without control characters.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Поле «%1»: %2 — не значение ячейки %3: она принимает целые числа от 0 до 9999</source>
        <translation>Member “%1”: %2 is not a value of the cell %3: it takes whole numbers from 0 to 9999</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Поле «%1» должно быть целым числом от 0 до 9999, а не %2</source>
        <translation>Member “%1” must be a whole number from 0 to 9999, not %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> (в сотых: 100 означает 1,00)</source>
        <translation> (in hundredths: 100 means 1.00)</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Поле «%1»: в программе «%2» нет модели «%3»; есть %4.</source>
        <translation>Member “%1”: the program “%2” has no model “%3”; it has %4.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Поле «%1»: в программе «%2» нет ячейки «%3».</source>
        <translation>Member “%1”: the program “%2” has no cell “%3”.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Поле «comparison.runs»: построений %1, а сравнение хранит не больше %2.</source>
        <translation>Member “comparison.runs”: %1 runs, and the comparison keeps at most %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Поле «comparison.runs»: при выключенном сравнении («comparison.on»: false) сохранённых построений нет.</source>
        <translation>Member “comparison.runs”: with the comparison off (“comparison.on”: false) there are no kept runs.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Поле «data» должно быть объектом или null, а не %1.</source>
        <translation>Member “data” must be an object or null, not %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Поле «data»: в нём и «set», и «readings»; нужно одно из двух.</source>
        <translation>Member “data”: it has both “set” and “readings”; it needs one of them.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>В уроке нет поля «data.set» или «data.readings».</source>
        <translation>The lesson has no member “data.set” or “data.readings”.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Поле «data.set»: набора данных «%1» нет; есть %2.</source>
        <translation>Member “data.set”: there is no data set “%1”; there are %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Поле «data.set»: набор «%1» не подходит к модели %2: он для %3.</source>
        <translation>Member “data.set”: the set “%1” does not fit the model %2: it is for %3.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Поле «data.readings»: у модели %1 нет данных опыта; свои данные бывают для моделей роста, конкуренции и хищничества.</source>
        <translation>Member “data.readings”: the model %1 has no experiment data; own data is for the growth models, competition and predation.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Поле «%1»: чисел %2, а нужно два: время и численность.</source>
        <translation>Member “%1”: %2 numbers, and it needs two: the time and the count.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Поле «%1»: чисел %2, а нужно три: время и численности двух видов.</source>
        <translation>Member “%1”: %2 numbers, and it needs three: the time and the counts of both species.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Поле «%1»: время должно быть числом, а не %2.</source>
        <translation>Member “%1”: the time must be a number, not %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Поле «%1»: численность должна быть числом или null, а не %2.</source>
        <translation>Member “%1”: a count must be a number or null, not %2.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Поле «%1»: %2.</source>
        <translation>Member “%1”: %2.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Поле «view» бывает только в уроках popinteract.</source>
        <translation>The member “view” is only in lessons of popinteract.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Поле «view.shown»: вида «%1» нет; есть timeChart и phasePlane.</source>
        <translation>Member “view.shown”: there is no view “%1”; there are timeChart and phasePlane.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Поле «view.starts»: траекторий %1, а фазовая плоскость хранит не больше %2.</source>
        <translation>Member “view.starts”: %1 trajectories, and the phase plane keeps at most %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Поле «%1» должно быть парой целых чисел от 0 до 9999: [N1, N2].</source>
        <translation>Member “%1” must be a pair of whole numbers from 0 to 9999: [N1, N2].</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Поле «window.scale»: %1 — масштаб окна бывает 100, 125, 150, 175 или 200 (%).</source>
        <translation>Member “window.scale”: %1 — the window’s scale is 100, 125, 150, 175 or 200 (%).</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Поле «%1»: «%2» — в программе «%3» нет такой ячейки; закрепляются ячейки и «model».</source>
        <translation>Member “%1”: “%2” — the program “%3” has no such cell; cells and “model” can be fixed.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Поле «%1»: «%2» закреплено дважды.</source>
        <translation>Member “%1”: “%2” is fixed twice.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Файл — не урок: он не в кодировке UTF-8 (строка %1, знак %2).</source>
        <translation>The file is not a lesson: it is not UTF-8 (line %1, character %2).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Поле «%1» указано дважды (строка %2, знак %3).</source>
        <translation>Member “%1” is given twice (line %2, character %3).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Файл — не урок: это не JSON (строка %1, знак %2: %3).</source>
        <translation>The file is not a lesson: it is not JSON (line %1, character %2: %3).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Файл больше 1 МБ: урок не бывает таким большим.</source>
        <translation>The file is larger than 1 MB: no lesson is that large.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Файл больше 1 МБ (%1 байт): урок не бывает таким большим.</source>
        <translation>The file is larger than 1 MB (%1 bytes): no lesson is that large.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Файл не читается: %1.</source>
        <translation>The file cannot be read: %1.</translation>
    </message>
</context>
<context>
    <name>OwnData</name>
    <message>
        <location filename="../shared/lesson/own_data.cpp" line="+205"/>
        <source>Строка %1: %2.</source>
        <translation>Row %1: %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>время %1 меньше нуля</source>
        <translation>the time %1 is below zero</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>время %1 больше 9999: опыт в программе длится не больше 9999 единиц времени</source>
        <translation>the time %1 is above 9999: an experiment in the program lasts at most 9999 units of time</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>время %1 не больше, чем в строке выше (%2): время растёт от строки к строке</source>
        <translation>the time %1 is not later than in the row above (%2): the time grows from row to row</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>численность вида %1 (%2) меньше нуля</source>
        <translation>the count of species %1 (%2) is below zero</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>численность вида %1 (%2) больше 1 000 000</source>
        <translation>the count of species %1 (%2) is above 1,000,000</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>первая численность вида %1 (%2) больше 9999: с неё начинается построение, а ячейка N0%1 вмещает до 9999</source>
        <translation>the first count of species %1 (%2) is above 9999: the run starts from it, and the cell N0%1 holds at most 9999</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+68"/>
        <source>строк с данными больше 1000</source>
        <translation>more than 1000 rows of data</translation>
    </message>
    <message>
        <location line="-57"/>
        <source>нет ни одной численности</source>
        <translation>there is no count at all</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>«%1» в столбце %2, а столбцов два: время и численность</source>
        <translation>“%1” in column %2, and there are two columns: the time and the count</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>«%1» в столбце %2, а столбцов три: время и численности двух видов</source>
        <translation>“%1” in column %2, and there are three columns: the time and the counts of both species</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>«%1» — не число (столбцы разделяются табуляцией или точкой с запятой)</source>
        <translation>“%1” is not a number (columns are separated by tabs or semicolons)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>«%1» — не число</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>не указано время</source>
        <translation>the time is missing</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>В таблице нет ни одной численности.</source>
        <translation>The table has no count at all.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Свои данные</source>
        <translation>Own data</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>вид 1</source>
        <translation>species 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>вид 2</source>
        <translation>species 2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Время	Численность</source>
        <translation>Time	Count</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время	Вид 1	Вид 2</source>
        <translation>Time	Species 1	Species 2</translation>
    </message>
</context>
<context>
    <name>pop::AboutConfig</name>
    <message>
        <location filename="../growth/growth_about.cpp" line="+14"/>
        <source>Моделирование
роста популяций</source>
        <translation>Modelling
population growth</translation>
    </message>
    <message>
        <location filename="../interaction/interaction_about.cpp" line="+14"/>
        <source>Моделирование
взаимодействия
популяций</source>
        <translation>Modelling
population
interactions</translation>
    </message>
</context>
<context>
    <name>pop::ChartCommands</name>
    <message>
        <location filename="../shared/chart/chart_commands.cpp" line="+38"/>
        <source>Команды графика</source>
        <translation>Chart commands</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Колёсико мыши меняет масштаб вокруг указателя. Shift со стрелками влево и вправо показывает значения в точках расчёта, Esc убирает их. Клавиша контекстного меню или Shift+F10 открывает команды графика: копирование, сохранение, печать, сравнение построений, размер окна.</source>
        <translation>The mouse wheel zooms around the pointer. Shift with the Left and Right arrow keys shows the values at the computed points; Esc hides them. The Menu key or Shift+F10 opens the chart commands: copying, saving, printing, comparing runs, the window size.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Увеличить окно</source>
        <translation>Enlarge window</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Уменьшить окно</source>
        <translation>Shrink window</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Обычный размер окна</source>
        <translation>Normal window size</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Начальные значения</source>
        <translation>Starting values</translation>
    </message>
</context>
<context>
    <name>pop::ChartReadout</name>
    <message>
        <location filename="../shared/chart/chart_readout.cpp" line="+123"/>
        <source>Курсор: </source>
        <translation>Cursor: </translation>
    </message>
</context>
<context>
    <name>pop::ChartReport</name>
    <message>
        <location filename="../shared/chart/chart_report.cpp" line="+38"/>
        <location filename="../shared/taskui/task_commands.cpp" line="+253"/>
        <source>ru_RU</source>
        <comment>the locale of the date on a picture and a page</comment>
        <translation>en_GB</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Ошибка записи</source>
        <translation>Write error</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Файл уже есть</source>
        <translation>File exists</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Файл «%1» уже есть. Заменить его?</source>
        <translation>The file “%1” already exists. Replace it?</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Заменить</source>
        <translation>Replace</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Не заменять</source>
        <translation>Do not replace</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Сохранить рисунок</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Рисунок PNG (*.png);;Документ PDF (*.pdf)</source>
        <translation>PNG picture (*.png);;PDF document (*.pdf)</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+38"/>
        <source>график</source>
        <translation>chart</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Не удалось составить рисунок для файла «%1»; файл не изменён.</source>
        <translation>The picture for the file “%1” could not be made; the file is unchanged.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Сохранить данные</source>
        <translation>Save data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Не удалось напечатать график.</source>
        <translation>The chart could not be printed.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Не удалось начать печать.</source>
        <translation>Printing could not be started.</translation>
    </message>
</context>
<context>
    <name>pop::ChartText</name>
    <message>
        <location filename="../shared/chart/chart_text.cpp" line="+117"/>
        <source>те же параметры</source>
        <translation>the same parameters</translation>
    </message>
</context>
<context>
    <name>pop::ChartTools</name>
    <message>
        <location filename="../shared/chart/chart_tools.cpp" line="+39"/>
        <source>Копировать рисунок</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Копировать данные</source>
        <translation>Copy data</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Сохранить рисунок…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Сохранить данные…</source>
        <translation>Save data…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Сравнивать с предыдущими</source>
        <translation>Compare with previous runs</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Очистить сравнение</source>
        <translation>Clear comparison</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Легенда</source>
        <translation>Legend</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Контрастный вид</source>
        <translation>High contrast</translation>
    </message>
</context>
<context>
    <name>pop::ExperimentCells</name>
    <message>
        <location filename="../shared/chart/experiment_cells.cpp" line="+57"/>
        <source>R² = %1 — модель описывает данные хуже, чем их среднее</source>
        <translation>R² = %1: the model fits the data worse than their mean does</translation>
    </message>
</context>
<context>
    <name>pop::ExperimentOverlay</name>
    <message>
        <location filename="../shared/chart/experiment_overlay.cpp" line="+62"/>
        <source>Подобрать параметры</source>
        <translation>Fit parameters</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Убрать данные</source>
        <translation>Remove data</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Нет данных опыта для этой модели</source>
        <translation>No experimental data for this model</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Данные опыта, вид %1</source>
        <translation>Experimental data, species %1</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Эти данные не подходят к выбранной модели</source>
        <translation>These data do not suit the chosen model</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Подбор прерван: значения в ячейках прежние</source>
        <translation>Fit cancelled: the cells keep their values</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Подбор: лучше текущих значений не найдено</source>
        <translation>Fit: nothing better than the current values</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Данные опыта: </source>
        <translation>Experimental data: </translation>
    </message>
    <message>
        <location line="-257"/>
        <location line="+3"/>
        <location line="+127"/>
        <source>Данные опыта</source>
        <translation>Experimental data</translation>
    </message>
</context>
<context>
    <name>pop::FitProgressDialog</name>
    <message>
        <location filename="../shared/chart/fit_progress.cpp" line="+40"/>
        <source>Подбор параметров…</source>
        <translation>Fitting parameters…</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>Подбор параметров</source>
        <translation>Fitting parameters</translation>
    </message>
</context>
<context>
    <name>pop::FixedControls</name>
    <message>
        <location filename="../shared/lessonui/fixed_controls.cpp" line="+19"/>
        <source>Закреплено в уроке</source>
        <translation>Fixed in the lesson</translation>
    </message>
</context>
<context>
    <name>pop::LessonCommands</name>
    <message>
        <location filename="../shared/lessonui/lesson_commands.cpp" line="+112"/>
        <source>Свои данные…</source>
        <translation>Own data…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Открыть урок…</source>
        <translation>Open lesson…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Сохранить урок…</source>
        <translation>Save lesson…</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Открыть урок</source>
        <translation>Open lesson</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Все файлы (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <location line="+91"/>
        <source>Урок не открыт</source>
        <translation>Lesson not opened</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Урок «%1» не открыт.
%2</source>
        <translation>The lesson “%1” was not opened.
%2</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Урок</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Урок «%1»</source>
        <translation>Lesson “%1”</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Подбор не начат: в уроке закреплено %1</source>
        <translation>Fit not started: the lesson fixes %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Модель: %1</source>
        <translation>Model: %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <location line="+31"/>
        <source>Урок не сохранён</source>
        <translation>Lesson not saved</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Сохранить урок</source>
        <translation>Save lesson</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>урок</source>
        <translation>lesson</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>«%1» — не обычный файл, а устройство, канал или папка: записать в него урок нельзя. Выберите другое имя.</source>
        <translation>“%1” is not an ordinary file but a device, a pipe or a folder: a lesson cannot be written to it. Choose another name.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Файл уже есть</source>
        <translation>The file exists</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Файл «%1» уже есть. Заменить его?</source>
        <translation>The file “%1” already exists. Replace it?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Заменить</source>
        <translation>Replace</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Не заменять</source>
        <translation>Keep it</translation>
    </message>
</context>
<context>
    <name>pop::LessonFile</name>
    <message>
        <location filename="../shared/lessonui/lesson_file.cpp" line="+24"/>
        <source>такого файла нет</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>нет прав на чтение этого файла</source>
        <translation>there is no permission to read this file</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>слишком длинное имя файла</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ссылки на файл ведут по кругу</source>
        <translation>the links to the file go round in a circle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>сбой диска при чтении</source>
        <translation>the disk failed while reading</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>система отказала в чтении (код %1)</source>
        <translation>the system refused the reading (code %1)</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>это не обычный файл, а устройство или канал</source>
        <translation>this is not an ordinary file but a device or a pipe</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Урок (*%1)</source>
        <translation>Lesson (*%1)</translation>
    </message>
</context>
<context>
    <name>pop::LessonSaveDialog</name>
    <message>
        <location filename="../shared/lessonui/lesson_save_dialog.cpp" line="+44"/>
        <source>Сохранить урок</source>
        <translation>Save lesson</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Заголовок урока</source>
        <translation>Title of the lesson</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Заметка учителя</source>
        <translation>Teacher’s note</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Показывается над графиком, когда урок открывают; до 4000 знаков</source>
        <translation>Shown above the chart when the lesson is opened; up to 4000 characters</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Заголовок:</source>
        <translation>&amp;Title:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>З&amp;аметка:</source>
        <translation>&amp;Note:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Закрепить (ученики не смогут изменить)</source>
        <translation>Fix (pupils will not be able to change)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Закрепить: %1</source>
        <translation>Fix: %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Сохранить…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Заметка длиннее %1 знаков (%2): сократите её.</source>
        <translation>The note is longer than %1 characters (%2): shorten it.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Знаков: %1 из %2</source>
        <translation>Characters: %1 of %2</translation>
    </message>
</context>
<context>
    <name>pop::MaskEdit</name>
    <message>
        <location filename="../shared/cells/mask_edit.cpp" line="+573"/>
        <source>Вырезать</source>
        <translation>Cut</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Вставить</source>
        <translation>Paste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Выделить все</source>
        <translation>Select all</translation>
    </message>
</context>
<context>
    <name>pop::ModelCells</name>
    <message>
        <location filename="../shared/experiment/models/growth_cells.cpp" line="+30"/>
        <source>Неограниченный</source>
        <translation>Unlimited</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ограниченный, не зависящий от плотности</source>
        <translation>Limited, density-independent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ограниченный, зависящий от плотности</source>
        <translation>Limited, density-dependent</translation>
    </message>
    <message>
        <location filename="../shared/experiment/models/interaction_cells.cpp" line="+52"/>
        <source>Межвидовая конкуренция</source>
        <translation>Interspecific competition</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Хищничество</source>
        <translation>Predation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Симбиоз</source>
        <translation>Symbiosis</translation>
    </message>
</context>
<context>
    <name>pop::OwnDataDialog</name>
    <message>
        <location filename="../shared/lessonui/own_data_dialog.cpp" line="+45"/>
        <source>Свои данные</source>
        <translation>Own data</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Время и численности по строке на подсчёт. Таблицу можно вставить из электронной таблицы: выделите в ней столбцы, скопируйте и нажмите здесь Ctrl+V. Пустая клетка — подсчёта не было.</source>
        <translation>The time and the counts, one row per count. A table can be pasted from a spreadsheet: select its columns there, copy them and press Ctrl+V here. An empty cell means no count was taken.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Численность</source>
        <translation>Count</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Вид 1</source>
        <translation>Species 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Вид 2</source>
        <translation>Species 2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Таблица своих данных</source>
        <translation>Table of own data</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Столбцы: %1. Ctrl+V вставляет скопированную таблицу с текущей клетки, Delete очищает выделенные клетки.</source>
        <translation>Columns: %1. Ctrl+V pastes a copied table from the current cell on, Delete empties the selected cells.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Сообщение о таблице</source>
        <translation>Message about the table</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Показать на графике</source>
        <translation>Show on the chart</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>В буфере обмена нет строк с числами для таблицы.</source>
        <translation>The clipboard holds no rows of numbers for the table.</translation>
    </message>
</context>
<context>
    <name>pop::ParameterCell</name>
    <message>
        <location filename="../shared/cells/parameter_cell.cpp" line="+94"/>
        <source>%1: больше / меньше</source>
        <translation>%1: increase / decrease</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Верхняя половина увеличивает значение, нижняя уменьшает. С клавиатуры то же делают стрелки вверх и вниз в поле «%1».</source>
        <translation>The upper half increases the value, the lower half decreases it. On the keyboard, the Up and Down arrow keys in the “%1” field do the same.</translation>
    </message>
    <message>
        <location line="+113"/>
        <source>Число от 0,00 до 99,99; стрелки вверх и вниз меняют значение на 0,10</source>
        <translation>A number from 0,00 to 99,99; the Up and Down arrow keys change it by 0,10</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Целое число от 0 до 9999; стрелки вверх и вниз меняют значение на 1</source>
        <translation>A whole number from 0 to 9999; the Up and Down arrow keys change it by 1</translation>
    </message>
</context>
<context>
    <name>pop::PhasePlane</name>
    <message>
        <location filename="../interaction/phase_plane.cpp" line="+62"/>
        <source>График фазовой плоскости</source>
        <translation>Phase plane chart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Численность вида 2 против численности вида 1. Щелчок по плоскости строит траекторию из этой точки; стрелки двигают курсор, Enter строит траекторию из него. Выделение мышью вправо вниз увеличивает область, влево вверх возвращает вид; правая кнопка сдвигает, колёсико меняет масштаб. Правая кнопка без сдвига или клавиша меню: команды.</source>
        <translation>Species 2 against species 1. A click on the plane plots a trajectory from that point; the arrow keys move the cursor, Enter plots a trajectory from it. Dragging down and right zooms into the area, up and left returns to the first view; the right button pans, the wheel zooms. A right click without dragging, or the menu key: the commands.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Поле фазовой плоскости</source>
        <translation>Phase plane area</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Численность вида 1 (N1)</source>
        <translation>Species 1 population (N1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Численность вида 2 (N2)</source>
        <translation>Species 2 population (N2)</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+25"/>
        <source>Фазовая плоскость</source>
        <translation>Phase plane</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Поле направлений</source>
        <translation>Direction field</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Фаз. плоскость</source>
        <translation>Phase plane</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Фазовая плоскость (Ctrl+F)</source>
        <translation>Phase plane (Ctrl+F)</translation>
    </message>
    <message>
        <location line="+279"/>
        <source>Фазовая плоскость пуста: нажмите «Построить»</source>
        <translation>The phase plane is empty: press “Plot”</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Равновесие (N1; N2) = (%1; %2): %3</source>
        <translation>Equilibrium (N1; N2) = (%1; %2): %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Равновесий нет</source>
        <translation>No equilibria</translation>
    </message>
    <message>
        <location filename="../interaction/phase_plane_table.cpp" line="+30"/>
        <source>Равновесия</source>
        <translation>Equilibria</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../interaction/phase_plane.cpp" line="+3"/>
        <location filename="../interaction/phase_plane_table.cpp" line="+6"/>
        <source>Целая линия равновесий: вырожденный случай</source>
        <translation>A whole line of equilibria: a degenerate case</translation>
    </message>
    <message>
        <location filename="../interaction/phase_plane_table.cpp" line="+11"/>
        <source>начало N1 = %1, N2 = %2</source>
        <translation>start N1 = %1, N2 = %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Траектория 1 (построение), %1</source>
        <translation>Trajectory 1 (the plot), %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Траектория %1 (щелчок), %2</source>
        <translation>Trajectory %1 (a click), %2</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Изоклина вида %1</source>
        <translation>Isocline of species %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Траектория построения</source>
        <translation>Trajectory of the plot</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Траектории из щелчков</source>
        <translation>Trajectories from clicks</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Начало</source>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Устойчивое равновесие</source>
        <translation>Stable equilibrium</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Неустойчивое равновесие</source>
        <translation>Unstable equilibrium</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Центр</source>
        <translation>Centre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Седло</source>
        <translation>Saddle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Вырожденное равновесие</source>
        <translation>Degenerate equilibrium</translation>
    </message>
    <message>
        <location filename="../interaction/phase_plane_canvas.cpp" line="+52"/>
        <source>устойчивый узел</source>
        <translation>stable node</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>устойчивый фокус</source>
        <translation>stable focus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>неустойчивый узел</source>
        <translation>unstable node</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>неустойчивый фокус</source>
        <translation>unstable focus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>седло</source>
        <translation>saddle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>центр</source>
        <translation>centre</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+2"/>
        <source>вырожденное</source>
        <translation>degenerate</translation>
    </message>
</context>
<context>
    <name>pop::ProgramValues</name>
    <message>
        <location filename="../growth/GrowthUn.cpp" line="+492"/>
        <source>Рост популяций</source>
        <translation>Population growth</translation>
    </message>
    <message>
        <location filename="../interaction/InteractUn.cpp" line="+529"/>
        <source>Взаимодействие популяций</source>
        <translation>Population interactions</translation>
    </message>
</context>
<context>
    <name>pop::ReportCaption</name>
    <message>
        <location filename="../shared/chart/report_caption.cpp" line="+32"/>
        <source>Модель не построена</source>
        <translation>No model plotted</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Модель: </source>
        <translation>Model: </translation>
    </message>
</context>
<context>
    <name>pop::ReportFile</name>
    <message>
        <location filename="../shared/chart/report_file.cpp" line="+28"/>
        <source>на диске не хватило места</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>файл больше, чем здесь разрешено записывать</source>
        <translation>the file is larger than may be written here</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>нет прав на запись в эту папку</source>
        <translation>there is no permission to write to this folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>диск доступен только для чтения</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>такой папки нет</source>
        <translation>there is no such folder</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>слишком длинное имя файла</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>сбой диска при записи</source>
        <translation>the disk failed while writing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>система отказала в записи (код %1)</source>
        <translation>the system refused to write (code %1)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Не удалось записать файл «%1»: %2.</source>
        <translation>The file “%1” could not be written: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Прежний файл не изменён.</source>
        <translation> The previous file is unchanged.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>«%1» — не обычный файл, а устройство, канал или папка: записать в него рисунок или данные нельзя. Выберите другое имя.</source>
        <translation>“%1” is not an ordinary file but a device, a pipe or a folder: a picture or data cannot be written to it. Choose another name.</translation>
    </message>
</context>
<context>
    <name>pop::RunComparison</name>
    <message>
        <location filename="../shared/chart/run_comparison.cpp" line="+275"/>
        <source>Пунктир — прежние построения:</source>
        <translation>Dashed: previous runs:</translation>
    </message>
</context>
<context>
    <name>pop::SpinButton</name>
    <message>
        <location filename="../shared/cells/spin_button.cpp" line="+56"/>
        <source>Увеличить / уменьшить</source>
        <translation>Increase / decrease</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Верхняя половина увеличивает значение, нижняя уменьшает; с клавиатуры — стрелки вверх и вниз в поле ввода</source>
        <translation>The upper half increases the value, the lower half decreases it; on the keyboard, the Up and Down arrow keys in the input field</translation>
    </message>
</context>
<context>
    <name>pop::TChart</name>
    <message>
        <location filename="../shared/chart/tchart.cpp" line="+124"/>
        <source>График</source>
        <translation>Chart</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+160"/>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <location line="-159"/>
        <source>Количество особей</source>
        <translation>Number of individuals</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Численность особей во времени. Выделите область мышью вправо вниз, чтобы увеличить её, влево вверх, чтобы вернуть масштаб; правая кнопка сдвигает график. Клавиши: плюс и минус меняют масштаб, ноль возвращает его, стрелки сдвигают график.</source>
        <translation>Number of individuals over time. Drag down and to the right with the mouse to zoom into an area, up and to the left to undo the zoom; drag with the right button to move the chart. Keys: plus and minus zoom in and out, zero undoes the zoom, the arrow keys move the chart.</translation>
    </message>
    <message numerus="yes">
        <location line="+20"/>
        <source>%1: %n точек, в конце %2</source>
        <translation>
            <numerusform>%1: %n point, ending at %2</numerusform>
            <numerusform>%1: %n points, ending at %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+1"/>
        <source>График пуст</source>
        <translation>The chart is empty</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Год: от %1 до %2; количество особей (логарифмическая шкала): от %3 до %4</source>
        <translation>Year: %1 to %2; number of individuals (logarithmic scale): %3 to %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Время: от %1 до %2; количество особей (логарифмическая шкала): от %3 до %4</source>
        <translation>Time: %1 to %2; number of individuals (logarithmic scale): %3 to %4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Год: от %1 до %2; количество особей: от %3 до %4</source>
        <translation>Year: %1 to %2; number of individuals: %3 to %4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Время: от %1 до %2; количество особей: от %3 до %4</source>
        <translation>Time: %1 to %2; number of individuals: %3 to %4</translation>
    </message>
    <message>
        <location line="+93"/>
        <location line="+15"/>
        <source>Год</source>
        <translation>Year</translation>
    </message>
</context>
<context>
    <name>pop::TFormAbout</name>
    <message>
        <location filename="../shared/about/AboutUn.cpp" line="+140"/>
        <source>Исходный текст: %1</source>
        <translation>Source text: %1</translation>
    </message>
    <message>
        <location line="+120"/>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Разделы справки</source>
        <translation>Help sections</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Вкладки разделов справки</source>
        <translation>Help section tabs</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Инструкции</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Теоретические сведения</source>
        <translation>Theory</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+2"/>
        <source>Посетите сайт %1:</source>
        <translation>Visit the website of %1:</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+6"/>
        <source>Сайт %1: %2</source>
        <translation>Website of %1: %2</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>Открывает сайт в браузере</source>
        <translation>Opens the website in the browser</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Свободная программа: GPL 3 или новее. Без каких-либо гарантий.</source>
        <translation>Free software: GPL 3 or later. No warranty of any kind.</translation>
    </message>
    <message>
        <location line="+180"/>
        <source>Увеличить окно</source>
        <translation>Enlarge window</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Уменьшить окно</source>
        <translation>Shrink window</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Обычный размер окна</source>
        <translation>Normal window size</translation>
    </message>
</context>
<context>
    <name>pop::TFormSp</name>
    <message>
        <location filename="../shared/app/SpUn.cpp" line="+28"/>
        <source>Заставка</source>
        <translation>Splash screen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Щелчок по рисунку, Esc, Enter или пробел закрывают заставку</source>
        <translation>A click on the picture, Esc, Enter or Space closes the splash screen</translation>
    </message>
</context>
<context>
    <name>pop::THeadingMark</name>
    <message>
        <location filename="../shared/about/heading_outline.cpp" line="+33"/>
        <source>уровень %1</source>
        <translation>level %1</translation>
    </message>
</context>
<context>
    <name>pop::TImage</name>
    <message>
        <location filename="../shared/widgets/picture.cpp" line="+26"/>
        <source>Рисунок</source>
        <translation>Picture</translation>
    </message>
</context>
<context>
    <name>pop::TaskCommands</name>
    <message>
        <location filename="../shared/taskui/task_commands.cpp" line="-150"/>
        <source>Задание по графику</source>
        <translation>Task on the chart</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Рабочий лист…</source>
        <translation>Worksheet…</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Задание составляется по построенному графику: выберите модель и нажмите «Построить».</source>
        <translation>A task is made from a plotted chart: choose a model and press “Plot”.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>График построен заново — задание составлено по новому графику. Ответ нужно дать снова.</source>
        <translation>The chart has been plotted again: the task now describes the new chart. Answer it again.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Динамика численности %1 и %2</source>
        <translation>Numbers of %1 and %2 over time</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Динамика численности %1</source>
        <translation>Numbers of %1 over time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Проанализируйте график «%1». Выберите утверждения, которые можно сформулировать на основании анализа представленных данных. Запишите в ответ цифры, под которыми они указаны.</source>
        <translation>Study the chart “%1”. Choose the statements that follow from the data shown. Write down the numbers of those statements as your answer.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Время t отсчитывается от %1 года: t = 10 — это %2 год.</source>
        <translation>Time t counts from the year %1: t = 10 is the year %2.</translation>
    </message>
    <message>
        <location line="+117"/>
        <source>%1: данные опыта</source>
        <translation>%1: measured data</translation>
    </message>
</context>
<context>
    <name>pop::TaskWindow</name>
    <message>
        <location filename="../shared/taskui/task_window.cpp" line="+28"/>
        <source>%1 и %2</source>
        <comment>a list&apos;s last two</comment>
        <translation>%1 and %2</translation>
    </message>
    <message numerus="yes">
        <location line="+24"/>
        <source>Оценка: %n баллов из 2.</source>
        <translation>
            <numerusform>Score: %n point out of 2.</numerusform>
            <numerusform>Score: %n points out of 2.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 Ошибок нет.</source>
        <translation>%1 No errors.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>указано неверное утверждение %1</source>
        <translation>false statement %1 chosen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>указаны неверные утверждения %1</source>
        <translation>false statements %1 chosen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>не указано верное утверждение %1</source>
        <translation>true statement %1 left out</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>не указаны верные утверждения %1</source>
        <translation>true statements %1 left out</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>цифры %1 нет среди номеров утверждений</source>
        <translation>there is no statement %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>цифр %1 нет среди номеров утверждений</source>
        <translation>there are no statements %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 Одна ошибка: %2.</source>
        <translation>%1 One error: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Ошибок — %2: %3.</source>
        <translation>%1 %2 errors: %3.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Задание по графику</source>
        <translation>Task on the chart</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Задание</source>
        <translation>Task</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Вариант:</source>
        <translation>&amp;Variant:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Вариант</source>
        <translation>Variant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Номер варианта от 1 до 999. Тот же вариант того же графика даёт те же утверждения: наберите номер варианта ученика и нажмите Enter.</source>
        <translation>The variant number, 1 to 999. The same variant of the same chart gives the same statements: type a pupil&apos;s variant and press Enter.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Примечание</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Задания нет</source>
        <translation>No task</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Ответ:</source>
        <translation>&amp;Answer:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ответ</source>
        <translation>Answer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Цифры верных утверждений без пробелов и запятых, например 14. Enter проверяет ответ.</source>
        <translation>The numbers of the true statements, without spaces or commas, for example 14. Enter checks the answer.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Проверить</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Оценивает ответ, как на экзамене: 2 балла без ошибок, 1 балл при одной ошибке, иначе 0, и объясняет каждое утверждение.</source>
        <translation>Scores the answer as the exam does (2 points with no error, 1 point with one error, otherwise 0) and explains each statement.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Оценка</source>
        <translation>Score</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Разбор утверждений</source>
        <translation>The statements explained</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>По строке на утверждение: верно ли оно, указано ли в ответе и почему.</source>
        <translation>One row per statement: whether it is true, whether the answer chose it, and why.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>№</source>
        <comment>a statement&apos;s number</comment>
        <translation>No.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Утверждение</source>
        <translation>Statement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>В ответе</source>
        <translation>In the answer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Почему</source>
        <translation>Why</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+2"/>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>указано</source>
        <translation>chosen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>не указано</source>
        <translation>not chosen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>указано — ошибка</source>
        <translation>chosen: an error</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>не указано — ошибка</source>
        <translation>not chosen: an error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>верное</source>
        <translation>true</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>неверное</source>
        <translation>false</translation>
    </message>
</context>
<context>
    <name>pop::WindowScale</name>
    <message>
        <location filename="../shared/app/window_scale_actions.cpp" line="+27"/>
        <source>%1 (больше %2 % не помещается на экране)</source>
        <translation>%1 (the screen holds no more than %2 %)</translation>
    </message>
</context>
<context>
    <name>pop::Worksheet</name>
    <message>
        <location filename="../shared/taskui/worksheet.cpp" line="+129"/>
        <source>t опыта</source>
        <translation>t measured</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (опыт)</source>
        <comment>a data column&apos;s head</comment>
        <translation>%1 (measured)</translation>
    </message>
    <message numerus="yes">
        <location line="+44"/>
        <source>Таблица значений: шаг %1, %n строк; рядом — данные опыта «%2»</source>
        <translation>
            <numerusform>Table of values: step %1, %n row; beside them the measured data “%2”</numerusform>
            <numerusform>Table of values: step %1, %n rows; beside them the measured data “%2”</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Таблица значений: шаг %1, %n строк</source>
        <translation>
            <numerusform>Table of values: step %1, %n row</numerusform>
            <numerusform>Table of values: step %1, %n rows</numerusform>
        </translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Вариант %1</source>
        <translation>Variant %1</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Рабочий лист</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Фамилия, имя: ________________________________________    Класс: __________</source>
        <translation>Name: ________________________________________    Class: __________</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Таблица значений не поместилась бы на лист: уменьшите длительность опыта или выберите шаг крупнее.</source>
        <translation>The table of values would not fit on the sheet: shorten the run or choose a larger step.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Ответ:</source>
        <translation>Answer:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Ответы к рабочему листу</source>
        <translation>Worksheet answers</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1. Модель: %2. %3</source>
        <translation>%1. Model: %2. %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Ответ: %1</source>
        <translation>Answer: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Оценка, как на экзамене: 2 балла — без ошибок; 1 балл — одна ошибка (пропущена одна верная цифра или указана одна лишняя); 0 баллов — две ошибки и более.</source>
        <translation>Scoring as in the exam: 2 points with no error; 1 point with one error (one true number left out or one number too many); 0 points with two errors or more.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Верно</source>
        <translation>True</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Неверно</source>
        <translation>False</translation>
    </message>
</context>
<context>
    <name>pop::WorksheetDialog</name>
    <message>
        <location filename="../shared/taskui/worksheet_dialog.cpp" line="+27"/>
        <source>Рабочий лист</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Вариант</source>
        <translation>Variant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Номер варианта задания на листе, от 1 до 999; тот же, что в окне «Задание по графику».</source>
        <translation>The variant of the task on the sheet, 1 to 999; the same as in the “Task on the chart” window.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Шаг таблицы значений</source>
        <translation>Step of the table of values</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Через сколько единиц времени идут строки таблицы. Шаг, при котором таблица не помещается на лист, недоступен.</source>
        <translation>How many units of time lie between the table&apos;s rows. A step whose table would not fit on the sheet cannot be chosen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Примечание</source>
        <translation>Note</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Печать…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Печатает лист ученика и, на втором листе, ответы с объяснениями.</source>
        <translation>Prints the pupil&apos;s sheet and, on a second sheet, the answers with their reasons.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Сохранить PDF…</source>
        <translation>&amp;Save PDF…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Сохранить PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Сохраняет рабочий лист и ответы в файл PDF формата A4.</source>
        <translation>Saves the worksheet and the answers as an A4 PDF file.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Вариант:</source>
        <translation>&amp;Variant:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Шаг таблицы значений:</source>
        <translation>Table &amp;step:</translation>
    </message>
    <message numerus="yes">
        <location line="+61"/>
        <source>%1 ед. времени — %n строк</source>
        <translation>
            <numerusform>%1 units of time: %n row</numerusform>
            <numerusform>%1 units of time: %n rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 ед. времени — %n строк, не помещается</source>
        <translation>
            <numerusform>%1 units of time: %n row, does not fit</numerusform>
            <numerusform>%1 units of time: %n rows, does not fit</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 Лист будет без задания и без второй страницы с ответами.</source>
        <translation>%1 The sheet will have no task and no second page of answers.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Таблица значений не поместится на лист ни с одним шагом: уменьшите длительность опыта, чтобы она вошла.</source>
        <translation>The table of values does not fit on the sheet at any step: shorten the run to make it fit.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Рядом со значениями модели будут данные опыта «%1».</source>
        <translation>The measured data “%1” will stand beside the model&apos;s values.</translation>
    </message>
</context>
<context>
    <name>pop::WorksheetOutput</name>
    <message>
        <location filename="../shared/taskui/worksheet_output.cpp" line="+38"/>
        <source>Рабочий лист, вариант %1</source>
        <translation>Worksheet, variant %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Ошибка записи</source>
        <translation>Write error</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Файл уже есть</source>
        <translation>The file exists</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Файл «%1» уже есть. Заменить его?</source>
        <translation>The file “%1” exists. Replace it?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Заменить</source>
        <translation>Replace</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Не заменять</source>
        <translation>Keep it</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Сохранить рабочий лист</source>
        <translation>Save the worksheet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Не удалось составить рабочий лист для файла «%1»; файл не изменён.</source>
        <translation>The worksheet for the file “%1” could not be made; the file is unchanged.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>рабочий лист, вариант %1.pdf</source>
        <translation>worksheet, variant %1.pdf</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Печать рабочего листа</source>
        <translation>Print the worksheet</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Не удалось начать печать.</source>
        <translation>Printing could not start.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Не удалось напечатать рабочий лист.</source>
        <translation>The worksheet could not be printed.</translation>
    </message>
</context>
<context>
    <name>pop::growth::ChartMarks</name>
    <message>
        <location filename="../growth/chart_marks.cpp" line="+134"/>
        <source>Метки: </source>
        <translation>Marks: </translation>
    </message>
</context>
<context>
    <name>pop::growth::DiscreteView</name>
    <message>
        <location filename="../growth/discrete_view.cpp" line="+59"/>
        <location line="+38"/>
        <location line="+96"/>
        <source>Дискретная модель</source>
        <translation>Discrete model</translation>
    </message>
    <message>
        <location line="-125"/>
        <source>График дискретной модели</source>
        <translation>Chart of the discrete model</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Поддерживающая ёмкость среды (K)</source>
        <translation>Carrying capacity (K)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Точное решение</source>
        <translation>Exact solution</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Шаги схемы</source>
        <translation>Steps of the scheme</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Точки — шаги схемы, пунктир — точное решение</source>
        <translation>Dots: the steps of the scheme; dashes: the exact solution</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>точное</source>
        <translation>exact</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Схема</source>
        <translation>Scheme</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>неограниченный рост</source>
        <translation>unlimited growth</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ферхюльста</source>
        <translation>Verhulst</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Неограниченный рост: N(i+1) = N(i) + r·Δt·N(i). Ферхюльста: N(i+1) = N(i) + r·Δt·N(i)·(1 − N(i)/K).</source>
        <translation>Unlimited growth: N(i+1) = N(i) + r·Δt·N(i). Verhulst: N(i+1) = N(i) + r·Δt·N(i)·(1 − N(i)/K).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Схема:</source>
        <translation>Scheme:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Шаг Δt</source>
        <translation>Step Δt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Шаг по времени: на сколько единиц времени продвигается расчёт за один шаг.</source>
        <translation>Time step: how many units of time the computation advances in one step.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Шаг Δt:</source>
        <translation>Step Δt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Отлов</source>
        <translation>Harvest</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>постоянный (h)</source>
        <translation>constant (h)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>пропорциональный (E)</source>
        <translation>proportional (E)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Постоянный: за единицу времени изымают h особей. Пропорциональный: за единицу времени изымают долю E популяции.</source>
        <translation>Constant: h individuals are removed per unit of time. Proportional: the fraction E of the population is removed per unit of time.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Отлов:</source>
        <translation>Harvest:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Отлов h, особей за единицу времени</source>
        <translation>Harvest h, individuals per unit of time</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Отлов E, доля популяции за единицу времени</source>
        <translation>Harvest E, fraction of the population per unit of time</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Дискретная</source>
        <translation>Discrete</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Дискретная модель (Ctrl+R)</source>
        <translation>Discrete model (Ctrl+R)</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>K/2 = %1: наибольший устойчивый отлов rK/4 = %2%3</source>
        <translation>K/2 = %1: maximum sustainable yield rK/4 = %2%3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> &lt; h: популяция гибнет</source>
        <translation> &lt; h: the population dies out</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>N = 0 на шаге %1 (t = %2)</source>
        <translation>N = 0 at step %1 (t = %2)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Дискретная модель Ферхюльста</source>
        <translation>Discrete Verhulst model</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Дискретная модель неограниченного роста</source>
        <translation>Discrete model of unlimited growth</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>отлов = нет</source>
        <translation>harvest = none</translation>
    </message>
</context>
<context>
    <name>pop::growth::GrowthViews</name>
    <message>
        <location filename="../growth/growth_views.cpp" line="+77"/>
        <source>Таблица значений…</source>
        <translation>Table of values…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Логарифмическая шкала</source>
        <translation>Logarithmic scale</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ось до 2·K</source>
        <translation>Axis up to 2·K</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Метки: удвоение, перегиб, K</source>
        <translation>Marks: doubling, inflection, K</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>удвоение: t = %1, N = %2</source>
        <translation>doubling: t = %1, N = %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>перегиб: t = %1, N = K/2 = %2</source>
        <translation>inflection: t = %1, N = K/2 = %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>точное</source>
        <translation>exact</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>разность</source>
        <translation>difference</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>не построена</source>
        <translation>not plotted</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>таблица</source>
        <translation>table</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Не удалось напечатать таблицу.</source>
        <translation>The table could not be printed.</translation>
    </message>
</context>
<context>
    <name>pop::growth::TForm1</name>
    <message>
        <location filename="../growth/GrowthUn.cpp" line="-428"/>
        <source>Ошибка переполнения</source>
        <translation>Overflow error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Попробуйте изменить параметры: уменьшить длительность опыта и (или) уменьшить скорость роста</source>
        <translation>Try other parameters: a shorter experiment or a lower growth rate, or both</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Ёмкость среды K должна быть не меньше 1</source>
        <translation>The carrying capacity K must be at least 1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Моделирование роста популяций</source>
        <translation>Modelling population growth</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>Уравнение для этой модели не показано</source>
        <translation>No equation is shown for this model</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Тип роста </source>
        <translation> Type of growth </translation>
    </message>
    <message>
        <location line="+28"/>
        <source> Параметры </source>
        <translation> Parameters </translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Начальное количество особей (No):</source>
        <translation>Initial number of individuals (No):</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Поддерживающая ёмкость среды (K):</source>
        <translation>Carrying capacity (K):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> Скорость роста (r):</source>
        <translation> Growth rate (r):</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Длительность опыта (t):</source>
        <translation>Experiment duration (t):</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Разделитель</source>
        <translation>Separator</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Построить</source>
        <translation>Plot</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>График роста популяции</source>
        <translation>Chart of population growth</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Численность популяции</source>
        <translation>Population size</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Поддерживающая ёмкость среды (K)</source>
        <translation>Carrying capacity (K)</translation>
    </message>
</context>
<context>
    <name>pop::growth::ValueTableWindow</name>
    <message>
        <location filename="../growth/value_table_window.cpp" line="+41"/>
        <source>каждый шаг</source>
        <translation>every step</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>через %n ед. времени</source>
        <translation>
            <numerusform>every %n unit of time</numerusform>
            <numerusform>every %n units of time</numerusform>
        </translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Таблица значений</source>
        <translation>Table of values</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Строки таблицы</source>
        <translation>Table rows</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Строки:</source>
        <translation>&amp;Rows:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Значения</source>
        <translation>Values</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Копировать таблицу</source>
        <translation>Copy the table</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Сохранить CSV…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Сохранить таблицу в файл CSV</source>
        <translation>Save the table to a CSV file</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Напечатать таблицу</source>
        <translation>Print the table</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Закрыть таблицу</source>
        <translation>Close the table</translation>
    </message>
    <message numerus="yes">
        <location line="+40"/>
        <source>%n строк, %1</source>
        <translation>
            <numerusform>%n row, %1</numerusform>
            <numerusform>%n rows, %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <source>Модель: </source>
        <translation>Model: </translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Сохранить таблицу</source>
        <translation>Save table</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
</context>
<context>
    <name>pop::interaction::TForm1</name>
    <message>
        <location filename="../interaction/InteractUn.cpp" line="-432"/>
        <source>%1 — Вид %2</source>
        <translation>%1 — species %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Моделирование взаимодействия популяций</source>
        <translation>Modelling population interactions</translation>
    </message>
    <message>
        <location line="+9"/>
        <source> Тип взаимоотношений </source>
        <translation> Type of interaction </translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Уравнения межвидовой конкуренции: %1</source>
        <translation>Equations of interspecific competition: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Уравнения хищничества: %1</source>
        <translation>Equations of predation: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Уравнения симбиоза: %1</source>
        <translation>Equations of symbiosis: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> Параметры </source>
        <translation> Parameters </translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Построить</source>
        <translation>Plot</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>График численности популяций</source>
        <translation>Chart of population sizes</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+96"/>
        <source>Вид 1</source>
        <translation>Species 1</translation>
    </message>
    <message>
        <location line="-95"/>
        <location line="+96"/>
        <source>Вид 2</source>
        <translation>Species 2</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>Начальное количество особей (No):</source>
        <translation>Initial number of individuals (No):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Поддерживающая ёмкость среды (K):</source>
        <translation>Carrying capacity (K):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> Скорость роста (r):</source>
        <translation> Growth rate (r):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Коэффициент хищничества (p):</source>
        <translation>Predation coefficient (p):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Коэффициент конкуренции       :</source>
        <translation>Competition coefficient       :</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Длительность опыта (t):</source>
        <translation>Experiment duration (t):</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Плотность в отсутствие другого вида (X):</source>
        <translation>Density without the other species (X):</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Коэффициент смертности хищника (d):</source>
        <translation>Predator mortality coefficient (d):</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Коэф. симбиотического воздействия       :</source>
        <translation>Symbiosis coefficient       :</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Заголовки столбцов: %1, %2</source>
        <translation>Column headings: %1, %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Разделитель</source>
        <translation>Separator</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>Плотность вида 1 без другого вида</source>
        <translation>Density of species 1 without the other species</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Поддерживающая ёмкость среды вида 1</source>
        <translation>Carrying capacity of species 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Плотность вида 2 без другого вида</source>
        <translation>Density of species 2 without the other species</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Поддерживающая ёмкость среды вида 2</source>
        <translation>Carrying capacity of species 2</translation>
    </message>
</context>
<context>
    <name>pop::task</name>
    <message>
        <location filename="../shared/task/task.cpp" line="+114"/>
        <source>Построение прервано ошибкой вычислений: по такому графику задание не составить.</source>
        <translation>The run stopped at an arithmetic error: no task can be made from such a chart.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Численность почти не меняется: по такому графику задание не составить.</source>
        <translation>The numbers hardly change: no task can be made from such a chart.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>По этому графику не набрать пяти надёжных утверждений: измените параметры или время опыта.</source>
        <translation>This chart does not give five safe statements: change the parameters or the duration.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Наберите только цифры — номера верных утверждений, например 14.</source>
        <translation>Type digits only: the numbers of the true statements, for example 14.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Наберите номера верных утверждений, например 14.</source>
        <translation>Type the numbers of the true statements, for example 14.</translation>
    </message>
    <message>
        <location filename="../shared/task/task_statements.cpp" line="+127"/>
        <location line="+28"/>
        <source>наибольшая численность %1 — %2 при t = %3</source>
        <translation>the largest number of %1 is %2 at t = %3</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Наибольшая численность %1 составила %2.</source>
        <translation>The largest number of %1 was %2.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Численность %1 достигла наибольшего значения при t = %2.</source>
        <translation>The number of %1 was at its largest at t = %2.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>При t = %1 численность %2 составляла %3.</source>
        <translation>At t = %1 the number of %2 was %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+366"/>
        <source>при t = %1 численность %2 — %3</source>
        <translation>at t = %1 the number of %2 is %3</translation>
    </message>
    <message>
        <location line="-308"/>
        <source>Численность %1 впервые достигла %2 при t = %3.</source>
        <translation>The number of %1 first reached %2 at t = %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>численность %1 впервые достигает %2 при t = %3</source>
        <translation>the number of %1 first reaches %2 at t = %3</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>наибольшая численность %1 — %2, %3 она не достигает</source>
        <translation>the largest number of %1 is %2: it never reaches %3</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>численность %1 при t = %2 — %3, при t = %4 — %5: отношение %6</source>
        <translation>the number of %1 is %3 at t = %2 and %5 at t = %4: a ratio of %6</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>За время от t = %1 до t = %2 численность %3 выросла в %4.</source>
        <translation>From t = %1 to t = %2 the number of %3 grew %4.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>За время от t = %1 до t = %2 численность %3 сократилась в %4.</source>
        <translation>From t = %1 to t = %2 the number of %3 fell %4.</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>численность %1 при t = %2 — %3, при t = %4 — %5</source>
        <translation>the number of %1 is %3 at t = %2 and %5 at t = %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>За время от t = %1 до t = %2 численность %3 выросла на %4.</source>
        <translation>From t = %1 to t = %2 the number of %3 grew by %4.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>За время от t = %1 до t = %2 численность %3 сократилась на %4.</source>
        <translation>From t = %1 to t = %2 the number of %3 fell by %4.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>На протяжении всего опыта численность %1 только росла.</source>
        <translation>Throughout the run the number of %1 only grew.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>На протяжении всего опыта численность %1 только снижалась.</source>
        <translation>Throughout the run the number of %1 only fell.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>За время от t = %1 до t = %2 численность %3 непрерывно росла.</source>
        <translation>From t = %1 to t = %2 the number of %3 grew without a break.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>За время от t = %1 до t = %2 численность %3 непрерывно снижалась.</source>
        <translation>From t = %1 to t = %2 the number of %3 fell without a break.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>численность %1 росла без спадов: %2 при t = %3, %4 при t = %5</source>
        <translation>the number of %1 grew without a fall: %2 at t = %3, %4 at t = %5</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>численность %1 снижалась без подъёмов: %2 при t = %3, %4 при t = %5</source>
        <translation>the number of %1 fell without a rise: %2 at t = %3, %4 at t = %5</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>численность %1 снижалась: %2 при t = %3, %4 при t = %5</source>
        <translation>the number of %1 fell: %2 at t = %3, %4 at t = %5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>численность %1 росла: %2 при t = %3, %4 при t = %5</source>
        <translation>the number of %1 grew: %2 at t = %3, %4 at t = %5</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>К моменту t = %1 численность %2 снизилась до нуля.</source>
        <translation>By t = %1 the number of %2 had fallen to zero.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>численность %1 равна нулю начиная с t = %2</source>
        <translation>the number of %1 is zero from t = %2 on</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>первый пик численности %1 — при t = %2, %3 — при t = %4</source>
        <translation>the first peak of %1 is at t = %2, that of %3 at t = %4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Пик численности %1 наступает раньше пика численности %2.</source>
        <translation>The peak of %1 comes before the peak of %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Пик численности %1 следует за пиком численности %2.</source>
        <translation>The peak of %1 follows the peak of %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Пики численности %1 и %2 совпадают по времени.</source>
        <translation>The peaks of %1 and %2 come at the same time.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>На протяжении всего опыта численность %1 была выше численности %2.</source>
        <translation>Throughout the run the number of %1 was above the number of %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>За время от t = %1 до t = %2 численность %3 была выше численности %4.</source>
        <translation>From t = %1 to t = %2 the number of %3 was above the number of %4.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>численность %1 всё время больше, наименьшая разница — %2</source>
        <translation>the number of %1 is always larger, by at least %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>при t = %1 численность %2 — %3, а численность %4 — %5</source>
        <translation>at t = %1 the number of %2 is %3 and the number of %4 is %5</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Численность %1 прямо пропорциональна численности %2.</source>
        <translation>The number of %1 is directly proportional to the number of %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>отношение численности %1 к численности %2 меняется от %3 до %4</source>
        <translation>the ratio of %1 to %2 changes from %3 to %4</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>отношение численности %1 к численности %2 всё время %3</source>
        <translation>the ratio of %1 to %2 is always %3</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Снижение численности %1 вызвано болезнями.</source>
        <translation>The fall in the number of %1 is caused by disease.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Рост численности %1 остановила нехватка пищи.</source>
        <translation>A shortage of food stopped the growth of %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Численность %1 ограничивают хищники.</source>
        <translation>Predators limit the number of %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Скорость размножения %1 зависит от температуры среды.</source>
        <translation>How fast %1 multiply depends on the temperature.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Особи %1 и %2 питаются одним и тем же кормом.</source>
        <translation>The individuals of %1 and %2 eat the same food.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Численность %1 и %2 зависит от погоды.</source>
        <translation>The numbers of %1 and %2 depend on the weather.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>В популяции %2 происходит внутривидовая конкуренция за пищу.</source>
        <translation>Within the population of %2 the individuals compete for food.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Рацион %2 состоит только из особей %1.</source>
        <translation>The diet of %2 consists only of %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Численность %1 снижается из-за нехватки корма зимой.</source>
        <translation>The number of %1 falls because food is short in winter.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Особи %2 получают от особей %1 защиту от хищников.</source>
        <translation>The individuals of %2 get protection from predators from %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Польза от совместного обитания %1 и %2 состоит в обмене пищей.</source>
        <translation>What %1 and %2 gain from living together is an exchange of food.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>график показывает только численность: об этом по нему судить нельзя</source>
        <translation>the chart shows the numbers only: it cannot tell this</translation>
    </message>
    <message>
        <location filename="../shared/task/task_text.cpp" line="+55"/>
        <location line="+9"/>
        <source>особей</source>
        <translation>individuals</translation>
    </message>
    <message numerus="yes">
        <location line="-5"/>
        <source>%n особей</source>
        <translation>
            <numerusform>%n individual</numerusform>
            <numerusform>%n individuals</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n особей</source>
        <comment>after a word that takes the genitive: достигла 21 особи</comment>
        <translation>
            <numerusform>%n individual</numerusform>
            <numerusform>%n individuals</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n раз</source>
        <comment>a whole factor: в 3 раза, в 5 раз</comment>
        <translation>
            <numerusform>%n times</numerusform>
            <numerusform>%n times</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>раза</source>
        <comment>after a fraction: в 2,5 раза</comment>
        <translation>times</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+1"/>
        <source>вида 1</source>
        <translation>species 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>вида 2</source>
        <translation>species 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>жертвы</source>
        <translation>the prey</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>хищника</source>
        <translation>the predator</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>популяции</source>
        <translation>the population</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+4"/>
        <source>зайцев</source>
        <translation>hares</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+1"/>
        <location line="+3"/>
        <source>рысей</source>
        <translation>lynx</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>популяция</source>
        <translation>population</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>жертва</source>
        <translation>prey</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>хищник</source>
        <translation>predator</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>вид 1</source>
        <translation>species 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>вид 2</source>
        <translation>species 2</translation>
    </message>
</context>
</TS>
