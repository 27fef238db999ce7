<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>SavedGame</name>
    <message>
        <source>Writing the file failed: %1</source>
        <translation>Die Datei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Reading the file failed: %1</source>
        <translation>Die Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>This is not an ordinary file, so it cannot hold a saved game.</source>
        <translation>Dies ist keine gewöhnliche Datei und kann daher kein gespeichertes Spiel enthalten.</translation>
    </message>
    <message>
        <source>The file ends before the value of record %1, so it is too short to be a saved game.</source>
        <translation>Die Datei endet vor dem Wert von Datensatz %1 und ist daher zu kurz für ein gespeichertes Spiel.</translation>
    </message>
    <message>
        <source>Moving to record %1 failed: %2</source>
        <translation>Der Sprung zu Datensatz %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The player&apos;s name is too long. %1</source>
        <translation>Der Name des Spielers ist zu lang. %1</translation>
    </message>
    <message>
        <source>The money is too long. %1</source>
        <translation>Der Geldbetrag ist zu lang. %1</translation>
    </message>
    <message numerus="yes">
        <source>It has %n characters, and a saved game holds at most %1.</source>
        <translation>
            <numerusform>Er hat %n Zeichen, ein gespeichertes Spiel fasst höchstens %1.</numerusform>
            <numerusform>Er hat %n Zeichen, ein gespeichertes Spiel fasst höchstens %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to the end of the file failed: %1</source>
        <translation>Der Sprung an das Ende der Datei ist fehlgeschlagen: %1</translation>
    </message>
    <message numerus="yes">
        <source>Record %1 of the file gives a text length of %n bytes, which runs past the record, so it is not a saved game.</source>
        <translation>
            <numerusform>Datensatz %1 der Datei gibt eine Textlänge von %n Byte an, die über den Datensatz hinausreicht; es ist also kein gespeichertes Spiel.</numerusform>
            <numerusform>Datensatz %1 der Datei gibt eine Textlänge von %n Byte an, die über den Datensatz hinausreicht; es ist also kein gespeichertes Spiel.</numerusform>
        </translation>
    </message>
    <message>
        <source>Record %1 of the file holds a value of an unknown kind (tag %2), so it is not a saved game.</source>
        <translation>Datensatz %1 der Datei enthält einen Wert unbekannter Art (Kennung %2); es ist also kein gespeichertes Spiel.</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Die Datei lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>There is no saved game of this name: the file does not exist.</source>
        <translation>Es gibt kein gespeichertes Spiel mit diesem Namen: Die Datei existiert nicht.</translation>
    </message>
</context>
</TS>
