<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>SavedGame</name>
    <message>
        <source>Writing the file failed: %1</source>
        <translation>Scrittura del file non riuscita: %1</translation>
    </message>
    <message>
        <source>Reading the file failed: %1</source>
        <translation>Lettura del file non riuscita: %1</translation>
    </message>
    <message>
        <source>This is not an ordinary file, so it cannot hold a saved game.</source>
        <translation>Non è un file normale, quindi non può contenere una partita salvata.</translation>
    </message>
    <message>
        <source>The file ends before the value of record %1, so it is too short to be a saved game.</source>
        <translation>Il file termina prima del valore del record %1, quindi è troppo corto per essere una partita salvata.</translation>
    </message>
    <message>
        <source>Moving to record %1 failed: %2</source>
        <translation>Impossibile raggiungere il record %1: %2</translation>
    </message>
    <message>
        <source>The player&apos;s name is too long. %1</source>
        <translation>Il nome del giocatore è troppo lungo. %1</translation>
    </message>
    <message>
        <source>The money is too long. %1</source>
        <translation>L’importo è troppo lungo. %1</translation>
    </message>
    <message numerus="yes">
        <source>It has %n characters, and a saved game holds at most %1.</source>
        <translation>
            <numerusform>Ha %n carattere, e una partita salvata ne contiene al massimo %1.</numerusform>
            <numerusform>Ha %n caratteri, e una partita salvata ne contiene al massimo %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to the end of the file failed: %1</source>
        <translation>Impossibile raggiungere la fine del file: %1</translation>
    </message>
    <message numerus="yes">
        <source>Record %1 of the file gives a text length of %n bytes, which runs past the record, so it is not a saved game.</source>
        <translation>
            <numerusform>Il record %1 del file indica un testo di %n byte, che va oltre il record, quindi non è una partita salvata.</numerusform>
            <numerusform>Il record %1 del file indica un testo di %n byte, che va oltre il record, quindi non è una partita salvata.</numerusform>
        </translation>
    </message>
    <message>
        <source>Record %1 of the file holds a value of an unknown kind (tag %2), so it is not a saved game.</source>
        <translation>Il record %1 del file contiene un valore di tipo sconosciuto (etichetta %2), quindi non è una partita salvata.</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Impossibile aprire il file: %1</translation>
    </message>
    <message>
        <source>There is no saved game of this name: the file does not exist.</source>
        <translation>Non esiste una partita salvata con questo nome: il file non esiste.</translation>
    </message>
</context>
</TS>
