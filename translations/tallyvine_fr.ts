<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>SavedGame</name>
    <message>
        <source>Writing the file failed: %1</source>
        <translation>L’écriture du fichier a échoué : %1</translation>
    </message>
    <message>
        <source>Reading the file failed: %1</source>
        <translation>La lecture du fichier a échoué : %1</translation>
    </message>
    <message>
        <source>This is not an ordinary file, so it cannot hold a saved game.</source>
        <translation>Ce n’est pas un fichier ordinaire : il ne peut donc pas contenir de partie enregistrée.</translation>
    </message>
    <message>
        <source>The file ends before the value of record %1, so it is too short to be a saved game.</source>
        <translation>Le fichier s’arrête avant la valeur de l’enregistrement %1 : il est trop court pour être une partie enregistrée.</translation>
    </message>
    <message>
        <source>Moving to record %1 failed: %2</source>
        <translation>Impossible d’atteindre l’enregistrement %1 : %2</translation>
    </message>
    <message>
        <source>The player&apos;s name is too long. %1</source>
        <translation>Le nom du joueur est trop long. %1</translation>
    </message>
    <message>
        <source>The money is too long. %1</source>
        <translation>Le montant est trop long. %1</translation>
    </message>
    <message numerus="yes">
        <source>It has %n characters, and a saved game holds at most %1.</source>
        <translation>
            <numerusform>Il compte %n caractère, et une partie enregistrée en contient au plus %1.</numerusform>
            <numerusform>Il compte %n caractères, et une partie enregistrée en contient au plus %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to the end of the file failed: %1</source>
        <translation>Impossible d’atteindre la fin du fichier : %1</translation>
    </message>
    <message numerus="yes">
        <source>Record %1 of the file gives a text length of %n bytes, which runs past the record, so it is not a saved game.</source>
        <translation>
            <numerusform>L’enregistrement %1 du fichier indique un texte de %n octet, qui dépasse l’enregistrement : ce n’est donc pas une partie enregistrée.</numerusform>
            <numerusform>L’enregistrement %1 du fichier indique un texte de %n octets, qui dépasse l’enregistrement : ce n’est donc pas une partie enregistrée.</numerusform>
        </translation>
    </message>
    <message>
        <source>Record %1 of the file holds a value of an unknown kind (tag %2), so it is not a saved game.</source>
        <translation>L’enregistrement %1 du fichier contient une valeur de type inconnu (étiquette %2) : ce n’est donc pas une partie enregistrée.</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Impossible d’ouvrir le fichier : %1</translation>
    </message>
    <message>
        <source>There is no saved game of this name: the file does not exist.</source>
        <translation>Aucune partie enregistrée ne porte ce nom : le fichier n’existe pas.</translation>
    </message>
</context>
</TS>
