<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>SavedGame</name>
    <message>
        <source>Writing the file failed: %1</source>
        <translation>Het schrijven van het bestand is mislukt: %1</translation>
    </message>
    <message>
        <source>Reading the file failed: %1</source>
        <translation>Het lezen van het bestand is mislukt: %1</translation>
    </message>
    <message>
        <source>This is not an ordinary file, so it cannot hold a saved game.</source>
        <translation>Dit is geen gewoon bestand, dus het kan geen opgeslagen spel bevatten.</translation>
    </message>
    <message>
        <source>The file ends before the value of record %1, so it is too short to be a saved game.</source>
        <translation>Het bestand eindigt vóór de waarde van record %1 en is dus te kort voor een opgeslagen spel.</translation>
    </message>
    <message>
        <source>Moving to record %1 failed: %2</source>
        <translation>Naar record %1 gaan is mislukt: %2</translation>
    </message>
    <message>
        <source>The player&apos;s name is too long. %1</source>
        <translation>De naam van de speler is te lang. %1</translation>
    </message>
    <message>
        <source>The money is too long. %1</source>
        <translation>Het geldbedrag is te lang. %1</translation>
    </message>
    <message numerus="yes">
        <source>It has %n characters, and a saved game holds at most %1.</source>
        <translation>
            <numerusform>Het heeft %n teken, en een opgeslagen spel bevat er hoogstens %1.</numerusform>
            <numerusform>Het heeft %n tekens, en een opgeslagen spel bevat er hoogstens %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to the end of the file failed: %1</source>
        <translation>Naar het einde van het bestand gaan is mislukt: %1</translation>
    </message>
    <message numerus="yes">
        <source>Record %1 of the file gives a text length of %n bytes, which runs past the record, so it is not a saved game.</source>
        <translation>
            <numerusform>Record %1 van het bestand geeft een tekstlengte van %n byte op, die voorbij het record loopt, dus het is geen opgeslagen spel.</numerusform>
            <numerusform>Record %1 van het bestand geeft een tekstlengte van %n bytes op, die voorbij het record loopt, dus het is geen opgeslagen spel.</numerusform>
        </translation>
    </message>
    <message>
        <source>Record %1 of the file holds a value of an unknown kind (tag %2), so it is not a saved game.</source>
        <translation>Record %1 van het bestand bevat een waarde van onbekende soort (kenmerk %2), dus het is geen opgeslagen spel.</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Het bestand kan niet worden geopend: %1</translation>
    </message>
    <message>
        <source>There is no saved game of this name: the file does not exist.</source>
        <translation>Er is geen opgeslagen spel met deze naam: het bestand bestaat niet.</translation>
    </message>
</context>
</TS>
