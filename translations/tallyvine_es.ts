<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>Acerca de Tallyvine</translation>
    </message>
    <message>
        <source>Ver %1</source>
        <extracomment>%1 the game&apos;s version (&quot;1.0&quot;), after an abbreviation of &quot;version&quot;.</extracomment>
        <translation>V. %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Nombre de archivo no válido</translation>
    </message>
    <message>
        <source>The game was not saved.
%1</source>
        <translation>La partida no se ha guardado.
%1</translation>
    </message>
    <message>
        <source>Tab moves through the folders, the files, the file name, Save and Cancel. Enter opens a folder or takes a file&apos;s name; Enter in the file name saves.</source>
        <translation>Tab recorre las carpetas, los archivos, el nombre del archivo, Guardar y Cancelar. Intro abre una carpeta o toma el nombre de un archivo; Intro en el nombre del archivo guarda.</translation>
    </message>
    <message>
        <source>Tab moves through the folders, the files, the file name, Load and Cancel. Enter opens a folder or takes a file&apos;s name; Enter in the file name loads.</source>
        <translation>Tab recorre las carpetas, los archivos, el nombre del archivo, Cargar y Cancelar. Intro abre una carpeta o toma el nombre de un archivo; Intro en el nombre del archivo carga.</translation>
    </message>
    <message>
        <source>Saved %1 in %2.</source>
        <extracomment>%1 the file&apos;s name, %2 its folder.</extracomment>
        <translation>%1 guardado en %2.</translation>
    </message>
    <message>
        <source>current folder</source>
        <translation>carpeta actual</translation>
    </message>
    <message>
        <source>The game was not loaded.
%1</source>
        <translation>La partida no se ha cargado.
%1</translation>
    </message>
</context>
<context>
    <name>Packaging</name>
    <message>
        <source>Twenty-One Card Game</source>
        <extracomment>The menu entry&apos;s generic name, beside the game&apos;s own.</extracomment>
        <translation>Juego de cartas de la veintiuna</translation>
    </message>
    <message>
        <source>Play twenty-one against the dealer with a bankroll of play money</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Juega a la veintiuna contra el crupier con un fondo de dinero ficticio</translation>
    </message>
    <message>
        <source>cards;twenty-one;21;dealer;</source>
        <extracomment>Words a menu search finds the game by, each ended by a semicolon, the last one too.</extracomment>
        <translation>cartas;veintiuna;21;crupier;</translation>
    </message>
    <message>
        <source>Twenty-one against the dealer with play money</source>
        <extracomment>The software centre&apos;s one line about the game.</extracomment>
        <translation>La veintiuna contra el crupier con dinero ficticio</translation>
    </message>
    <message>
        <source>Tallyvine is a single-player card game of twenty-one. Sit at the green table against the dealer with a bankroll of play money, place a bid before every hand, then draw cards with &quot;Hit Me&quot; or stand with &quot;Hold&quot;. The dealer plays out its own hand by a fixed rule: it draws to 17.</source>
        <extracomment>The software centre&apos;s description, first paragraph; the buttons as the table names them.</extracomment>
        <translation>Tallyvine es un juego de cartas de la veintiuna para un solo jugador. Siéntate a la mesa verde frente al crupier con un fondo de dinero ficticio, haz tu apuesta antes de cada mano y luego pide cartas con «Pedir» o plántate con «Basta». El crupier juega su propia mano con una regla fija: pide hasta 17.</translation>
    </message>
    <message>
        <source>Every result is announced and the next hand is dealt at once. The player&apos;s name and bankroll can be kept between games in small saved-game files.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>Cada resultado se anuncia y la siguiente mano se reparte enseguida. El nombre del jugador y su dinero pueden guardarse de una partida a otra en pequeños archivos de partida guardada.</translation>
    </message>
    <message>
        <source>The first release.</source>
        <extracomment>The note of the release 1.0 in the software centre.</extracomment>
        <translation>La primera versión.</translation>
    </message>
    <message>
        <source>Tallyvine saved game</source>
        <extracomment>The file type&apos;s name, as a file manager shows it for a .sve file.</extracomment>
        <translation>Partida guardada de Tallyvine</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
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
        <translation>La cantidad de dinero tiene demasiados caracteres. %1</translation>
    </message>
    <message numerus="yes">
        <source>It has %n characters, and a saved game holds at most %1.</source>
        <translation>
            <numerusform>Tiene %n carácter y una partida guardada admite como máximo %1.</numerusform>
            <numerusform>Tiene %n caracteres y una partida guardada admite como máximo %1.</numerusform>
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
    <message>
        <source>The file cannot be replaced, since its folder cannot be written to: %1</source>
        <translation>No se puede reemplazar el archivo, porque no se puede escribir en su carpeta: %1</translation>
    </message>
    <message>
        <source>The file&apos;s permissions cannot be kept: %1</source>
        <translation>No se pueden conservar los permisos del archivo: %1</translation>
    </message>
    <message>
        <source>The file is a symbolic link that leads round in a loop, so it leads to no file.</source>
        <translation>El archivo es un enlace simbólico que forma un bucle, así que no lleva a ningún archivo.</translation>
    </message>
    <message>
        <source>The name is longer than the system allows: a file&apos;s name holds at most %1 bytes, a whole path %2.</source>
        <translation>El nombre es más largo de lo que permite el sistema: el nombre de un archivo admite como máximo %1 bytes, y una ruta completa, %2.</translation>
    </message>
    <message>
        <source>Record %1 of the file holds no amount of money, so it is not a saved game.</source>
        <translation>El registro %1 del archivo no contiene ninguna cantidad de dinero, así que no es una partida guardada.</translation>
    </message>
</context>
<context>
    <name>TableMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Guardar partida</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Cargar partida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Default &amp;Bid</source>
        <translation>&amp;Apuesta predeterminada</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Acerca &amp;de...</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>Dealer&apos;s Hand</source>
        <translation>El crupier</translation>
    </message>
    <message>
        <source>Player&apos;s Hand</source>
        <translation>Mano del jugador</translation>
    </message>
    <message>
        <source> Dealer&apos;s Total  </source>
        <translation>Total crupier</translation>
    </message>
    <message>
        <source>Player&apos;s Total </source>
        <translation>Total jugador</translation>
    </message>
    <message>
        <source>POT</source>
        <translation>BOTE</translation>
    </message>
    <message>
        <source>Money Left  $</source>
        <translation>Dinero  $</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Basta</translation>
    </message>
    <message>
        <source>Hit Me</source>
        <translation>Pedir</translation>
    </message>
    <message>
        <source>BID</source>
        <translation>APUESTA</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <source>Tallyvine You Win</source>
        <translation>¡Tallyvine! Has ganado</translation>
    </message>
    <message>
        <source>You Bust. Dealer Wins</source>
        <translation>Te has pasado. Ha ganado el crupier</translation>
    </message>
    <message>
        <source>You Lose</source>
        <translation>Has perdido</translation>
    </message>
    <message>
        <source>Dealer Bust. You Win</source>
        <translation>El crupier se ha pasado. Has ganado</translation>
    </message>
    <message>
        <source>You Win</source>
        <translation>Has ganado</translation>
    </message>
    <message>
        <source>PUSH</source>
        <translation>EMPATE</translation>
    </message>
    <message>
        <source>Dealer&apos;s total</source>
        <translation>Total del crupier</translation>
    </message>
    <message>
        <source>Player&apos;s total</source>
        <translation>Total del jugador</translation>
    </message>
    <message>
        <source>Pot</source>
        <translation>Bote</translation>
    </message>
    <message>
        <source>Money left</source>
        <translation>Dinero restante</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <extracomment>The caption over the player&apos;s cards; %1 the player&apos;s name.</extracomment>
        <translation>Mano de %1</translation>
    </message>
    <message numerus="yes">
        <source>You have %n dollars left. Minimum Bid $%1. Place your Bid</source>
        <extracomment>%1 the minimum bid.</extracomment>
        <translation>
            <numerusform>Te queda %n dólar. Apuesta mínima: %1 $. Haz tu apuesta</numerusform>
            <numerusform>Te quedan %n dólares. Apuesta mínima: %1 $. Haz tu apuesta</numerusform>
        </translation>
    </message>
    <message>
        <source>You have %1 dollars left. Minimum Bid $%2. Place your Bid</source>
        <extracomment>%1 an amount with a fraction of a dollar (&quot;484.5&quot;); %2 the minimum bid.</extracomment>
        <translation>Te quedan %1 dólares. Apuesta mínima: %2 $. Haz tu apuesta</translation>
    </message>
    <message>
        <source>Welcome back %1</source>
        <translation>Hola de nuevo, %1</translation>
    </message>
    <message>
        <source>The saved game could not be updated.
%1</source>
        <extracomment>%1 the reason, on lines of its own.</extracomment>
        <translation>No se pudo actualizar la partida guardada.
%1</translation>
    </message>
    <message>
        <source>You do not have enouph money to continue playing.  Do you wish to start a new game???</source>
        <translation>No tienes suficiente dinero para seguir jugando. ¿Quieres empezar una partida nueva?</translation>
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
        <translation>Apuesta predeterminada</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letters %1: it writes names in the Western European letters of Windows. The nearest name it can keep is offered instead.</source>
        <extracomment>%1 the letters of the name a saved game cannot keep, listed as the language lists things: &quot;Ł, ż and ć&quot;.</extracomment>
        <translation>Los caracteres %1 no se pueden guardar en una partida: los nombres se guardan con el juego de caracteres de Windows para Europa occidental. En su lugar se propone el nombre más parecido que sí se puede guardar.</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>before a vowel</comment>
        <extracomment>The caption over the player&apos;s cards when the name starts with a vowel (&quot;Ana&quot;); %1 the player&apos;s name. Where the language says it as before any other name, the same.</extracomment>
        <translation>Mano de %1</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>before a vowel, after s, x or z</comment>
        <extracomment>The caption over the player&apos;s cards when the name starts with a vowel and ends in s, x or z (&quot;Anders&quot;, &quot;Inez&quot;); %1 the player&apos;s name. Where the language says it as for any other name, the same.</extracomment>
        <translation>Mano de %1</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>after s, x or z</comment>
        <extracomment>The caption over the player&apos;s cards when the name ends in s, x or z (&quot;Lars&quot;, &quot;Max&quot;); %1 the player&apos;s name. Where the language says it as after any other name, the same.</extracomment>
        <translation>Mano de %1</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Corazones</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Tréboles</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Picas</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Diamantes</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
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
        <translation>siete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ocho</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>diez</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>jota</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>reina</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rey</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>boca abajo</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Dealer&apos;s card %1: %2</source>
        <extracomment>%1 the slot from 1 to 5, %2 the card, &quot;face down&quot; or &quot;empty&quot;.</extracomment>
        <translation>Carta %1 del crupier: %2</translation>
    </message>
    <message>
        <source>Your card %1: %2</source>
        <translation>Tu carta %1: %2</translation>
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
        <translation>Tus cartas: %1; total %2.</translation>
    </message>
    <message>
        <source>Dealer shows %1.</source>
        <translation>Carta visible del crupier: %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards: %1; total %2.</source>
        <translation>Cartas del crupier: %1; total %2.</translation>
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
        <translation>as de corazones</translation>
    </message>
    <message>
        <source>two of hearts</source>
        <translation>dos de corazones</translation>
    </message>
    <message>
        <source>three of hearts</source>
        <translation>tres de corazones</translation>
    </message>
    <message>
        <source>four of hearts</source>
        <translation>cuatro de corazones</translation>
    </message>
    <message>
        <source>five of hearts</source>
        <translation>cinco de corazones</translation>
    </message>
    <message>
        <source>six of hearts</source>
        <translation>seis de corazones</translation>
    </message>
    <message>
        <source>seven of hearts</source>
        <translation>siete de corazones</translation>
    </message>
    <message>
        <source>eight of hearts</source>
        <translation>ocho de corazones</translation>
    </message>
    <message>
        <source>nine of hearts</source>
        <translation>nueve de corazones</translation>
    </message>
    <message>
        <source>ten of hearts</source>
        <translation>diez de corazones</translation>
    </message>
    <message>
        <source>jack of hearts</source>
        <translation>jota de corazones</translation>
    </message>
    <message>
        <source>queen of hearts</source>
        <translation>reina de corazones</translation>
    </message>
    <message>
        <source>king of hearts</source>
        <translation>rey de corazones</translation>
    </message>
    <message>
        <source>ace of clubs</source>
        <translation>as de tréboles</translation>
    </message>
    <message>
        <source>two of clubs</source>
        <translation>dos de tréboles</translation>
    </message>
    <message>
        <source>three of clubs</source>
        <translation>tres de tréboles</translation>
    </message>
    <message>
        <source>four of clubs</source>
        <translation>cuatro de tréboles</translation>
    </message>
    <message>
        <source>five of clubs</source>
        <translation>cinco de tréboles</translation>
    </message>
    <message>
        <source>six of clubs</source>
        <translation>seis de tréboles</translation>
    </message>
    <message>
        <source>seven of clubs</source>
        <translation>siete de tréboles</translation>
    </message>
    <message>
        <source>eight of clubs</source>
        <translation>ocho de tréboles</translation>
    </message>
    <message>
        <source>nine of clubs</source>
        <translation>nueve de tréboles</translation>
    </message>
    <message>
        <source>ten of clubs</source>
        <translation>diez de tréboles</translation>
    </message>
    <message>
        <source>jack of clubs</source>
        <translation>jota de tréboles</translation>
    </message>
    <message>
        <source>queen of clubs</source>
        <translation>reina de tréboles</translation>
    </message>
    <message>
        <source>king of clubs</source>
        <translation>rey de tréboles</translation>
    </message>
    <message>
        <source>ace of spades</source>
        <translation>as de picas</translation>
    </message>
    <message>
        <source>two of spades</source>
        <translation>dos de picas</translation>
    </message>
    <message>
        <source>three of spades</source>
        <translation>tres de picas</translation>
    </message>
    <message>
        <source>four of spades</source>
        <translation>cuatro de picas</translation>
    </message>
    <message>
        <source>five of spades</source>
        <translation>cinco de picas</translation>
    </message>
    <message>
        <source>six of spades</source>
        <translation>seis de picas</translation>
    </message>
    <message>
        <source>seven of spades</source>
        <translation>siete de picas</translation>
    </message>
    <message>
        <source>eight of spades</source>
        <translation>ocho de picas</translation>
    </message>
    <message>
        <source>nine of spades</source>
        <translation>nueve de picas</translation>
    </message>
    <message>
        <source>ten of spades</source>
        <translation>diez de picas</translation>
    </message>
    <message>
        <source>jack of spades</source>
        <translation>jota de picas</translation>
    </message>
    <message>
        <source>queen of spades</source>
        <translation>reina de picas</translation>
    </message>
    <message>
        <source>king of spades</source>
        <translation>rey de picas</translation>
    </message>
    <message>
        <source>ace of diamonds</source>
        <translation>as de diamantes</translation>
    </message>
    <message>
        <source>two of diamonds</source>
        <translation>dos de diamantes</translation>
    </message>
    <message>
        <source>three of diamonds</source>
        <translation>tres de diamantes</translation>
    </message>
    <message>
        <source>four of diamonds</source>
        <translation>cuatro de diamantes</translation>
    </message>
    <message>
        <source>five of diamonds</source>
        <translation>cinco de diamantes</translation>
    </message>
    <message>
        <source>six of diamonds</source>
        <translation>seis de diamantes</translation>
    </message>
    <message>
        <source>seven of diamonds</source>
        <translation>siete de diamantes</translation>
    </message>
    <message>
        <source>eight of diamonds</source>
        <translation>ocho de diamantes</translation>
    </message>
    <message>
        <source>nine of diamonds</source>
        <translation>nueve de diamantes</translation>
    </message>
    <message>
        <source>ten of diamonds</source>
        <translation>diez de diamantes</translation>
    </message>
    <message>
        <source>jack of diamonds</source>
        <translation>jota de diamantes</translation>
    </message>
    <message>
        <source>queen of diamonds</source>
        <translation>reina de diamantes</translation>
    </message>
    <message>
        <source>king of diamonds</source>
        <translation>rey de diamantes</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <comment>letters</comment>
        <extracomment>The last item of a list of letters, for those left out of it: &quot;Ж, Щ, Ю, Я, Ь, Ы and 12 more&quot;.</extracomment>
        <translation>
            <numerusform>%n más</numerusform>
            <numerusform>%n más</numerusform>
        </translation>
    </message>
    <message>
        <source>A saved game cannot keep the letter %1: it writes names in the Western European letters of Windows. The nearest name it can keep is offered instead.</source>
        <extracomment>%1 the one letter of the name a saved game cannot keep, such as &quot;Ł&quot;.</extracomment>
        <translation>El carácter %1 no se puede guardar en una partida: los nombres se guardan con el juego de caracteres de Windows para Europa occidental. En su lugar se propone el nombre más parecido que sí se puede guardar.</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letter %1: it writes names in the Western European letters of Windows. Please enter the name in Latin letters.</source>
        <extracomment>%1 the one letter of the name a saved game cannot keep, which has no spelling in Latin letters the game could offer, such as &quot;山&quot;.</extracomment>
        <translation>El carácter %1 no se puede guardar en una partida: los nombres se guardan con el juego de caracteres de Windows para Europa occidental. Escribe el nombre con letras latinas.</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letters %1: it writes names in the Western European letters of Windows. Please enter the name in Latin letters.</source>
        <extracomment>%1 the letters of the name a saved game cannot keep, listed as the language lists things (&quot;山, 田, 太 and 郎&quot;); the game has no spelling of them in Latin letters to offer.</extracomment>
        <translation>Los caracteres %1 no se pueden guardar en una partida: los nombres se guardan con el juego de caracteres de Windows para Europa occidental. Escribe el nombre con letras latinas.</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 dollars left. Minimum Bid $%2. Place your Bid</source>
        <comment>whole</comment>
        <extracomment>%1 a whole amount too large to count (&quot;12345678901&quot;), %2 the minimum bid. The form follows the amount as a count would.</extracomment>
        <translation>
            <numerusform>Te queda %1 dólar. Apuesta mínima: %2 $. Haz tu apuesta</numerusform>
            <numerusform>Te quedan %1 dólares. Apuesta mínima: %2 $. Haz tu apuesta</numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <comment>unnamed</comment>
        <extracomment>The name of a player who gave none, as the welcome back says it: &quot;Welcome back Player&quot;.</extracomment>
        <translation>Jugador</translation>
    </message>
</context>
<context>
    <name>TitleWindow</name>
    <message>
        <source>Presents</source>
        <translation>presenta</translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation>Creado por:</translation>
    </message>
    <message>
        <source>Created By: %1</source>
        <translation>Creado por: %1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nueva
partida</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Cargar
partida</translation>
    </message>
    <message>
        <source>Press Escape to skip the title, Tab to reach New Game and Load Game, Space to choose.</source>
        <translation>Esc salta el título, Tab lleva a Nueva partida y Cargar partida, Espacio elige.</translation>
    </message>
</context>
</TS>
