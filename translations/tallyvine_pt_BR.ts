<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>Sobre o Tallyvine</translation>
    </message>
    <message>
        <source>Ver %1</source>
        <extracomment>%1 the game&apos;s version (&quot;1.0&quot;), after an abbreviation of &quot;version&quot;.</extracomment>
        <translation>V. %1</translation>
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
    <message>
        <source>current folder</source>
        <translation>pasta atual</translation>
    </message>
    <message>
        <source>The game was not loaded.
%1</source>
        <translation>O jogo não foi carregado.
%1</translation>
    </message>
</context>
<context>
    <name>Packaging</name>
    <message>
        <source>Twenty-One Card Game</source>
        <extracomment>The menu entry&apos;s generic name, beside the game&apos;s own.</extracomment>
        <translation>Jogo de cartas vinte e um</translation>
    </message>
    <message>
        <source>Play twenty-one against the dealer with a bankroll of play money</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Jogue vinte e um contra a banca com uma reserva de dinheiro fictício</translation>
    </message>
    <message>
        <source>cards;twenty-one;21;dealer;</source>
        <extracomment>Words a menu search finds the game by, each ended by a semicolon, the last one too.</extracomment>
        <translation>cartas;vinte e um;21;banca;</translation>
    </message>
    <message>
        <source>Twenty-one against the dealer with play money</source>
        <extracomment>The software centre&apos;s one line about the game.</extracomment>
        <translation>Vinte e um contra a banca com dinheiro fictício</translation>
    </message>
    <message>
        <source>Tallyvine is a single-player card game of twenty-one. Sit at the green table against the dealer with a bankroll of play money, place a bid before every hand, then draw cards with &quot;Hit Me&quot; or stand with &quot;Hold&quot;. The dealer plays out its own hand by a fixed rule: it draws to 17.</source>
        <extracomment>The software centre&apos;s description, first paragraph; the buttons as the table names them.</extracomment>
        <translation>Tallyvine é um jogo de cartas vinte e um para um jogador. Sente-se à mesa verde diante da banca com uma reserva de dinheiro fictício, faça sua aposta antes de cada mão e então peça cartas com “Pedir” ou pare com “Parar”. A banca joga a própria mão por uma regra fixa: compra até 17.</translation>
    </message>
    <message>
        <source>Every result is announced and the next hand is dealt at once. The player&apos;s name and bankroll can be kept between games in small saved-game files.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>Cada resultado é anunciado e a próxima mão é distribuída na hora. O nome do jogador e o dinheiro dele podem ser guardados entre as partidas em pequenos arquivos de jogo salvo.</translation>
    </message>
    <message>
        <source>The first release.</source>
        <extracomment>The note of the release 1.0 in the software centre.</extracomment>
        <translation>A primeira versão.</translation>
    </message>
    <message>
        <source>Tallyvine saved game</source>
        <extracomment>The file type&apos;s name, as a file manager shows it for a .sve file.</extracomment>
        <translation>Jogo salvo do Tallyvine</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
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
        <translation>O valor do dinheiro tem caracteres demais. %1</translation>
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
    <message>
        <source>The file is a symbolic link that leads round in a loop, so it leads to no file.</source>
        <translation>O arquivo é um link simbólico que forma um ciclo, portanto não leva a nenhum arquivo.</translation>
    </message>
    <message>
        <source>The name is longer than the system allows: a file&apos;s name holds at most %1 bytes, a whole path %2.</source>
        <translation>O nome é mais longo do que o sistema permite: o nome de um arquivo comporta no máximo %1 bytes, e um caminho completo, %2.</translation>
    </message>
    <message>
        <source>Record %1 of the file holds no amount of money, so it is not a saved game.</source>
        <translation>O registro %1 do arquivo não contém nenhuma quantia em dinheiro, portanto não é um jogo salvo.</translation>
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
        <translation>Total da banca</translation>
    </message>
    <message>
        <source>Player&apos;s Total </source>
        <translation>Total do jogador</translation>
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
        <translation>Você estourou. A banca venceu</translation>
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
        <extracomment>%1 an amount with a fraction of a dollar (&quot;484.5&quot;); %2 the minimum bid.</extracomment>
        <translation>Você tem %1 dólares. Aposta mínima: US$ %2. Faça sua aposta</translation>
    </message>
    <message>
        <source>Welcome back %1</source>
        <translation>Que bom ver você de novo, %1</translation>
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
    <message>
        <source>A saved game cannot keep the letters %1: it writes names in the Western European letters of Windows. The nearest name it can keep is offered instead.</source>
        <extracomment>%1 the letters of the name a saved game cannot keep, listed as the language lists things: &quot;Ł, ż and ć&quot;.</extracomment>
        <translation>Os caracteres %1 não podem ser gravados em um jogo salvo: os nomes são gravados com o conjunto de caracteres do Windows para a Europa Ocidental. Em vez disso, é sugerido o nome mais parecido que pode ser gravado.</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>before a vowel</comment>
        <extracomment>The caption over the player&apos;s cards when the name starts with a vowel (&quot;Ana&quot;); %1 the player&apos;s name. Where the language says it as before any other name, the same.</extracomment>
        <translation>Mão de %1</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>before a vowel, after s, x or z</comment>
        <extracomment>The caption over the player&apos;s cards when the name starts with a vowel and ends in s, x or z (&quot;Anders&quot;, &quot;Inez&quot;); %1 the player&apos;s name. Where the language says it as for any other name, the same.</extracomment>
        <translation>Mão de %1</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>after s, x or z</comment>
        <extracomment>The caption over the player&apos;s cards when the name ends in s, x or z (&quot;Lars&quot;, &quot;Max&quot;); %1 the player&apos;s name. Where the language says it as after any other name, the same.</extracomment>
        <translation>Mão de %1</translation>
    </message>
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
    <message>
        <source>%1 dollars</source>
        <extracomment>An amount with a fraction of a dollar (&quot;484.5&quot;, &quot;1.0&quot;).</extracomment>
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
        <translation>Carta aberta da banca: %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards: %1; total %2.</source>
        <translation>Cartas da banca: %1; total %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars</source>
        <comment>whole</comment>
        <extracomment>A whole amount, negative or beyond any count too (&quot;-5&quot;, &quot;12345678901234&quot;); %1 the amount as the game writes it. The form follows the amount as a count would.</extracomment>
        <translation>
            <numerusform>%1 dólar</numerusform>
            <numerusform>%1 dólares</numerusform>
        </translation>
    </message>
    <message>
        <source>ace of hearts</source>
        <extracomment>A card&apos;s name as a player says it. Each card has a text of its own, so that the suit can agree with the rank where the language wants it to (&quot;srdcová sedmička&quot;).</extracomment>
        <translation>ás de copas</translation>
    </message>
    <message>
        <source>two of hearts</source>
        <translation>dois de copas</translation>
    </message>
    <message>
        <source>three of hearts</source>
        <translation>três de copas</translation>
    </message>
    <message>
        <source>four of hearts</source>
        <translation>quatro de copas</translation>
    </message>
    <message>
        <source>five of hearts</source>
        <translation>cinco de copas</translation>
    </message>
    <message>
        <source>six of hearts</source>
        <translation>seis de copas</translation>
    </message>
    <message>
        <source>seven of hearts</source>
        <translation>sete de copas</translation>
    </message>
    <message>
        <source>eight of hearts</source>
        <translation>oito de copas</translation>
    </message>
    <message>
        <source>nine of hearts</source>
        <translation>nove de copas</translation>
    </message>
    <message>
        <source>ten of hearts</source>
        <translation>dez de copas</translation>
    </message>
    <message>
        <source>jack of hearts</source>
        <translation>valete de copas</translation>
    </message>
    <message>
        <source>queen of hearts</source>
        <translation>dama de copas</translation>
    </message>
    <message>
        <source>king of hearts</source>
        <translation>rei de copas</translation>
    </message>
    <message>
        <source>ace of clubs</source>
        <translation>ás de paus</translation>
    </message>
    <message>
        <source>two of clubs</source>
        <translation>dois de paus</translation>
    </message>
    <message>
        <source>three of clubs</source>
        <translation>três de paus</translation>
    </message>
    <message>
        <source>four of clubs</source>
        <translation>quatro de paus</translation>
    </message>
    <message>
        <source>five of clubs</source>
        <translation>cinco de paus</translation>
    </message>
    <message>
        <source>six of clubs</source>
        <translation>seis de paus</translation>
    </message>
    <message>
        <source>seven of clubs</source>
        <translation>sete de paus</translation>
    </message>
    <message>
        <source>eight of clubs</source>
        <translation>oito de paus</translation>
    </message>
    <message>
        <source>nine of clubs</source>
        <translation>nove de paus</translation>
    </message>
    <message>
        <source>ten of clubs</source>
        <translation>dez de paus</translation>
    </message>
    <message>
        <source>jack of clubs</source>
        <translation>valete de paus</translation>
    </message>
    <message>
        <source>queen of clubs</source>
        <translation>dama de paus</translation>
    </message>
    <message>
        <source>king of clubs</source>
        <translation>rei de paus</translation>
    </message>
    <message>
        <source>ace of spades</source>
        <translation>ás de espadas</translation>
    </message>
    <message>
        <source>two of spades</source>
        <translation>dois de espadas</translation>
    </message>
    <message>
        <source>three of spades</source>
        <translation>três de espadas</translation>
    </message>
    <message>
        <source>four of spades</source>
        <translation>quatro de espadas</translation>
    </message>
    <message>
        <source>five of spades</source>
        <translation>cinco de espadas</translation>
    </message>
    <message>
        <source>six of spades</source>
        <translation>seis de espadas</translation>
    </message>
    <message>
        <source>seven of spades</source>
        <translation>sete de espadas</translation>
    </message>
    <message>
        <source>eight of spades</source>
        <translation>oito de espadas</translation>
    </message>
    <message>
        <source>nine of spades</source>
        <translation>nove de espadas</translation>
    </message>
    <message>
        <source>ten of spades</source>
        <translation>dez de espadas</translation>
    </message>
    <message>
        <source>jack of spades</source>
        <translation>valete de espadas</translation>
    </message>
    <message>
        <source>queen of spades</source>
        <translation>dama de espadas</translation>
    </message>
    <message>
        <source>king of spades</source>
        <translation>rei de espadas</translation>
    </message>
    <message>
        <source>ace of diamonds</source>
        <translation>ás de ouros</translation>
    </message>
    <message>
        <source>two of diamonds</source>
        <translation>dois de ouros</translation>
    </message>
    <message>
        <source>three of diamonds</source>
        <translation>três de ouros</translation>
    </message>
    <message>
        <source>four of diamonds</source>
        <translation>quatro de ouros</translation>
    </message>
    <message>
        <source>five of diamonds</source>
        <translation>cinco de ouros</translation>
    </message>
    <message>
        <source>six of diamonds</source>
        <translation>seis de ouros</translation>
    </message>
    <message>
        <source>seven of diamonds</source>
        <translation>sete de ouros</translation>
    </message>
    <message>
        <source>eight of diamonds</source>
        <translation>oito de ouros</translation>
    </message>
    <message>
        <source>nine of diamonds</source>
        <translation>nove de ouros</translation>
    </message>
    <message>
        <source>ten of diamonds</source>
        <translation>dez de ouros</translation>
    </message>
    <message>
        <source>jack of diamonds</source>
        <translation>valete de ouros</translation>
    </message>
    <message>
        <source>queen of diamonds</source>
        <translation>dama de ouros</translation>
    </message>
    <message>
        <source>king of diamonds</source>
        <translation>rei de ouros</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <comment>letters</comment>
        <extracomment>The last item of a list of letters, for those left out of it: &quot;Ж, Щ, Ю, Я, Ь, Ы and 12 more&quot;.</extracomment>
        <translation>
            <numerusform>mais %n</numerusform>
            <numerusform>mais %n</numerusform>
        </translation>
    </message>
    <message>
        <source>A saved game cannot keep the letter %1: it writes names in the Western European letters of Windows. The nearest name it can keep is offered instead.</source>
        <extracomment>%1 the one letter of the name a saved game cannot keep, such as &quot;Ł&quot;.</extracomment>
        <translation>O caractere %1 não pode ser gravado em um jogo salvo: os nomes são gravados com o conjunto de caracteres do Windows para a Europa Ocidental. Em vez disso, é sugerido o nome mais parecido que pode ser gravado.</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letter %1: it writes names in the Western European letters of Windows. Please enter the name in Latin letters.</source>
        <extracomment>%1 the one letter of the name a saved game cannot keep, which has no spelling in Latin letters the game could offer, such as &quot;山&quot;.</extracomment>
        <translation>O caractere %1 não pode ser gravado em um jogo salvo: os nomes são gravados com o conjunto de caracteres do Windows para a Europa Ocidental. Digite o nome em letras latinas.</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letters %1: it writes names in the Western European letters of Windows. Please enter the name in Latin letters.</source>
        <extracomment>%1 the letters of the name a saved game cannot keep, listed as the language lists things (&quot;山, 田, 太 and 郎&quot;); the game has no spelling of them in Latin letters to offer.</extracomment>
        <translation>Os caracteres %1 não podem ser gravados em um jogo salvo: os nomes são gravados com o conjunto de caracteres do Windows para a Europa Ocidental. Digite o nome em letras latinas.</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 dollars left. Minimum Bid $%2. Place your Bid</source>
        <comment>whole</comment>
        <extracomment>%1 a whole amount too large to count (&quot;12345678901&quot;), %2 the minimum bid. The form follows the amount as a count would.</extracomment>
        <translation>
            <numerusform>Você tem %1 dólar. Aposta mínima: $ %2. Faça sua aposta</numerusform>
            <numerusform>Você tem %1 dólares. Aposta mínima: $ %2. Faça sua aposta</numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <comment>unnamed</comment>
        <extracomment>The name of a player who gave none, as the welcome back says it: &quot;Welcome back Player&quot;.</extracomment>
        <translation>Jogador</translation>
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
