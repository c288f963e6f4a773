<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- The program's Russian texts: what Qt's own Russian translation
     (qtbase_ru) leaves in English, and the plural forms of the program's
     texts that count something (their Russian source has one form, "%n
     значений"). Loaded after Qt's, so it is asked first. -->
<TS version="2.1" language="ru_RU">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Папка</translation>
    </message>
    <message>
        <source>File Folder</source>
        <comment>Match Windows Explorer</comment>
        <translation>Папка с файлами</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>All other platforms</comment>
        <translation>Ярлык</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>JournalCsv</name>
    <message numerus="yes">
        <source>%1 (%n значений)</source>
        <translation>
            <numerusform>%1 (%n значение)</numerusform>
            <numerusform>%1 (%n значения)</numerusform>
            <numerusform>%1 (%n значений)</numerusform>
        </translation>
    </message>
</context>
</TS>
