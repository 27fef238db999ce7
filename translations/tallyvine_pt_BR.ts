<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Ver 1.0</source>
        <translation>Ver. 1.0</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <extracomment>%1 the game&apos;s name, %2 its version as the box shows it (&quot;Ver 1.0&quot;).</extracomment>
        <translation>%1, %2.</translation>
    </message>
</context>
<context>
    <name>FileChoiceDialog</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Nome de arquivo inválido</translation>
    </message>
    <message>
        <source>The game was not saved.
%1</source>
        <translation>O jogo não foi salvo.
%1</translation>
    </message>
    <message>
        <source>Tab moves through the folders, the files, the file name, Save and Cancel. Enter opens a folder or takes a file&apos;s name; Enter in the file name saves.</source>
        <translation>Tab passa pelas pastas, pelos arquivos, pelo nome do arquivo, Salvar e Cancelar. Enter abre uma pasta ou pega o nome de um arquivo; Enter no nome do arquivo salva.</translation>
    </message>
    <message>
        <source>Tab moves through the folders, the files, the file name, Load and Cancel. Enter opens a folder or takes a file&apos;s name; Enter in the file name loads.</source>
        <translation>Tab passa pelas pastas, pelos arquivos, pelo nome do arquivo, Carregar e Cancelar. Enter abre uma pasta ou pega o nome de um arquivo; Enter no nome do arquivo carrega.</translation>
    </message>
    <message>
        <source>Saved %1 in %2.</source>
        <extracomment>%1 the file&apos;s name, %2 its folder.</extracomment>
        <translation>%1 salvo em %2.</translation>
    </message>
</context>
<context>
    <name>OpenGame</name>
    <message>
        <source>The game was not loaded.
%1</source>
        <translation>O jogo não foi carregado.
%1</translation>
    </message>
</context>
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
    <message>
        <source>The file cannot be replaced, since its folder cannot be written to: %1</source>
        <translation>Não é possível substituir o arquivo, pois não é possível gravar na pasta dele: %1</translation>
    </message>
    <message>
        <source>The file&apos;s permissions cannot be kept: %1</source>
        <translation>Não é possível manter as permissões do arquivo: %1</translation>
    </message>
</context>
<context>
    <name>TableMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Salvar jogo</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Carregar jogo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Default &amp;Bid</source>
        <translation>&amp;Aposta padrão</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>So&amp;bre...</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>Dealer&apos;s Hand</source>
        <translation>Mão da banca</translation>
    </message>
    <message>
        <source>Player&apos;s Hand</source>
        <translation>Mão do jogador</translation>
    </message>
    <message>
        <source> Dealer&apos;s Total  </source>
        <translation>Total banca</translation>
    </message>
    <message>
        <source>Player&apos;s Total </source>
        <translation>Total jogador</translation>
    </message>
    <message>
        <source>POT</source>
        <translation>POTE</translation>
    </message>
    <message>
        <source>Money Left  $</source>
        <translation>Dinheiro  $</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Hit Me</source>
        <translation>Pedir</translation>
    </message>
    <message>
        <source>BID</source>
        <translation>APOSTA</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Digite seu nome</translation>
    </message>
    <message>
        <source>Tallyvine You Win</source>
        <translation>Tallyvine! Você venceu</translation>
    </message>
    <message>
        <source>You Bust. Dealer Wins</source>
        <translation>Você estourou. A banca vence</translation>
    </message>
    <message>
        <source>You Lose</source>
        <translation>Você perdeu</translation>
    </message>
    <message>
        <source>Dealer Bust. You Win</source>
        <translation>A banca estourou. Você venceu</translation>
    </message>
    <message>
        <source>You Win</source>
        <translation>Você venceu</translation>
    </message>
    <message>
        <source>PUSH</source>
        <translation>EMPATE</translation>
    </message>
    <message>
        <source>Dealer&apos;s total</source>
        <translation>Total da banca</translation>
    </message>
    <message>
        <source>Player&apos;s total</source>
        <translation>Total do jogador</translation>
    </message>
    <message>
        <source>Pot</source>
        <translation>Pote</translation>
    </message>
    <message>
        <source>Money left</source>
        <translation>Dinheiro restante</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <extracomment>The caption over the player&apos;s cards; %1 the player&apos;s name.</extracomment>
        <translation>Mão de %1</translation>
    </message>
    <message numerus="yes">
        <source>You have %n dollars left. Minimum Bid $%1. Place your Bid</source>
        <extracomment>%1 the minimum bid.</extracomment>
        <translation>
            <numerusform>Você tem %n dólar. Aposta mínima: US$ %1. Faça sua aposta</numerusform>
            <numerusform>Você tem %n dólares. Aposta mínima: US$ %1. Faça sua aposta</numerusform>
        </translation>
    </message>
    <message>
        <source>You have %1 dollars left. Minimum Bid $%2. Place your Bid</source>
        <extracomment>%1 an amount with a fraction of a dollar (&quot;484.5&quot;), or one too large to count; %2 the minimum bid.</extracomment>
        <translation>Você tem %1 dólares. Aposta mínima: US$ %2. Faça sua aposta</translation>
    </message>
    <message>
        <source>Welcome back %1</source>
        <translation>Bem-vindo de volta, %1</translation>
    </message>
    <message>
        <source>The saved game could not be updated.
%1</source>
        <extracomment>%1 the reason, on lines of its own.</extracomment>
        <translation>Não foi possível atualizar o jogo salvo.
%1</translation>
    </message>
    <message>
        <source>You do not have enouph money to continue playing.  Do you wish to start a new game???</source>
        <translation>Você não tem dinheiro suficiente para continuar jogando. Deseja começar um novo jogo?</translation>
    </message>
    <message>
        <source>%1; total %2.</source>
        <extracomment>%1 the card as its slot says it (&quot;Your card 3: king of hearts&quot;), %2 the new total.</extracomment>
        <translation>%1; total %2.</translation>
    </message>
    <message>
        <source>%1. %2.</source>
        <extracomment>Two figures as the table says them: &quot;Money left: 510 dollars&quot;, &quot;Pot: 20 dollars&quot;.</extracomment>
        <translation>%1. %2.</translation>
    </message>
    <message>
        <source>Default bid</source>
        <translation>Aposta padrão</translation>
    </message>
</context>
<context>
    <name>TableWords</name>
    <message>
        <source>Hearts</source>
        <translation>Copas</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Espadas</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Ouros</translation>
    </message>
    <message>
        <source>hearts</source>
        <extracomment>The suit as a card&apos;s name says it, &quot;seven of hearts&quot;; see &quot;%1 of %2&quot;.</extracomment>
        <translation>copas</translation>
    </message>
    <message>
        <source>clubs</source>
        <extracomment>The suit as a card&apos;s name says it.</extracomment>
        <translation>paus</translation>
    </message>
    <message>
        <source>spades</source>
        <extracomment>The suit as a card&apos;s name says it.</extracomment>
        <translation>espadas</translation>
    </message>
    <message>
        <source>diamonds</source>
        <extracomment>The suit as a card&apos;s name says it.</extracomment>
        <translation>ouros</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>ás</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>three</source>
        <translation>três</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>oito</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dez</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>valete</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rei</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: %1 the rank (&quot;seven&quot;), %2 the suit (&quot;hearts&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>virada para baixo</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazia</translation>
    </message>
    <message>
        <source>Dealer&apos;s card %1: %2</source>
        <extracomment>%1 the slot from 1 to 5, %2 the card, &quot;face down&quot; or &quot;empty&quot;.</extracomment>
        <translation>Carta %1 da banca: %2</translation>
    </message>
    <message>
        <source>Your card %1: %2</source>
        <translation>Sua carta %1: %2</translation>
    </message>
    <message>
        <source>%1 dollar</source>
        <extracomment>One dollar, or minus one; %1 the amount as the game writes it.</extracomment>
        <translation>%1 dólar</translation>
    </message>
    <message numerus="yes">
        <source>%n dollars</source>
        <translation>
            <numerusform>%n dólar</numerusform>
            <numerusform>%n dólares</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 dollars</source>
        <extracomment>An amount with a fraction of a dollar (&quot;484.5&quot;), or too large to count in whole dollars.</extracomment>
        <translation>%1 dólares</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A caption and its figure: &quot;Pot: 20 dollars&quot;, &quot;Player&apos;s total: 18&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Your cards: %1; total %2.</source>
        <translation>Suas cartas: %1; total %2.</translation>
    </message>
    <message>
        <source>Dealer shows %1.</source>
        <translation>A banca mostra %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards: %1; total %2.</source>
        <translation>Cartas da banca: %1; total %2.</translation>
    </message>
</context>
<context>
    <name>TitleWindow</name>
    <message>
        <source>Presents</source>
        <translation>apresenta</translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation>Criado por:</translation>
    </message>
    <message>
        <source>Created By: %1</source>
        <translation>Criado por: %1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Carregar</translation>
    </message>
    <message>
        <source>Press Escape to skip the title, Tab to reach New Game and Load Game, Space to choose.</source>
        <translation>Esc pula a abertura, Tab leva a Novo jogo e Carregar, Espaço escolhe.</translation>
    </message>
</context>
</TS>
