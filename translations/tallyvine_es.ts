<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>SavedGame</name>
    <message>
        <source>Writing the file failed: %1</source>
        <translation>No se pudo escribir el archivo: %1</translation>
    </message>
    <message>
        <source>Reading the file failed: %1</source>
        <translation>No se pudo leer el archivo: %1</translation>
    </message>
    <message>
        <source>This is not an ordinary file, so it cannot hold a saved game.</source>
        <translation>No es un archivo normal, así que no puede contener una partida guardada.</translation>
    </message>
    <message>
        <source>The file ends before the value of record %1, so it is too short to be a saved game.</source>
        <translation>El archivo termina antes del valor del registro %1, así que es demasiado corto para ser una partida guardada.</translation>
    </message>
    <message>
        <source>Moving to record %1 failed: %2</source>
        <translation>No se pudo ir al registro %1: %2</translation>
    </message>
    <message>
        <source>The player&apos;s name is too long. %1</source>
        <translation>El nombre del jugador es demasiado largo. %1</translation>
    </message>
    <message>
        <source>The money is too long. %1</source>
        <translation>La cantidad de dinero es demasiado larga. %1</translation>
    </message>
    <message numerus="yes">
        <source>It has %n characters, and a saved game holds at most %1.</source>
        <translation>
            <numerusform>Tiene %n carácter, y una partida guardada admite como máximo %1.</numerusform>
            <numerusform>Tiene %n caracteres, y una partida guardada admite como máximo %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to the end of the file failed: %1</source>
        <translation>No se pudo ir al final del archivo: %1</translation>
    </message>
    <message numerus="yes">
        <source>Record %1 of the file gives a text length of %n bytes, which runs past the record, so it is not a saved game.</source>
        <translation>
            <numerusform>El registro %1 del archivo indica un texto de %n byte, que se sale del registro, así que no es una partida guardada.</numerusform>
            <numerusform>El registro %1 del archivo indica un texto de %n bytes, que se sale del registro, así que no es una partida guardada.</numerusform>
        </translation>
    </message>
    <message>
        <source>Record %1 of the file holds a value of an unknown kind (tag %2), so it is not a saved game.</source>
        <translation>El registro %1 del archivo contiene un valor de tipo desconocido (etiqueta %2), así que no es una partida guardada.</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>No se puede abrir el archivo: %1</translation>
    </message>
    <message>
        <source>There is no saved game of this name: the file does not exist.</source>
        <translation>No hay ninguna partida guardada con este nombre: el archivo no existe.</translation>
    </message>
</context>
</TS>
