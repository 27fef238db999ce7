<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>SavedGame</name>
    <message>
        <source>Writing the file failed: %1</source>
        <translation>Zapis pliku nie powiódł się: %1</translation>
    </message>
    <message>
        <source>Reading the file failed: %1</source>
        <translation>Odczyt pliku nie powiódł się: %1</translation>
    </message>
    <message>
        <source>This is not an ordinary file, so it cannot hold a saved game.</source>
        <translation>To nie jest zwykły plik, więc nie może zawierać zapisanej gry.</translation>
    </message>
    <message>
        <source>The file ends before the value of record %1, so it is too short to be a saved game.</source>
        <translation>Plik kończy się przed wartością rekordu %1, więc jest za krótki, by był zapisaną grą.</translation>
    </message>
    <message>
        <source>Moving to record %1 failed: %2</source>
        <translation>Nie udało się przejść do rekordu %1: %2</translation>
    </message>
    <message>
        <source>The player&apos;s name is too long. %1</source>
        <translation>Imię gracza jest za długie. %1</translation>
    </message>
    <message>
        <source>The money is too long. %1</source>
        <translation>Kwota jest za długa. %1</translation>
    </message>
    <message numerus="yes">
        <source>It has %n characters, and a saved game holds at most %1.</source>
        <translation>
            <numerusform>Ma %n znak, a zapisana gra mieści najwyżej %1.</numerusform>
            <numerusform>Ma %n znaki, a zapisana gra mieści najwyżej %1.</numerusform>
            <numerusform>Ma %n znaków, a zapisana gra mieści najwyżej %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to the end of the file failed: %1</source>
        <translation>Nie udało się przejść na koniec pliku: %1</translation>
    </message>
    <message numerus="yes">
        <source>Record %1 of the file gives a text length of %n bytes, which runs past the record, so it is not a saved game.</source>
        <translation>
            <numerusform>Rekord %1 pliku podaje długość tekstu %n bajt, która wychodzi poza rekord, więc to nie jest zapisana gra.</numerusform>
            <numerusform>Rekord %1 pliku podaje długość tekstu %n bajty, która wychodzi poza rekord, więc to nie jest zapisana gra.</numerusform>
            <numerusform>Rekord %1 pliku podaje długość tekstu %n bajtów, która wychodzi poza rekord, więc to nie jest zapisana gra.</numerusform>
        </translation>
    </message>
    <message>
        <source>Record %1 of the file holds a value of an unknown kind (tag %2), so it is not a saved game.</source>
        <translation>Rekord %1 pliku zawiera wartość nieznanego rodzaju (znacznik %2), więc to nie jest zapisana gra.</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Nie można otworzyć pliku: %1</translation>
    </message>
    <message>
        <source>There is no saved game of this name: the file does not exist.</source>
        <translation>Nie ma zapisanej gry o tej nazwie: plik nie istnieje.</translation>
    </message>
</context>
</TS>
