<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>ImportReader</name>
    <message>
        <source>файл не в кодировке UTF-8</source>
        <translation>the file is not in UTF-8</translation>
    </message>
    <message>
        <source>кавычки не закрыты</source>
        <translation>a quote is not closed</translation>
    </message>
    <message>
        <source>неверное число полей (%1 вместо %2)</source>
        <translation>wrong number of fields (%1 instead of %2)</translation>
    </message>
    <message>
        <source>неверная дата «%1»</source>
        <translation>invalid date “%1”</translation>
    </message>
    <message>
        <source>неверное число «%1» в столбце «%2»</source>
        <translation>invalid number “%1” in column “%2”</translation>
    </message>
    <message>
        <source>значение %1 в столбце «%2» вне диапазона от %3 до %4</source>
        <translation>value %1 in column “%2” is outside the range %3 to %4</translation>
    </message>
    <message>
        <source>заметка длиннее %1 знаков</source>
        <translation>the note is longer than %1 characters</translation>
    </message>
    <message>
        <source>нет ни одного значения</source>
        <translation>no values</translation>
    </message>
</context>
<context>
    <name>JournalChart</name>
    <message>
        <source>График</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Колесо мыши меняет масштаб, перетаскивание левой кнопкой выделяет отрезок, правой кнопкой или с Shift сдвигает, двойной щелчок показывает весь период</source>
        <translation>The mouse wheel zooms, dragging with the left button selects a span, dragging with the right button or with Shift pans, a double click shows the whole period</translation>
    </message>
    <message>
        <source>Двойной щелчок — весь период</source>
        <translation>Double-click: whole period</translation>
    </message>
    <message>
        <source>Нет измерений за этот период</source>
        <translation>No measurements in this period</translation>
    </message>
    <message>
        <source>Нет измерений</source>
        <translation>No measurements</translation>
    </message>
    <message>
        <source>Сохранить график...</source>
        <translation>Save chart...</translation>
    </message>
    <message>
        <source>Показать весь период</source>
        <translation>Show the whole period</translation>
    </message>
    <message>
        <source>не удалось записать PNG</source>
        <translation>could not write the PNG</translation>
    </message>
    <message>
        <source>Сохранение графика</source>
        <translation>Saving the chart</translation>
    </message>
    <message>
        <source>График не сохранен в файл «%1»: %2</source>
        <translation>The chart was not saved to “%1”: %2</translation>
    </message>
</context>
<context>
    <name>JournalChartPanel</name>
    <message>
        <source>Все</source>
        <translation>All</translation>
    </message>
    <message>
        <source>90 дней</source>
        <translation>90 days</translation>
    </message>
    <message>
        <source>30 дней</source>
        <translation>30 days</translation>
    </message>
    <message>
        <source>Сохранить график...</source>
        <translation>Save chart...</translation>
    </message>
    <message>
        <source>Параметр:</source>
        <translation>Parameter:</translation>
    </message>
    <message>
        <source>Период:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Цель от</source>
        <translation>Target from</translation>
    </message>
    <message>
        <source>до</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Сохранить график</source>
        <translation>Save chart</translation>
    </message>
    <message>
        <source>График %1.png</source>
        <translation>Chart %1.png</translation>
    </message>
    <message>
        <source>Изображение PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
</context>
<context>
    <name>JournalCsv</name>
    <message>
        <source>Строка %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n значений)</source>
        <translation>
            <numerusform>%1 (%n value)</numerusform>
            <numerusform>%1 (%n values)</numerusform>
        </translation>
    </message>
    <message>
        <source>Пропущены столбцы: %1</source>
        <translation>Skipped columns: %1</translation>
    </message>
</context>
<context>
    <name>JournalDatabase</name>
    <message>
        <source>Файл журнала принадлежит другой программе и не будет изменен: %1</source>
        <translation>The log file belongs to another program and will not be changed: %1</translation>
    </message>
    <message>
        <source>Файл журнала поврежден и не будет изменен: %1</source>
        <translation>The log file is damaged and will not be changed: %1</translation>
    </message>
    <message>
        <source>Журнал недоступен: нет драйвера SQLite библиотеки Qt (%1).
Файл журнала: %2</source>
        <translation>The log is unavailable: the Qt SQLite driver is missing (%1).
Log file: %2</translation>
    </message>
    <message>
        <source>Журнал недоступен: не найдена папка данных пользователя.</source>
        <translation>The log is unavailable: the user data folder was not found.</translation>
    </message>
    <message>
        <source>Файл журнала не является обычным файлом и не будет открыт: %1</source>
        <translation>The log file is not a regular file and will not be opened: %1</translation>
    </message>
    <message>
        <source>Нет доступа к файлу журнала: %1</source>
        <translation>No access to the log file: %1</translation>
    </message>
    <message>
        <source>Файл журнала не является базой данных журнала и не будет изменен: %1</source>
        <translation>The log file is not a Pelagrum log database and will not be changed: %1</translation>
    </message>
    <message>
        <source>Не удалось создать папку журнала: %1</source>
        <translation>Could not create the log folder: %1</translation>
    </message>
    <message>
        <source>Файл журнала занят другой программой, которая пишет в него. Попробуйте еще раз через несколько секунд: %1</source>
        <translation>Another program is writing to the log file. Try again in a few seconds: %1</translation>
    </message>
    <message>
        <source>Файл журнала не был закрыт после сбоя, и нет права записи, чтобы восстановить его: %1</source>
        <translation>The log file was not closed after a crash, and there is no write permission to recover it: %1</translation>
    </message>
    <message>
        <source>Не удалось открыть файл журнала (%1): %2</source>
        <translation>Could not open the log file (%1): %2</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл журнала (%1): %2</source>
        <translation>Could not read the log file (%1): %2</translation>
    </message>
    <message>
        <source>Файл журнала записан более новой версией Pelagrum (версия схемы %1); журнал открыт только для чтения: %2</source>
        <translation>The log file was written by a newer version of Pelagrum (schema version %1); the log is open read-only: %2</translation>
    </message>
    <message>
        <source>Нет права записи в файл журнала; журнал открыт только для чтения: %1</source>
        <translation>No write permission for the log file; the log is open read-only: %1</translation>
    </message>
    <message>
        <source>Не удалось подготовить файл журнала (%1): %2</source>
        <translation>Could not prepare the log file (%1): %2</translation>
    </message>
    <message>
        <source>запись удалена другой копией программы</source>
        <translation>the entry was deleted by another copy of the program</translation>
    </message>
    <message>
        <source>копия не прошла проверку (%1)</source>
        <translation>the copy failed the check (%1)</translation>
    </message>
    <message>
        <source>не удалось заменить файл %1</source>
        <translation>could not replace the file %1</translation>
    </message>
    <message>
        <source>не удалось записать файл %1</source>
        <translation>could not write the file %1</translation>
    </message>
    <message>
        <source>%1 не является файлом</source>
        <translation>%1 is not a file</translation>
    </message>
    <message>
        <source>файл не является копией журнала</source>
        <translation>the file is not a copy of the log</translation>
    </message>
    <message>
        <source>копия повреждена (%1)</source>
        <translation>the copy is damaged (%1)</translation>
    </message>
    <message>
        <source>копия записана более новой версией Pelagrum (версия схемы %1)</source>
        <translation>the copy was written by a newer version of Pelagrum (schema version %1)</translation>
    </message>
    <message>
        <source>не удалось скопировать файл в папку журнала %1</source>
        <translation>could not copy the file into the log folder %1</translation>
    </message>
    <message>
        <source>не удалось заменить файл журнала %1</source>
        <translation>could not replace the log file %1</translation>
    </message>
    <message>
        <source>не удалось сохранить текущий журнал как %1</source>
        <translation>could not keep the current log as %1</translation>
    </message>
    <message>
        <source>в записи с этой датой и временем другие значения</source>
        <translation>the entry of this date and time holds other values</translation>
    </message>
</context>
<context>
    <name>JournalEntryForm</name>
    <message>
        <source>Запись журнала</source>
        <translation>Log entry</translation>
    </message>
    <message>
        <source>Дата и время:</source>
        <translation>Date and time:</translation>
    </message>
    <message>
        <source>Заметка:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Значение поля «%1» должно быть от %2 до %3.</source>
        <translation>“%1” must be between %2 and %3.</translation>
    </message>
    <message>
        <source>Введите хотя бы одно значение.</source>
        <translation>Enter at least one value.</translation>
    </message>
    <message>
        <source>Дата измерения в будущем.</source>
        <translation>The measurement date is in the future.</translation>
    </message>
    <message>
        <source>В записи %1 уже есть другие значения:</source>
        <translation>The entry of %1 already holds other values:</translation>
    </message>
    <message>
        <source>%1: в журнале %2, введено %3</source>
        <translation>%1: %2 in the log, %3 entered</translation>
    </message>
    <message>
        <source>Заметка: в журнале другая</source>
        <translation>Note: another one in the log</translation>
    </message>
    <message>
        <source>Измените их или время записи.</source>
        <translation>Change them or the entry&apos;s time.</translation>
    </message>
</context>
<context>
    <name>JournalForm</name>
    <message>
        <source>Выберите две записи с разным временем.</source>
        <translation>Select two entries with different times.</translation>
    </message>
    <message>
        <source>%1 за этот период не снизился (%2 → %3 %4): расход не рассчитать.</source>
        <translation>%1 did not drop over this period (%2 → %3 %4): consumption cannot be worked out.</translation>
    </message>
    <message>
        <source>Кальций</source>
        <translation>Calcium</translation>
    </message>
    <message>
        <source>Журнал измерений</source>
        <translation>Measurement log</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Добавить...</source>
        <translation>Add...</translation>
    </message>
    <message>
        <source>Изменить...</source>
        <translation>Edit...</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Экспорт CSV...</source>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <source>Импорт CSV...</source>
        <translation>Import CSV...</translation>
    </message>
    <message>
        <source>Сохранить копию...</source>
        <translation>Back up...</translation>
    </message>
    <message>
        <source>Восстановить из копии...</source>
        <translation>Restore from backup...</translation>
    </message>
    <message>
        <source>Перенести в «Расход (Баллинг)»</source>
        <translation>Send to “Consumption (Balling)”</translation>
    </message>
    <message>
        <source>Расход в сутки: </source>
        <translation>Daily consumption: </translation>
    </message>
    <message>
        <source>Запись не сохранена: %1</source>
        <translation>The entry was not saved: %1</translation>
    </message>
    <message>
        <source>Запись не сохранена: ее уже удалила другая копия программы.</source>
        <translation>The entry was not saved: another copy of the program has deleted it.</translation>
    </message>
    <message>
        <source>Удалить выбранную запись?</source>
        <translation>Delete the selected entry?</translation>
    </message>
    <message>
        <source>Удалить выбранные записи (%1)?</source>
        <translation>Delete the selected entries (%1)?</translation>
    </message>
    <message>
        <source>Записи не удалены: %1</source>
        <translation>The entries were not deleted: %1</translation>
    </message>
    <message>
        <source>Экспорт CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>Экспорт журнала...</source>
        <translation>Exporting the log...</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
    <message>
        <source>Сохранить копию журнала</source>
        <translation>Back up the log</translation>
    </message>
    <message>
        <source>Журнал Pelagrum (*.sqlite)</source>
        <translation>Pelagrum log (*.sqlite)</translation>
    </message>
    <message>
        <source>Копия журнала...</source>
        <translation>Backing up the log...</translation>
    </message>
    <message>
        <source>Копия не сохранена: %1</source>
        <translation>The backup was not saved: %1</translation>
    </message>
    <message>
        <source>Восстановить журнал из копии</source>
        <translation>Restore the log from a backup</translation>
    </message>
    <message>
        <source>Журнал Pelagrum (*.sqlite);;Все файлы (*)</source>
        <translation>Pelagrum log (*.sqlite);;All files (*)</translation>
    </message>
    <message>
        <source>Заменить журнал копией из файла %1?
Текущий журнал будет сохранен рядом с ним.</source>
        <translation>Replace the log with the backup in %1?
The current log will be kept next to it.</translation>
    </message>
    <message>
        <source>Проверка копии журнала...</source>
        <translation>Checking the backup...</translation>
    </message>
    <message>
        <source>Журнал не восстановлен: %1</source>
        <translation>The log was not restored: %1</translation>
    </message>
    <message>
        <source>Журнал восстановлен из копии. Прежний журнал сохранен в файле %1</source>
        <translation>The log was restored from the backup. The previous log was kept as %1</translation>
    </message>
    <message>
        <source>Импорт CSV</source>
        <translation>Import CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv);;Все файлы (*)</source>
        <translation>CSV (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Не удалось открыть файл %1: это не файл.</source>
        <translation>Could not open %1: it is not a file.</translation>
    </message>
    <message>
        <source>Не удалось открыть файл %1: %2</source>
        <translation>Could not open the file %1: %2</translation>
    </message>
    <message>
        <source>Файл пуст</source>
        <translation>The file is empty</translation>
    </message>
    <message>
        <source>Импорт измерений...</source>
        <translation>Importing measurements...</translation>
    </message>
    <message>
        <source>Импорт отменен: ничего не импортировано.</source>
        <translation>Import cancelled: nothing was imported.</translation>
    </message>
    <message>
        <source>Ничего не импортировано: ошибок в строках файла: %1.

</source>
        <translation>Nothing was imported: lines with errors in the file: %1.

</translation>
    </message>
    <message>
        <source>Ничего не импортировано: %1</source>
        <translation>Nothing was imported: %1</translation>
    </message>
    <message>
        <source>Импортировано: %1, пропущено: %2 (уже в журнале)</source>
        <translation>Imported: %1, skipped: %2 (already in the log)</translation>
    </message>
    <message>
        <source>, %1 с той же датой, но другими значениями</source>
        <translation>, %1 with the same date but different values</translation>
    </message>
    <message>
        <source>

Записи с этими датами оставлены как были:
</source>
        <translation>

The entries with these dates were left as they were:
</translation>
    </message>
    <message>
        <source>В выбранных записях нет значения %1: расход не рассчитать.</source>
        <translation>The selected entries have no %1 value: consumption cannot be worked out.</translation>
    </message>
    <message>
        <source>%1 за этот период вырос (%2 → %3 %4): расход не рассчитать.</source>
        <translation>%1 rose over this period (%2 → %3 %4): consumption cannot be worked out.</translation>
    </message>
    <message>
        <source>Перенести в «Препараты»</source>
        <translation>Send to “Products”</translation>
    </message>
    <message>
        <source>Показывать:</source>
        <translation>Show:</translation>
    </message>
    <message>
        <source>Все записи</source>
        <translation>All entries</translation>
    </message>
    <message>
        <source>С %1</source>
        <translation>With %1</translation>
    </message>
</context>
<context>
    <name>JournalImport</name>
    <message>
        <source>Пропустить</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Дата и время</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Заметка</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Столбец %1</source>
        <translation>Column %1</translation>
    </message>
</context>
<context>
    <name>JournalImportDialog</name>
    <message>
        <source>гггг-ММ-дд чч:мм</source>
        <translation>yyyy-MM-dd hh:mm</translation>
    </message>
    <message>
        <source>дд.ММ.гггг чч:мм</source>
        <translation>dd.MM.yyyy hh:mm</translation>
    </message>
    <message>
        <source>дд.ММ.гггг</source>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>ММ/дд/гггг ч:мм AM/PM</source>
        <translation>MM/dd/yyyy h:mm AM/PM</translation>
    </message>
    <message>
        <source>секунды Unix</source>
        <translation>Unix seconds</translation>
    </message>
    <message>
        <source>Импорт измерений</source>
        <translation>Import measurements</translation>
    </message>
    <message>
        <source>Табуляция</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Первая строка — &amp;заголовок</source>
        <translation>First line is a &amp;header</translation>
    </message>
    <message>
        <source>&amp;Кодировка:</source>
        <translation>&amp;Encoding:</translation>
    </message>
    <message>
        <source>&amp;Разделитель полей:</source>
        <translation>Field &amp;separator:</translation>
    </message>
    <message>
        <source>&amp;Десятичный разделитель:</source>
        <translation>&amp;Decimal separator:</translation>
    </message>
    <message>
        <source>&amp;Формат даты:</source>
        <translation>Date &amp;format:</translation>
    </message>
    <message>
        <source>Что в столбцах файла:</source>
        <translation>What the file’s columns hold:</translation>
    </message>
    <message>
        <source>Первые строки файла</source>
        <translation>First lines of the file</translation>
    </message>
    <message>
        <source>&amp;Первые строки файла:</source>
        <translation>First &amp;lines of the file:</translation>
    </message>
    <message>
        <source>Импортировать</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>«%1» выбрано для двух столбцов.</source>
        <translation>“%1” is chosen for two columns.</translation>
    </message>
    <message>
        <source>Укажите столбец с датой и временем.</source>
        <translation>Choose the column with the date and time.</translation>
    </message>
    <message>
        <source>«Дата и время» выбрано для двух столбцов.</source>
        <translation>“Date and time” is chosen for two columns.</translation>
    </message>
    <message>
        <source>Укажите хотя бы один столбец со значениями или заметкой.</source>
        <translation>Choose at least one column with values or a note.</translation>
    </message>
    <message>
        <source>Строка %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>гггг-ММ-ддTчч:мм (ISO 8601, с поясом или без)</source>
        <translation>yyyy-MM-ddThh:mm (ISO 8601, with or without a zone)</translation>
    </message>
    <message>
        <source>В столбце есть значения: он не будет импортирован.</source>
        <translation>The column has values: it will not be imported.</translation>
    </message>
    <message>
        <source>Не будут импортированы столбцы со значениями: %1. Выберите, что в них, или оставьте «%2».</source>
        <translation>Columns with values that will not be imported: %1. Choose what they hold, or leave them at “%2”.</translation>
    </message>
</context>
<context>
    <name>JournalJob</name>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>JournalLauncher</name>
    <message>
        <source>%1: не модуль журнала</source>
        <translation>%1: not a journal plugin</translation>
    </message>
    <message>
        <source>%1: модуль журнала другой версии (интерфейс %2%3), а Pelagrum %4 нужен интерфейс %5. Переустановите Pelagrum.</source>
        <translation>%1: a journal plugin of another version (interface %2%3), while Pelagrum %4 needs interface %5. Please reinstall Pelagrum.</translation>
    </message>
    <message>
        <source>, собран с Pelagrum %1</source>
        <translation>, built with Pelagrum %1</translation>
    </message>
    <message>
        <source>Не удалось загрузить модуль журнала измерений (pelagrum_journal).
Где искали:
</source>
        <translation>Could not load the measurement log plugin (pelagrum_journal).
Looked in:
</translation>
    </message>
    <message>
        <source>Падение кальция</source>
        <translation>Calcium drop</translation>
    </message>
    <message>
        <source>Падение KH</source>
        <translation>KH drop</translation>
    </message>
    <message>
        <source>Период</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Нет страницы «Расход (Баллинг)».</source>
        <translation>The “Consumption (Balling)” page is missing.</translation>
    </message>
    <message>
        <source>%1 за %2 сут. (%3) больше, чем принимает поле страницы «Расход (Баллинг)» (до %4): выберите записи, между которыми прошло больше времени.</source>
        <translation>%1 over %2 days (%3) is more than the field of the “Consumption (Balling)” page accepts (up to %4): choose entries further apart in time.</translation>
    </message>
    <message>
        <source>Нет страницы «Препараты».</source>
        <translation>There is no “Products” page.</translation>
    </message>
    <message>
        <source>Расход в сутки (%1) больше, чем принимает поле страницы «Препараты» (до %2): выберите записи, между которыми прошло больше времени.</source>
        <translation>The daily consumption (%1) is more than the “Products” page’s field takes (up to %2): choose entries further apart in time.</translation>
    </message>
</context>
<context>
    <name>JournalModel</name>
    <message>
        <source>Дата и время</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Заметка</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>JournalParameters</name>
    <message>
        <source>Температура (°F)</source>
        <translation>Temperature (°F)</translation>
    </message>
    <message>
        <source>Ca (ppm)</source>
        <translation>Ca (ppm)</translation>
    </message>
    <message>
        <source>KH (°dKH)</source>
        <translation>KH (°dKH)</translation>
    </message>
    <message>
        <source>Mg (ppm)</source>
        <translation>Mg (ppm)</translation>
    </message>
    <message>
        <source>NO3 (ppm)</source>
        <translation>NO3 (ppm)</translation>
    </message>
    <message>
        <source>PO4 (ppm)</source>
        <translation>PO4 (ppm)</translation>
    </message>
    <message>
        <source>Соленость (psu)</source>
        <translation>Salinity (psu)</translation>
    </message>
    <message>
        <source>Температура (°C)</source>
        <translation>Temperature (°C)</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>KH (mEq/L)</source>
        <translation>KH (mEq/L)</translation>
    </message>
    <message>
        <source>KH (ppm CaCO3)</source>
        <translation>KH (ppm CaCO3)</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Пелагрум</source>
        <translation>Pelagrum</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>Форма кальция:</source>
        <translation>Calcium chloride form:</translation>
    </message>
    <message>
        <source>Безводный CaCl2</source>
        <translation>Anhydrous CaCl2</translation>
    </message>
    <message>
        <source>Двухводный CaCl2+2H2O</source>
        <translation>Dihydrate CaCl2·2H2O</translation>
    </message>
    <message>
        <source>Шестиводный CaCl2+6H2O</source>
        <translation>Hexahydrate CaCl2·6H2O</translation>
    </message>
    <message>
        <source>Форма Буфера:</source>
        <translation>Buffer form:</translation>
    </message>
    <message>
        <source>Сода пищевая NaHCO3</source>
        <translation>Baking soda NaHCO3</translation>
    </message>
    <message>
        <source>Сода стиральная Na2CO3</source>
        <translation>Soda ash Na2CO3</translation>
    </message>
    <message>
        <source>Требуемый объем растворов: (л.):</source>
        <translation>Volume of each solution (l):</translation>
    </message>
    <message>
        <source>Раствор 1 (Кальций) (гр.):</source>
        <translation>Solution 1 (calcium) (g):</translation>
    </message>
    <message>
        <source>Раствор 2 (Буфер) (гр.):</source>
        <translation>Solution 2 (buffer) (g):</translation>
    </message>
    <message>
        <source>Раствор 3 (Соль без NaCl) (гр.):</source>
        <translation>Solution 3 (NaCl-free salt) (g):</translation>
    </message>
    <message>
        <source>Текущее значение (KH):</source>
        <translation>Current KH (°dKH):</translation>
    </message>
    <message>
        <source>Требуемое значение (KH):</source>
        <translation>Target KH (°dKH):</translation>
    </message>
    <message>
        <source>Объем воды (л.):</source>
        <translation>Water volume (l):</translation>
    </message>
    <message>
        <source>Сода:</source>
        <translation>Soda:</translation>
    </message>
    <message>
        <source>Пищевая (NaHCO3)</source>
        <translation>Baking soda (NaHCO3)</translation>
    </message>
    <message>
        <source>Стиральная (Na2CO3)</source>
        <translation>Soda ash (Na2CO3)</translation>
    </message>
    <message>
        <source>Необходимо добавить (грамм):</source>
        <translation>Dose to add (g):</translation>
    </message>
    <message>
        <source>Текущее значение (ppm.):</source>
        <translation>Current level (ppm):</translation>
    </message>
    <message>
        <source>Требуемое значение (ppm.):</source>
        <translation>Target level (ppm):</translation>
    </message>
    <message>
        <source>Необходимо добавить  (грамм):</source>
        <translation>Calcium chloride dose (g):</translation>
    </message>
    <message>
        <source>Щелочность KH (°dKH):</source>
        <translation>Alkalinity KH (°dKH):</translation>
    </message>
    <message>
        <source>pH (по pH-метру):</source>
        <translation>pH (meter reading):</translation>
    </message>
    <message>
        <source>Соленость (psu):</source>
        <translation>Salinity (psu):</translation>
    </message>
    <message>
        <source>Температура (°C):</source>
        <translation>Temperature (°C):</translation>
    </message>
    <message>
        <source>Кальций (ppm.):</source>
        <translation>Calcium (ppm):</translation>
    </message>
    <message>
        <source>CO2 в воздухе комнаты (ppm):</source>
        <translation>Room air CO2 (ppm):</translation>
    </message>
    <message>
        <source>Свободная CO2 (мг/л):</source>
        <translation>Free CO2 (mg/l):</translation>
    </message>
    <message>
        <source>pCO2 воды (мкатм):</source>
        <translation>Water pCO2 (µatm):</translation>
    </message>
    <message>
        <source>Бикарбонат HCO3- (мг/л):</source>
        <translation>Bicarbonate HCO3- (mg/l):</translation>
    </message>
    <message>
        <source>Карбонат CO3-- (мг/л):</source>
        <translation>Carbonate CO3-- (mg/l):</translation>
    </message>
    <message>
        <source>Насыщение арагонитом (Ω):</source>
        <translation>Aragonite saturation (Ω):</translation>
    </message>
    <message>
        <source>pH при аэрации воздухом комнаты:</source>
        <translation>pH if aerated with room air:</translation>
    </message>
    <message>
        <source>pCO2 воды выше, чем CO2 воздуха: аэрация поднимет pH.</source>
        <translation>Water pCO2 is above the air CO2: aeration will raise pH.</translation>
    </message>
    <message>
        <source>Падение кальция за период (ppm.):</source>
        <translation>Calcium drop over the period (ppm):</translation>
    </message>
    <message>
        <source>Падение KH за период:</source>
        <translation>KH drop over the period (°dKH):</translation>
    </message>
    <message>
        <source>Период (дней):</source>
        <translation>Period (days):</translation>
    </message>
    <message>
        <source>Раствор 1 (Кальций) (мл в сутки):</source>
        <translation>Solution 1 (calcium) (ml/day):</translation>
    </message>
    <message>
        <source>Раствор 2 (Буфер) (мл в сутки):</source>
        <translation>Solution 2 (buffer) (ml/day):</translation>
    </message>
    <message>
        <source>Раствор 3 (Соль без NaCl) (мл в сутки):</source>
        <translation>Solution 3 (NaCl-free salt) (ml/day):</translation>
    </message>
    <message>
        <source>Форма магния:</source>
        <translation>Magnesium salt:</translation>
    </message>
    <message>
        <source>Хлорид MgCl2+6H2O</source>
        <translation>Chloride MgCl2·6H2O</translation>
    </message>
    <message>
        <source>Сульфат MgSO4+7H2O</source>
        <translation>Sulfate MgSO4·7H2O</translation>
    </message>
    <message>
        <source>Дней (не более 100 ppm в сутки):</source>
        <translation>Days (at most 100 ppm a day):</translation>
    </message>
    <message>
        <source>Масса (гр.):</source>
        <translation>Mass (g):</translation>
    </message>
    <message>
        <source>Нитрат NO3:</source>
        <translation>Nitrate NO3:</translation>
    </message>
    <message>
        <source>Фосфат PO4:</source>
        <translation>Phosphate PO4:</translation>
    </message>
    <message>
        <source>Калий K:</source>
        <translation>Potassium K:</translation>
    </message>
    <message>
        <source>Кальций Ca:</source>
        <translation>Calcium Ca:</translation>
    </message>
    <message>
        <source>Магний Mg:</source>
        <translation>Magnesium Mg:</translation>
    </message>
    <message>
        <source>Железо Fe:</source>
        <translation>Iron Fe:</translation>
    </message>
    <message>
        <source>Нитрат NO3 (ppm):</source>
        <translation>Nitrate NO3 (ppm):</translation>
    </message>
    <message>
        <source>Фосфат PO4 (ppm):</source>
        <translation>Phosphate PO4 (ppm):</translation>
    </message>
    <message>
        <source>Калий K (ppm):</source>
        <translation>Potassium K (ppm):</translation>
    </message>
    <message>
        <source>Кальций Ca (ppm):</source>
        <translation>Calcium Ca (ppm):</translation>
    </message>
    <message>
        <source>Магний Mg (ppm):</source>
        <translation>Magnesium Mg (ppm):</translation>
    </message>
    <message>
        <source>Железо Fe (ppm):</source>
        <translation>Iron Fe (ppm):</translation>
    </message>
    <message>
        <source>Объем раствора (мл.):</source>
        <translation>Solution volume (ml):</translation>
    </message>
    <message>
        <source>Вносится раствора (мл.):</source>
        <translation>Solution dosed (ml):</translation>
    </message>
    <message>
        <source>Объем воды аквариума (л.):</source>
        <translation>Tank water volume (l):</translation>
    </message>
    <message>
        <source>Не вносится</source>
        <translation>Not dosed</translation>
    </message>
    <message>
        <source>Глюконат железа</source>
        <translation>Iron gluconate</translation>
    </message>
    <message>
        <source>Удобрения/микроэлементы</source>
        <translation>Nutrients/trace elements</translation>
    </message>
    <message>
        <source>Форма:</source>
        <translation>Form:</translation>
    </message>
    <message>
        <source>Кол-во:</source>
        <translation>Amount:</translation>
    </message>
    <message>
        <source>Вы вносите (ppm.):</source>
        <translation>You add (ppm):</translation>
    </message>
    <message>
        <source>Способ внесения:</source>
        <translation>Dosing as:</translation>
    </message>
    <message>
        <source>Порошки</source>
        <translation>Powders</translation>
    </message>
    <message>
        <source>Раствор</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>Электропроводность (мСм/см):</source>
        <translation>Conductivity (mS/cm):</translation>
    </message>
    <message>
        <source>Прибор приводит показание к 25 °C</source>
        <translation>Meter compensates to 25 °C</translation>
    </message>
    <message>
        <source>Температура пробы (°C):</source>
        <translation>Sample temperature (°C):</translation>
    </message>
    <message>
        <source>Плотность (кг/м3):</source>
        <translation>Density (kg/m³):</translation>
    </message>
    <message>
        <source>Удельный вес при 25/25 °C:</source>
        <translation>Specific gravity at 25/25 °C:</translation>
    </message>
    <message>
        <source>Температура</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>Щелочность</source>
        <translation>Alkalinity</translation>
    </message>
    <message>
        <source>Объем</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>л.</source>
        <translation>l</translation>
    </message>
    <message>
        <source>Галл.</source>
        <translation>US gal</translation>
    </message>
    <message>
        <source>Масса</source>
        <translation>Mass</translation>
    </message>
    <message>
        <source>гр.</source>
        <translation>g</translation>
    </message>
    <message>
        <source>Унции</source>
        <translation>oz</translation>
    </message>
    <message>
        <source>Длина</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>см.</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Дюймы</source>
        <translation>in</translation>
    </message>
    <message>
        <source>При этой шкале показание прибора с термокомпенсацией должно быть от %1 до %2 (от пресной воды до 42 psu).</source>
        <translation>On this scale a temperature-compensated reading must be from %1 to %2 (fresh water up to 42 psu).</translation>
    </message>
    <message>
        <source>При этой шкале и температуре пробы показание должно быть от %1 до %2 (от пресной воды до 42 psu).</source>
        <translation>On this scale and at this sample temperature the reading must be from %1 to %2 (fresh water up to 42 psu).</translation>
    </message>
    <message>
        <source>Показание (удельный вес):</source>
        <translation>Reading (specific gravity):</translation>
    </message>
    <message>
        <source>Шкала прибора:</source>
        <translation>Instrument scale:</translation>
    </message>
    <message>
        <source>Прибор с термокомпенсацией (рефрактометр, электронный ареометр)</source>
        <translation>Temperature-compensated (refractometer, digital meter)</translation>
    </message>
    <message>
        <source>Плотность пробы (кг/м3):</source>
        <translation>Sample density (kg/m³):</translation>
    </message>
    <message>
        <source>Показание ареометра (г/см3):</source>
        <translation>Hydrometer reading (g/cm³):</translation>
    </message>
    <message>
        <source>Температура воды (°C):</source>
        <translation>Water temperature (°C):</translation>
    </message>
    <message>
        <source>Стеклянный ареометр</source>
        <translation>Glass hydrometer</translation>
    </message>
    <message>
        <source>Температура калибровки (°C):</source>
        <translation>Calibration temperature (°C):</translation>
    </message>
    <message>
        <source>Плотность -&gt; Соленость</source>
        <translation>Density -&gt; Salinity</translation>
    </message>
    <message>
        <source>Основное освещение:</source>
        <translation>Main lighting:</translation>
    </message>
    <message>
        <source>Дополнительное освещение:</source>
        <translation>Extra lighting:</translation>
    </message>
    <message>
        <source>Насосы:</source>
        <translation>Pumps:</translation>
    </message>
    <message>
        <source>Нагреватели:</source>
        <translation>Heaters:</translation>
    </message>
    <message>
        <source>Холодильник:</source>
        <translation>Chiller:</translation>
    </message>
    <message>
        <source>УФ-стерилизатор:</source>
        <translation>UV sterilizer:</translation>
    </message>
    <message>
        <source>Прочее-1:</source>
        <translation>Other 1:</translation>
    </message>
    <message>
        <source>Прочее-2:</source>
        <translation>Other 2:</translation>
    </message>
    <message>
        <source>Мощность (Вт.):</source>
        <translation>Power (W):</translation>
    </message>
    <message>
        <source>Часов в сутки:</source>
        <translation>Hours a day:</translation>
    </message>
    <message>
        <source>Месяцев в году:</source>
        <translation>Months a year:</translation>
    </message>
    <message>
        <source>кВт·ч/мес.: *</source>
        <translation>kWh/month: *</translation>
    </message>
    <message>
        <source>В среднем за год</source>
        <translation>Averaged over the year</translation>
    </message>
    <message>
        <source>кВт·ч/год:</source>
        <translation>kWh/year:</translation>
    </message>
    <message>
        <source>Цена/мес.: *</source>
        <translation>Cost/month: *</translation>
    </message>
    <message>
        <source>Цена/год:</source>
        <translation>Cost/year:</translation>
    </message>
    <message>
        <source>В среднем</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Цена электроэнергии (%1/кВт·ч):</source>
        <translation>Electricity price (%1/kWh):</translation>
    </message>
    <message>
        <source>кВт·ч/мес:</source>
        <translation>kWh/month:</translation>
    </message>
    <message>
        <source>Цена/мес:</source>
        <translation>Cost/month:</translation>
    </message>
    <message>
        <source>Итого:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Объем аквариума (л.):</source>
        <translation>Tank volume (l):</translation>
    </message>
    <message>
        <source>Температура воды (с):</source>
        <translation>Water temperature (°C):</translation>
    </message>
    <message>
        <source>Температура воздуха (с):</source>
        <translation>Room temperature (°C):</translation>
    </message>
    <message>
        <source>Рекомендуемая мощность<byte value="xd"/>
нагревателя Вт.):</source>
        <translation>Recommended heater<byte value="xd"/>
power (W):</translation>
    </message>
    <message>
        <source>Неверные параметры!</source>
        <translation>Invalid parameters!</translation>
    </message>
    <message>
        <source>Добавки кальция</source>
        <translation>Calcium chloride dose</translation>
    </message>
    <message>
        <source>Баллинг-метод</source>
        <translation>Balling method</translation>
    </message>
    <message>
        <source>Буфер (KH)</source>
        <translation>KH buffer</translation>
    </message>
    <message>
        <source>Магний</source>
        <translation>Magnesium</translation>
    </message>
    <message>
        <source>Расход (Баллинг)</source>
        <translation>Consumption (Balling)</translation>
    </message>
    <message>
        <source>Карбонатная система</source>
        <translation>Carbonate system</translation>
    </message>
    <message>
        <source>Объем аквариума</source>
        <translation>Tank volume</translation>
    </message>
    <message>
        <source>Толщина стекол</source>
        <translation>Glass thickness</translation>
    </message>
    <message>
        <source>Грунт</source>
        <translation>Substrate</translation>
    </message>
    <message>
        <source>Подмены воды</source>
        <translation>Water changes</translation>
    </message>
    <message>
        <source>Другие формы</source>
        <translation>Other shapes</translation>
    </message>
    <message>
        <source>Потребление электроэнергии</source>
        <translation>Power consumption</translation>
    </message>
    <message>
        <source>Мощность нагревателя</source>
        <translation>Heater power</translation>
    </message>
    <message>
        <source>Общие</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Соленость</source>
        <translation>Salinity</translation>
    </message>
    <message>
        <source>Электропроводность</source>
        <translation>Salinity from conductivity</translation>
    </message>
    <message>
        <source>Удельный вес</source>
        <translation>Specific gravity</translation>
    </message>
    <message>
        <source>Химия</source>
        <translation>Chemistry</translation>
    </message>
    <message>
        <source>Аквариум</source>
        <translation>Aquarium</translation>
    </message>
    <message>
        <source>Разное</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>Конвертация</source>
        <translation>Conversion</translation>
    </message>
    <message>
        <source>Длина аквариума (см.):</source>
        <translation>Tank length (cm):</translation>
    </message>
    <message>
        <source>Высота аквариума (см.):</source>
        <translation>Tank height (cm):</translation>
    </message>
    <message>
        <source>Материал</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Силикат (Стекло)</source>
        <translation>Silicate (glass)</translation>
    </message>
    <message>
        <source>Акрил (Оргстекло)</source>
        <translation>Acrylic</translation>
    </message>
    <message>
        <source>Конструктив</source>
        <translation>Construction</translation>
    </message>
    <message>
        <source>Отбортовки, стяжки</source>
        <translation>With rims and braces</translation>
    </message>
    <message>
        <source>Без отбортовок и стяжек</source>
        <translation>Rimless, no braces</translation>
    </message>
    <message>
        <source>Рекомендуемая толщина (мм.):</source>
        <translation>Recommended thickness (mm):</translation>
    </message>
    <message>
        <source>Глубина аквариума (см.):</source>
        <translation>Tank depth (cm):</translation>
    </message>
    <message>
        <source>Толщина слоя грунта (см.):</source>
        <translation>Substrate depth (cm):</translation>
    </message>
    <message>
        <source>Грунт:</source>
        <translation>Substrate:</translation>
    </message>
    <message>
        <source>Произвольный</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Песок арагонитовый (Carib Sea): 1.66 (кг./л.)</source>
        <translation>Aragonite sand (Carib Sea): 1.66 (kg/l)</translation>
    </message>
    <message>
        <source>Песок кварцевый: 1.4 (кг./л.)</source>
        <translation>Quartz sand: 1.4 (kg/l)</translation>
    </message>
    <message>
        <source>Мраморная крошка: 2.7 (кг./л.)</source>
        <translation>Marble chips: 2.7 (kg/l)</translation>
    </message>
    <message>
        <source>Плотность сухого грунта (кг./л.):</source>
        <translation>Dry substrate density (kg/l):</translation>
    </message>
    <message>
        <source>Объем грунта (л.):</source>
        <translation>Substrate volume (l):</translation>
    </message>
    <message>
        <source>Масса грунта (кг.):</source>
        <translation>Substrate mass (kg):</translation>
    </message>
    <message>
        <source>Цилиндр</source>
        <translation>Cylinder</translation>
    </message>
    <message>
        <source>Угловой (четверть круга)</source>
        <translation>Corner (quarter circle)</translation>
    </message>
    <message>
        <source>Шестигранный</source>
        <translation>Hexagon</translation>
    </message>
    <message>
        <source>С выпуклой передней стенкой</source>
        <translation>Bow front</translation>
    </message>
    <message>
        <source>Диаметр (см.):</source>
        <translation>Diameter (cm):</translation>
    </message>
    <message>
        <source>Глубина у боковых стенок (см.):</source>
        <translation>Depth at the side panes (cm):</translation>
    </message>
    <message>
        <source>Выпуклость передней стенки (см.):</source>
        <translation>Bow of the front pane (cm):</translation>
    </message>
    <message>
        <source>Высота (см.):</source>
        <translation>Height (cm):</translation>
    </message>
    <message>
        <source>Не доливается до верха (см.):</source>
        <translation>Gap below the rim (cm):</translation>
    </message>
    <message>
        <source>Радиус (см.):</source>
        <translation>Radius (cm):</translation>
    </message>
    <message>
        <source>Сторона (см.):</source>
        <translation>Side (cm):</translation>
    </message>
    <message>
        <source>Длина (см.):</source>
        <translation>Length (cm):</translation>
    </message>
    <message>
        <source>Глубина (см.):</source>
        <translation>Depth (cm):</translation>
    </message>
    <message>
        <source>Недолив воды (см.):</source>
        <translation>Gap below the rim (cm):</translation>
    </message>
    <message>
        <source>Толщина стекла (мм.):</source>
        <translation>Glass thickness (mm):</translation>
    </message>
    <message>
        <source>Объем по внешним габаритам (л.):</source>
        <translation>Volume by outer size (l):</translation>
    </message>
    <message>
        <source>Основное</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Объем новой морской воды (л.):</source>
        <translation>New salt water volume (l):</translation>
    </message>
    <message>
        <source>Доля солей в смеси (%):</source>
        <translation>Salt content of the mix (%):</translation>
    </message>
    <message>
        <source>Сухие соли без кристаллизационной воды: 100 %</source>
        <translation>Dry salt with no water of crystallization: 100 %</translation>
    </message>
    <message>
        <source>Соли (грамм):</source>
        <translation>Salt (g):</translation>
    </message>
    <message>
        <source>Пресной воды (л.):</source>
        <translation>Fresh water (l):</translation>
    </message>
    <message>
        <source>Объем воды в системе (л.):</source>
        <translation>System water volume (l):</translation>
    </message>
    <message>
        <source>Объем одной подмены (л.):</source>
        <translation>Volume of one change (l):</translation>
    </message>
    <message>
        <source>Концентрация сейчас (мг/л):</source>
        <translation>Level now (mg/l):</translation>
    </message>
    <message>
        <source>Концентрация в новой воде (мг/л):</source>
        <translation>Level in new water (mg/l):</translation>
    </message>
    <message>
        <source>Число подмен:</source>
        <translation>Number of changes:</translation>
    </message>
    <message>
        <source>Желаемая концентрация (мг/л):</source>
        <translation>Target level (mg/l):</translation>
    </message>
    <message>
        <source>После подмен (мг/л):</source>
        <translation>After the changes (mg/l):</translation>
    </message>
    <message>
        <source>Подмен до желаемой концентрации:</source>
        <translation>Changes to reach the target:</translation>
    </message>
    <message>
        <source>недостижимо</source>
        <translation>unreachable</translation>
    </message>
    <message>
        <source>Соль для подмены</source>
        <translation>Salt for a water change</translation>
    </message>
    <message>
        <source>Эффект подмен</source>
        <translation>Effect of water changes</translation>
    </message>
    <message>
        <source>Рассчитать!</source>
        <translation>Calculate!</translation>
    </message>
    <message>
        <source>pCO2 воды ниже, чем CO2 воздуха: CO2 из воздуха снижает pH; поможет воздух с улицы или поглотитель CO2.</source>
        <translation>Water pCO2 is below the air CO2: CO2 from the air lowers pH; outdoor air or a CO2 scrubber will help.</translation>
    </message>
    <message>
        <source>Текущее значение (%1):</source>
        <translation>Current level (%1):</translation>
    </message>
    <message>
        <source>Требуемое значение (%1):</source>
        <translation>Target level (%1):</translation>
    </message>
    <message>
        <source>Расход в сутки (%1):</source>
        <translation>Daily consumption (%1):</translation>
    </message>
    <message>
        <source>Не более в сутки (%1):</source>
        <translation>Max. rise per day (%1):</translation>
    </message>
    <message>
        <source>Кальций Ca</source>
        <translation>Calcium Ca</translation>
    </message>
    <message>
        <source>Щелочность KH</source>
        <translation>Alkalinity KH</translation>
    </message>
    <message>
        <source>Магний Mg</source>
        <translation>Magnesium Mg</translation>
    </message>
    <message>
        <source>г</source>
        <translation>g</translation>
    </message>
    <message>
        <source>мл</source>
        <translation>ml</translation>
    </message>
    <message>
        <source>Порций в сутки:</source>
        <translation>Doses per day:</translation>
    </message>
    <message>
        <source>Всего (%1):</source>
        <translation>Total (%1):</translation>
    </message>
    <message>
        <source>Дней:</source>
        <translation>Days:</translation>
    </message>
    <message>
        <source>В сутки (%1):</source>
        <translation>Per day (%1):</translation>
    </message>
    <message>
        <source>За одну порцию (%1):</source>
        <translation>Per dose (%1):</translation>
    </message>
    <message>
        <source>Препарат:</source>
        <translation>Product:</translation>
    </message>
    <message>
        <source>Параметр:</source>
        <translation>Parameter:</translation>
    </message>
    <message>
        <source>Мои препараты...</source>
        <translation>My products...</translation>
    </message>
    <message>
        <source>Что рассчитать:</source>
        <translation>Calculate:</translation>
    </message>
    <message>
        <source>Поднять до цели</source>
        <translation>Raise to target</translation>
    </message>
    <message>
        <source>Возмещать расход</source>
        <translation>Replace consumption</translation>
    </message>
    <message>
        <source>Заодно в сутки: %1 +%2 %3</source>
        <translation>Also per day: %1 +%2 %3</translation>
    </message>
    <message>
        <source>Расход больше допустимого суточного подъема: проверьте тесты.</source>
        <translation>Consumption exceeds the safe daily rise: check your tests.</translation>
    </message>
    <message>
        <source>Свои препараты не прочитаны: %1.
Файл: %2

Файл оставлен как есть; встроенные препараты доступны.</source>
        <translation>Your products were not read: %1.
File: %2

The file was left as it is; the built-in products are available.</translation>
    </message>
    <message>
        <source>Файл препаратов не записан: %1.
Файл: %2</source>
        <translation>The products file was not written: %1.
File: %2</translation>
    </message>
    <message>
        <source>Препараты</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>Аммиак/аммоний по тесту (мг/л):</source>
        <translation>Ammonia/ammonium test reading (mg/l):</translation>
    </message>
    <message>
        <source>Кислород по тесту (мг/л):</source>
        <translation>Oxygen test reading (mg/l):</translation>
    </message>
    <message>
        <source>Тест показывает:</source>
        <translation>The test reads as:</translation>
    </message>
    <message>
        <source>NH4+</source>
        <translation>NH4+</translation>
    </message>
    <message>
        <source>NH3</source>
        <translation>NH3</translation>
    </message>
    <message>
        <source>Азот (NH3-N, NH4-N)</source>
        <translation>Nitrogen (NH3-N, NH4-N)</translation>
    </message>
    <message>
        <source>Доля свободного аммиака NH3 (%):</source>
        <translation>Share of free ammonia NH3 (%):</translation>
    </message>
    <message>
        <source>Свободный аммиак NH3 (мг/л):</source>
        <translation>Free ammonia NH3 (mg/l):</translation>
    </message>
    <message>
        <source>Кислород при насыщении (мг/л):</source>
        <translation>Oxygen at saturation (mg/l):</translation>
    </message>
    <message>
        <source>Насыщение кислородом (%):</source>
        <translation>Oxygen saturation (%):</translation>
    </message>
    <message>
        <source>Аммиак и кислород</source>
        <translation>Ammonia and oxygen</translation>
    </message>
    <message>
        <source>Все страницы раздела</source>
        <translation>All pages of the section</translation>
    </message>
    <message>
        <source>В препарате «%1» действие на %2 указано дважды: исправьте его в «Мои препараты...».</source>
        <translation>The product “%1” states its effect on %2 twice: correct it in “My products...”.</translation>
    </message>
</context>
<context>
    <name>ProductEditForm</name>
    <message>
        <source>Доза (мл, г):</source>
        <translation>Dose (ml, g):</translation>
    </message>
    <message>
        <source>Поднимает на:</source>
        <translation>Raises by:</translation>
    </message>
    <message>
        <source>В объеме (л.):</source>
        <translation>In volume (l):</translation>
    </message>
    <message>
        <source>Препарат</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Жидкость (мл)</source>
        <translation>Liquid (ml)</translation>
    </message>
    <message>
        <source>Порошок (г)</source>
        <translation>Powder (g)</translation>
    </message>
    <message>
        <source>Название:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Форма:</source>
        <translation>Form:</translation>
    </message>
    <message>
        <source>Действие %1</source>
        <translation>Effect %1</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Параметр:</source>
        <translation>Parameter:</translation>
    </message>
    <message>
        <source>Введите название препарата.</source>
        <translation>Enter the product’s name.</translation>
    </message>
    <message>
        <source>Препарат «%1» уже есть: выберите другое название.</source>
        <translation>There is already a product “%1”: choose another name.</translation>
    </message>
    <message>
        <source>Действие %1: доза, подъем и объем должны быть больше нуля.</source>
        <translation>Effect %1: the dose, the rise and the volume must be greater than zero.</translation>
    </message>
    <message>
        <source>Действие на %1 указано дважды.</source>
        <translation>The effect on %1 is stated twice.</translation>
    </message>
</context>
<context>
    <name>Products</name>
    <message>
        <source>Раствор 1 Баллинга (CaCl2 безводный)</source>
        <translation>Balling solution 1 (anhydrous CaCl2)</translation>
    </message>
    <message>
        <source>Раствор 1 Баллинга (CaCl2+2H2O)</source>
        <translation>Balling solution 1 (CaCl2·2H2O)</translation>
    </message>
    <message>
        <source>Раствор 1 Баллинга (CaCl2+6H2O)</source>
        <translation>Balling solution 1 (CaCl2·6H2O)</translation>
    </message>
    <message>
        <source>Раствор 2 Баллинга (NaHCO3)</source>
        <translation>Balling solution 2 (NaHCO3)</translation>
    </message>
    <message>
        <source>Раствор 2 Баллинга (Na2CO3)</source>
        <translation>Balling solution 2 (Na2CO3)</translation>
    </message>
    <message>
        <source>Хлорид кальция безводный CaCl2</source>
        <translation>Calcium chloride, anhydrous CaCl2</translation>
    </message>
    <message>
        <source>Хлорид кальция CaCl2+2H2O</source>
        <translation>Calcium chloride dihydrate CaCl2·2H2O</translation>
    </message>
    <message>
        <source>Сода пищевая NaHCO3</source>
        <translation>Baking soda NaHCO3</translation>
    </message>
    <message>
        <source>Сода стиральная Na2CO3</source>
        <translation>Soda ash Na2CO3</translation>
    </message>
    <message>
        <source>Хлорид магния MgCl2+6H2O</source>
        <translation>Magnesium chloride MgCl2·6H2O</translation>
    </message>
    <message>
        <source>Сульфат магния MgSO4+7H2O</source>
        <translation>Magnesium sulfate MgSO4·7H2O</translation>
    </message>
    <message>
        <source>препарат %1</source>
        <translation>product %1</translation>
    </message>
    <message>
        <source>не объект</source>
        <translation>not an object</translation>
    </message>
    <message>
        <source>повторяет id «%1»</source>
        <translation>repeats the id “%1”</translation>
    </message>
    <message>
        <source>нет текста «%1»</source>
        <translation>no text “%1”</translation>
    </message>
    <message>
        <source>«%1» не положительное число</source>
        <translation>“%1” is not a positive number</translation>
    </message>
    <message>
        <source>форма «%1» не ml и не g</source>
        <translation>form “%1” is neither ml nor g</translation>
    </message>
    <message>
        <source>не 1-%1 действия</source>
        <translation>not 1 to %1 effects</translation>
    </message>
    <message>
        <source>действие не объект</source>
        <translation>an effect is not an object</translation>
    </message>
    <message>
        <source>параметр «%1» не Ca, KH или Mg</source>
        <translation>parameter “%1” is not Ca, KH or Mg</translation>
    </message>
    <message>
        <source>это не JSON (%1)</source>
        <translation>it is not JSON (%1)</translation>
    </message>
    <message>
        <source>в нем нет объекта JSON</source>
        <translation>it holds no JSON object</translation>
    </message>
    <message>
        <source>нет номера формата (formatVersion)</source>
        <translation>no format number (formatVersion)</translation>
    </message>
    <message>
        <source>он записан более поздней версией программы (формат %1, эта версия читает формат %2)</source>
        <translation>it was written by a later version of the program (format %1, this version reads format %2)</translation>
    </message>
    <message>
        <source>нет списка препаратов (products)</source>
        <translation>no list of products (products)</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>он больше 1 МБ</source>
        <translation>it is larger than 1 MB</translation>
    </message>
    <message>
        <source>он не читается (%1)</source>
        <translation>it cannot be read (%1)</translation>
    </message>
</context>
<context>
    <name>ProductsForm</name>
    <message>
        <source>Мои препараты</source>
        <translation>My products</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Изменить</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Удалить препарат «%1»?</source>
        <translation>Delete the product “%1”?</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>О программе Pelagrum</source>
        <translation>About Pelagrum</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>© Команда Pelagrum</source>
        <translation>© The Pelagrum team</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Журнал измерений...</source>
        <translation>Measurement log...</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Аквариумный калькулятор</source>
        <translation>Aquarium calculator</translation>
    </message>
    <message>
        <source>Ошибка номера формы!</source>
        <translation>Wrong form number!</translation>
    </message>
</context>
<context>
    <name>TNewVersionForm</name>
    <message>
        <source>Доступна новая версия порграммы!</source>
        <translation>A new version of the program is out!</translation>
    </message>
    <message>
        <source>Скачать</source>
        <translation>Download</translation>
    </message>
</context>
<context>
    <name>TSettingsForm</name>
    <message>
        <source>Не удалось сохранить настройки: </source>
        <translation>Could not save the settings: </translation>
    </message>
    <message>
        <source>Файл настроек записан более новой версией Pelagrum: изменения в этом сеансе не сохраняются.</source>
        <translation>The settings file was written by a newer version of Pelagrum: changes made in this session are not saved.</translation>
    </message>
    <message>
        <source>На месте файла настроек не обычный файл: программа работает со значениями по умолчанию, изменения в этом сеансе не сохраняются.</source>
        <translation>Something other than a regular file stands where the settings file should be: the program runs with its defaults, and changes made in this session are not saved.</translation>
    </message>
    <message>
        <source>Файл настроек поврежден и не прочитан: при следующем сохранении он будет заменен, а прежний сохранен рядом как %1.</source>
        <translation>The settings file is damaged and was not read: the next save replaces it and keeps the old one beside it as %1.</translation>
    </message>
    <message>
        <source>Файл настроек не удается прочитать: при следующем сохранении он будет заменен, а прежний сохранен рядом как %1.</source>
        <translation>The settings file cannot be read: the next save replaces it and keeps the old one beside it as %1.</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Запоминать введенные значения между запусками</source>
        <translation>Remember the values entered between runs</translation>
    </message>
    <message>
        <source>Вернуть значения по умолчанию</source>
        <translation>Restore the defaults</translation>
    </message>
    <message>
        <source>Системный</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Язык интерфейса</source>
        <translation>Interface language</translation>
    </message>
    <message>
        <source>Файл настроек: %1 (не используется: программа запущена без настроек)</source>
        <translation>Settings file: %1 (not used: the program was started without settings)</translation>
    </message>
    <message>
        <source>Файл настроек: %1</source>
        <translation>Settings file: %1</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Вернуть все поля всех страниц к значениям по умолчанию?</source>
        <translation>Set every field of every page back to its default?</translation>
    </message>
</context>
</TS>
