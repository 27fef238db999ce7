<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>SavedGame</name>
    <message>
        <source>Writing the file failed: %1</source>
        <translation>Falha ao gravar o arquivo: %1</translation>
    </message>
    <message>
        <source>Reading the file failed: %1</source>
        <translation>Falha ao ler o arquivo: %1</translation>
    </message>
    <message>
        <source>This is not an ordinary file, so it cannot hold a saved game.</source>
        <translation>Este não é um arquivo comum, portanto não pode conter um jogo salvo.</translation>
    </message>
    <message>
        <source>The file ends before the value of record %1, so it is too short to be a saved game.</source>
        <translation>O arquivo termina antes do valor do registro %1, portanto é curto demais para ser um jogo salvo.</translation>
    </message>
    <message>
        <source>Moving to record %1 failed: %2</source>
        <translation>Falha ao ir para o registro %1: %2</translation>
    </message>
    <message>
        <source>The player&apos;s name is too long. %1</source>
        <translation>O nome do jogador é longo demais. %1</translation>
    </message>
    <message>
        <source>The money is too long. %1</source>
        <translation>O valor do dinheiro é longo demais. %1</translation>
    </message>
    <message numerus="yes">
        <source>It has %n characters, and a saved game holds at most %1.</source>
        <translation>
            <numerusform>Ele tem %n caractere, e um jogo salvo comporta no máximo %1.</numerusform>
            <numerusform>Ele tem %n caracteres, e um jogo salvo comporta no máximo %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to the end of the file failed: %1</source>
        <translation>Falha ao ir para o fim do arquivo: %1</translation>
    </message>
    <message numerus="yes">
        <source>Record %1 of the file gives a text length of %n bytes, which runs past the record, so it is not a saved game.</source>
        <translation>
            <numerusform>O registro %1 do arquivo indica um texto de %n byte, que ultrapassa o registro, portanto não é um jogo salvo.</numerusform>
            <numerusform>O registro %1 do arquivo indica um texto de %n bytes, que ultrapassa o registro, portanto não é um jogo salvo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Record %1 of the file holds a value of an unknown kind (tag %2), so it is not a saved game.</source>
        <translation>O registro %1 do arquivo contém um valor de tipo desconhecido (marca %2), portanto não é um jogo salvo.</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Não é possível abrir o arquivo: %1</translation>
    </message>
    <message>
        <source>There is no saved game of this name: the file does not exist.</source>
        <translation>Não há jogo salvo com este nome: o arquivo não existe.</translation>
    </message>
</context>
</TS>
