<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru">
<context>
    <name>pop::TChart</name>
    <message numerus="yes">
        <location filename="../shared/chart/tchart.cpp" line="+193"/>
        <source>%1: %n точек, в конце %2</source>
        <translation>
            <numerusform>%1: %n точка, в конце %2</numerusform>
            <numerusform>%1: %n точки, в конце %2</numerusform>
            <numerusform>%1: %n точек, в конце %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pop::TaskWindow</name>
    <message numerus="yes">
        <location filename="../shared/taskui/task_window.cpp" line="+52"/>
        <source>Оценка: %n баллов из 2.</source>
        <translation>
            <numerusform>Оценка: %n балл из 2.</numerusform>
            <numerusform>Оценка: %n балла из 2.</numerusform>
            <numerusform>Оценка: %n баллов из 2.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pop::Worksheet</name>
    <message numerus="yes">
        <location filename="../shared/taskui/worksheet.cpp" line="+176"/>
        <source>Таблица значений: шаг %1, %n строк; рядом — данные опыта «%2»</source>
        <translation>
            <numerusform>Таблица значений: шаг %1, %n строка; рядом — данные опыта «%2»</numerusform>
            <numerusform>Таблица значений: шаг %1, %n строки; рядом — данные опыта «%2»</numerusform>
            <numerusform>Таблица значений: шаг %1, %n строк; рядом — данные опыта «%2»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Таблица значений: шаг %1, %n строк</source>
        <translation>
            <numerusform>Таблица значений: шаг %1, %n строка</numerusform>
            <numerusform>Таблица значений: шаг %1, %n строки</numerusform>
            <numerusform>Таблица значений: шаг %1, %n строк</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pop::WorksheetDialog</name>
    <message numerus="yes">
        <location filename="../shared/taskui/worksheet_dialog.cpp" line="+144"/>
        <source>%1 ед. времени — %n строк</source>
        <translation>
            <numerusform>%1 ед. времени — %n строка</numerusform>
            <numerusform>%1 ед. времени — %n строки</numerusform>
            <numerusform>%1 ед. времени — %n строк</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 ед. времени — %n строк, не помещается</source>
        <translation>
            <numerusform>%1 ед. времени — %n строка, не помещается</numerusform>
            <numerusform>%1 ед. времени — %n строки, не помещается</numerusform>
            <numerusform>%1 ед. времени — %n строк, не помещается</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pop::growth::ValueTableWindow</name>
    <message numerus="yes">
        <location filename="../growth/value_table_window.cpp" line="+42"/>
        <source>через %n ед. времени</source>
        <translation>
            <numerusform>через %n ед. времени</numerusform>
            <numerusform>через %n ед. времени</numerusform>
            <numerusform>через %n ед. времени</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+176"/>
        <source>%n строк, %1</source>
        <translation>
            <numerusform>%n строка, %1</numerusform>
            <numerusform>%n строки, %1</numerusform>
            <numerusform>%n строк, %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pop::task</name>
    <message numerus="yes">
        <location filename="../shared/task/task_text.cpp" line="+59"/>
        <source>%n особей</source>
        <translation>
            <numerusform>%n особь</numerusform>
            <numerusform>%n особи</numerusform>
            <numerusform>%n особей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%n особей</source>
        <comment>after a word that takes the genitive: достигла 21 особи</comment>
        <translation>
            <numerusform>%n особи</numerusform>
            <numerusform>%n особей</numerusform>
            <numerusform>%n особей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+10"/>
        <source>%n раз</source>
        <comment>a whole factor: в 3 раза, в 5 раз</comment>
        <translation>
            <numerusform>%n раз</numerusform>
            <numerusform>%n раза</numerusform>
            <numerusform>%n раз</numerusform>
        </translation>
    </message>
</context>
</TS>
