<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>SavedGame</name>
    <message>
        <source>Writing the file failed: %1</source>
        <translation>Не удалось записать файл: %1</translation>
    </message>
    <message>
        <source>Reading the file failed: %1</source>
        <translation>Не удалось прочитать файл: %1</translation>
    </message>
    <message>
        <source>This is not an ordinary file, so it cannot hold a saved game.</source>
        <translation>Это не обычный файл, поэтому в нём не может быть сохранённой игры.</translation>
    </message>
    <message>
        <source>The file ends before the value of record %1, so it is too short to be a saved game.</source>
        <translation>Файл заканчивается раньше значения записи %1, поэтому он слишком короткий для сохранённой игры.</translation>
    </message>
    <message>
        <source>Moving to record %1 failed: %2</source>
        <translation>Не удалось перейти к записи %1: %2</translation>
    </message>
    <message>
        <source>The player&apos;s name is too long. %1</source>
        <translation>Имя игрока слишком длинное. %1</translation>
    </message>
    <message>
        <source>The money is too long. %1</source>
        <translation>Сумма денег слишком длинная. %1</translation>
    </message>
    <message numerus="yes">
        <source>It has %n characters, and a saved game holds at most %1.</source>
        <translation>
            <numerusform>В нём %n символ, а сохранённая игра вмещает не больше %1.</numerusform>
            <numerusform>В нём %n символа, а сохранённая игра вмещает не больше %1.</numerusform>
            <numerusform>В нём %n символов, а сохранённая игра вмещает не больше %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to the end of the file failed: %1</source>
        <translation>Не удалось перейти в конец файла: %1</translation>
    </message>
    <message numerus="yes">
        <source>Record %1 of the file gives a text length of %n bytes, which runs past the record, so it is not a saved game.</source>
        <translation>
            <numerusform>Запись %1 файла указывает длину текста %n байт, что выходит за пределы записи, поэтому это не сохранённая игра.</numerusform>
            <numerusform>Запись %1 файла указывает длину текста %n байта, что выходит за пределы записи, поэтому это не сохранённая игра.</numerusform>
            <numerusform>Запись %1 файла указывает длину текста %n байт, что выходит за пределы записи, поэтому это не сохранённая игра.</numerusform>
        </translation>
    </message>
    <message>
        <source>Record %1 of the file holds a value of an unknown kind (tag %2), so it is not a saved game.</source>
        <translation>Запись %1 файла содержит значение неизвестного вида (метка %2), поэтому это не сохранённая игра.</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Не удаётся открыть файл: %1</translation>
    </message>
    <message>
        <source>There is no saved game of this name: the file does not exist.</source>
        <translation>Сохранённой игры с таким именем нет: файл не существует.</translation>
    </message>
</context>
</TS>
