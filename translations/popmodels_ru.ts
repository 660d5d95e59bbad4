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
</TS>
