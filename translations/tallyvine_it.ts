<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>Informazioni su Tallyvine</translation>
    </message>
    <message>
        <source>Ver %1</source>
        <extracomment>%1 the game&apos;s version (&quot;1.0&quot;), after an abbreviation of &quot;version&quot;.</extracomment>
        <translation>V. %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>Salva</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Nome file non valido</translation>
    </message>
    <message>
        <source>The game was not saved.
%1</source>
        <translation>La partita non è stata salvata.
%1</translation>
    </message>
    <message>
        <source>Tab moves through the folders, the files, the file name, Save and Cancel. Enter opens a folder or takes a file&apos;s name; Enter in the file name saves.</source>
        <translation>Tab passa tra le cartelle, i file, il nome del file, Salva e Annulla. Invio apre una cartella o prende il nome di un file; Invio nel nome del file salva.</translation>
    </message>
    <message>
        <source>Tab moves through the folders, the files, the file name, Load and Cancel. Enter opens a folder or takes a file&apos;s name; Enter in the file name loads.</source>
        <translation>Tab passa tra le cartelle, i file, il nome del file, Carica e Annulla. Invio apre una cartella o prende il nome di un file; Invio nel nome del file carica.</translation>
    </message>
    <message>
        <source>Saved %1 in %2.</source>
        <extracomment>%1 the file&apos;s name, %2 its folder.</extracomment>
        <translation>%1 salvato in %2.</translation>
    </message>
    <message>
        <source>current folder</source>
        <translation>cartella corrente</translation>
    </message>
    <message>
        <source>The game was not loaded.
%1</source>
        <translation>La partita non è stata caricata.
%1</translation>
    </message>
</context>
<context>
    <name>Packaging</name>
    <message>
        <source>Twenty-One Card Game</source>
        <extracomment>The menu entry&apos;s generic name, beside the game&apos;s own.</extracomment>
        <translation>Gioco di carte del ventuno</translation>
    </message>
    <message>
        <source>Play twenty-one against the dealer with a bankroll of play money</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Gioca a ventuno contro il banco con un fondo di denaro virtuale</translation>
    </message>
    <message>
        <source>cards;twenty-one;21;dealer;</source>
        <extracomment>Words a menu search finds the game by, each ended by a semicolon, the last one too.</extracomment>
        <translation>carte;ventuno;21;banco;</translation>
    </message>
    <message>
        <source>Twenty-one against the dealer with play money</source>
        <extracomment>The software centre&apos;s one line about the game.</extracomment>
        <translation>Il ventuno contro il banco con denaro virtuale</translation>
    </message>
    <message>
        <source>Tallyvine is a single-player card game of twenty-one. Sit at the green table against the dealer with a bankroll of play money, place a bid before every hand, then draw cards with &quot;Hit Me&quot; or stand with &quot;Hold&quot;. The dealer plays out its own hand by a fixed rule: it draws to 17.</source>
        <extracomment>The software centre&apos;s description, first paragraph; the buttons as the table names them.</extracomment>
        <translation>Tallyvine è un gioco di carte del ventuno per un solo giocatore. Siediti al tavolo verde di fronte al banco con un fondo di denaro virtuale, fai la tua puntata prima di ogni mano, poi chiedi carte con «Carta» o fermati con «Stai». Il banco gioca la propria mano con una regola fissa: pesca fino a 17.</translation>
    </message>
    <message>
        <source>Every result is announced and the next hand is dealt at once. The player&apos;s name and bankroll can be kept between games in small saved-game files.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>Ogni risultato viene annunciato e la mano successiva viene distribuita subito. Il nome del giocatore e il suo denaro possono essere conservati tra una partita e l’altra in piccoli file di salvataggio.</translation>
    </message>
    <message>
        <source>The first release.</source>
        <extracomment>The note of the release 1.0 in the software centre.</extracomment>
        <translation>La prima versione.</translation>
    </message>
    <message>
        <source>Tallyvine saved game</source>
        <extracomment>The file type&apos;s name, as a file manager shows it for a .sve file.</extracomment>
        <translation>Partita salvata di Tallyvine</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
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
        <translation>L’importo ha troppi caratteri. %1</translation>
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
    <message>
        <source>The file cannot be replaced, since its folder cannot be written to: %1</source>
        <translation>Impossibile sostituire il file, perché nella sua cartella non si può scrivere: %1</translation>
    </message>
    <message>
        <source>The file&apos;s permissions cannot be kept: %1</source>
        <translation>Impossibile mantenere i permessi del file: %1</translation>
    </message>
    <message>
        <source>The file is a symbolic link that leads round in a loop, so it leads to no file.</source>
        <translation>Il file è un collegamento simbolico che forma un ciclo, quindi non porta a nessun file.</translation>
    </message>
    <message>
        <source>The name is longer than the system allows: a file&apos;s name holds at most %1 bytes, a whole path %2.</source>
        <translation>Il nome è più lungo di quanto il sistema consenta: il nome di un file può avere al massimo %1 byte, un percorso completo %2.</translation>
    </message>
    <message>
        <source>Record %1 of the file holds no amount of money, so it is not a saved game.</source>
        <translation>Il record %1 del file non contiene alcuna somma di denaro, quindi non è una partita salvata.</translation>
    </message>
</context>
<context>
    <name>TableMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Salva partita</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Carica partita</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Default &amp;Bid</source>
        <translation>&amp;Puntata predefinita</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Informazioni &amp;su...</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>Dealer&apos;s Hand</source>
        <translation>Il banco</translation>
    </message>
    <message>
        <source>Player&apos;s Hand</source>
        <translation>Mano del giocatore</translation>
    </message>
    <message>
        <source> Dealer&apos;s Total  </source>
        <translation>Punti del banco</translation>
    </message>
    <message>
        <source>Player&apos;s Total </source>
        <translation>I tuoi punti</translation>
    </message>
    <message>
        <source>POT</source>
        <translation>PIATTO</translation>
    </message>
    <message>
        <source>Money Left  $</source>
        <translation>Denaro  $</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Stai</translation>
    </message>
    <message>
        <source>Hit Me</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>BID</source>
        <translation>PUNTATA</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Inserisci il tuo nome</translation>
    </message>
    <message>
        <source>Tallyvine You Win</source>
        <translation>Tallyvine! Hai vinto</translation>
    </message>
    <message>
        <source>You Bust. Dealer Wins</source>
        <translation>Hai sballato. Ha vinto il banco</translation>
    </message>
    <message>
        <source>You Lose</source>
        <translation>Hai perso</translation>
    </message>
    <message>
        <source>Dealer Bust. You Win</source>
        <translation>Il banco ha sballato. Hai vinto</translation>
    </message>
    <message>
        <source>You Win</source>
        <translation>Hai vinto</translation>
    </message>
    <message>
        <source>PUSH</source>
        <translation>PAREGGIO</translation>
    </message>
    <message>
        <source>Dealer&apos;s total</source>
        <translation>Totale del banco</translation>
    </message>
    <message>
        <source>Player&apos;s total</source>
        <translation>Totale del giocatore</translation>
    </message>
    <message>
        <source>Pot</source>
        <translation>Piatto</translation>
    </message>
    <message>
        <source>Money left</source>
        <translation>Denaro rimasto</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <extracomment>The caption over the player&apos;s cards; %1 the player&apos;s name.</extracomment>
        <translation>Mano di %1</translation>
    </message>
    <message numerus="yes">
        <source>You have %n dollars left. Minimum Bid $%1. Place your Bid</source>
        <extracomment>%1 the minimum bid.</extracomment>
        <translation>
            <numerusform>Ti resta %n dollaro. Puntata minima %1 $. Fai la tua puntata</numerusform>
            <numerusform>Ti restano %n dollari. Puntata minima %1 $. Fai la tua puntata</numerusform>
        </translation>
    </message>
    <message>
        <source>You have %1 dollars left. Minimum Bid $%2. Place your Bid</source>
        <extracomment>%1 an amount with a fraction of a dollar (&quot;484.5&quot;); %2 the minimum bid.</extracomment>
        <translation>Ti restano %1 dollari. Puntata minima %2 $. Fai la tua puntata</translation>
    </message>
    <message>
        <source>Welcome back %1</source>
        <translation>Rieccoti, %1</translation>
    </message>
    <message>
        <source>The saved game could not be updated.
%1</source>
        <extracomment>%1 the reason, on lines of its own.</extracomment>
        <translation>Non è stato possibile aggiornare la partita salvata.
%1</translation>
    </message>
    <message>
        <source>You do not have enouph money to continue playing.  Do you wish to start a new game???</source>
        <translation>Non hai abbastanza denaro per continuare a giocare. Vuoi iniziare una nuova partita?</translation>
    </message>
    <message>
        <source>%1; total %2.</source>
        <extracomment>%1 the card as its slot says it (&quot;Your card 3: king of hearts&quot;), %2 the new total.</extracomment>
        <translation>%1; totale %2.</translation>
    </message>
    <message>
        <source>%1. %2.</source>
        <extracomment>Two figures as the table says them: &quot;Money left: 510 dollars&quot;, &quot;Pot: 20 dollars&quot;.</extracomment>
        <translation>%1. %2.</translation>
    </message>
    <message>
        <source>Default bid</source>
        <translation>Puntata predefinita</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letters %1: it writes names in the Western European letters of Windows. The nearest name it can keep is offered instead.</source>
        <extracomment>%1 the letters of the name a saved game cannot keep, listed as the language lists things: &quot;Ł, ż and ć&quot;.</extracomment>
        <translation>I caratteri %1 non si possono salvare in una partita: i nomi vengono salvati con il set di caratteri Windows dell’Europa occidentale. Al loro posto viene proposto il nome più simile che si può salvare.</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>before a vowel</comment>
        <extracomment>The caption over the player&apos;s cards when the name starts with a vowel (&quot;Ana&quot;); %1 the player&apos;s name. Where the language says it as before any other name, the same.</extracomment>
        <translation>Mano di %1</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>before a vowel, after s, x or z</comment>
        <extracomment>The caption over the player&apos;s cards when the name starts with a vowel and ends in s, x or z (&quot;Anders&quot;, &quot;Inez&quot;); %1 the player&apos;s name. Where the language says it as for any other name, the same.</extracomment>
        <translation>Mano di %1</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>after s, x or z</comment>
        <extracomment>The caption over the player&apos;s cards when the name ends in s, x or z (&quot;Lars&quot;, &quot;Max&quot;); %1 the player&apos;s name. Where the language says it as after any other name, the same.</extracomment>
        <translation>Mano di %1</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Cuori</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Fiori</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Picche</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Quadri</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>asso</translation>
    </message>
    <message>
        <source>two</source>
        <translation>due</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sette</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>otto</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dieci</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>fante</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>donna</translation>
    </message>
    <message>
        <source>king</source>
        <translation>re</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>coperta</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vuota</translation>
    </message>
    <message>
        <source>Dealer&apos;s card %1: %2</source>
        <extracomment>%1 the slot from 1 to 5, %2 the card, &quot;face down&quot; or &quot;empty&quot;.</extracomment>
        <translation>Carta %1 del banco: %2</translation>
    </message>
    <message>
        <source>Your card %1: %2</source>
        <translation>La tua carta %1: %2</translation>
    </message>
    <message>
        <source>%1 dollar</source>
        <extracomment>One dollar, or minus one; %1 the amount as the game writes it.</extracomment>
        <translation>%1 dollaro</translation>
    </message>
    <message>
        <source>%1 dollars</source>
        <extracomment>An amount with a fraction of a dollar (&quot;484.5&quot;, &quot;1.0&quot;).</extracomment>
        <translation>%1 dollari</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A caption and its figure: &quot;Pot: 20 dollars&quot;, &quot;Player&apos;s total: 18&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Your cards: %1; total %2.</source>
        <translation>Le tue carte: %1; totale %2.</translation>
    </message>
    <message>
        <source>Dealer shows %1.</source>
        <translation>Carta scoperta del banco: %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards: %1; total %2.</source>
        <translation>Carte del banco: %1; totale %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars</source>
        <comment>whole</comment>
        <extracomment>A whole amount, negative or beyond any count too (&quot;-5&quot;, &quot;12345678901234&quot;); %1 the amount as the game writes it. The form follows the amount as a count would.</extracomment>
        <translation>
            <numerusform>%1 dollaro</numerusform>
            <numerusform>%1 dollari</numerusform>
        </translation>
    </message>
    <message>
        <source>ace of hearts</source>
        <extracomment>A card&apos;s name as a player says it. Each card has a text of its own, so that the suit can agree with the rank where the language wants it to (&quot;srdcová sedmička&quot;).</extracomment>
        <translation>asso di cuori</translation>
    </message>
    <message>
        <source>two of hearts</source>
        <translation>due di cuori</translation>
    </message>
    <message>
        <source>three of hearts</source>
        <translation>tre di cuori</translation>
    </message>
    <message>
        <source>four of hearts</source>
        <translation>quattro di cuori</translation>
    </message>
    <message>
        <source>five of hearts</source>
        <translation>cinque di cuori</translation>
    </message>
    <message>
        <source>six of hearts</source>
        <translation>sei di cuori</translation>
    </message>
    <message>
        <source>seven of hearts</source>
        <translation>sette di cuori</translation>
    </message>
    <message>
        <source>eight of hearts</source>
        <translation>otto di cuori</translation>
    </message>
    <message>
        <source>nine of hearts</source>
        <translation>nove di cuori</translation>
    </message>
    <message>
        <source>ten of hearts</source>
        <translation>dieci di cuori</translation>
    </message>
    <message>
        <source>jack of hearts</source>
        <translation>fante di cuori</translation>
    </message>
    <message>
        <source>queen of hearts</source>
        <translation>donna di cuori</translation>
    </message>
    <message>
        <source>king of hearts</source>
        <translation>re di cuori</translation>
    </message>
    <message>
        <source>ace of clubs</source>
        <translation>asso di fiori</translation>
    </message>
    <message>
        <source>two of clubs</source>
        <translation>due di fiori</translation>
    </message>
    <message>
        <source>three of clubs</source>
        <translation>tre di fiori</translation>
    </message>
    <message>
        <source>four of clubs</source>
        <translation>quattro di fiori</translation>
    </message>
    <message>
        <source>five of clubs</source>
        <translation>cinque di fiori</translation>
    </message>
    <message>
        <source>six of clubs</source>
        <translation>sei di fiori</translation>
    </message>
    <message>
        <source>seven of clubs</source>
        <translation>sette di fiori</translation>
    </message>
    <message>
        <source>eight of clubs</source>
        <translation>otto di fiori</translation>
    </message>
    <message>
        <source>nine of clubs</source>
        <translation>nove di fiori</translation>
    </message>
    <message>
        <source>ten of clubs</source>
        <translation>dieci di fiori</translation>
    </message>
    <message>
        <source>jack of clubs</source>
        <translation>fante di fiori</translation>
    </message>
    <message>
        <source>queen of clubs</source>
        <translation>donna di fiori</translation>
    </message>
    <message>
        <source>king of clubs</source>
        <translation>re di fiori</translation>
    </message>
    <message>
        <source>ace of spades</source>
        <translation>asso di picche</translation>
    </message>
    <message>
        <source>two of spades</source>
        <translation>due di picche</translation>
    </message>
    <message>
        <source>three of spades</source>
        <translation>tre di picche</translation>
    </message>
    <message>
        <source>four of spades</source>
        <translation>quattro di picche</translation>
    </message>
    <message>
        <source>five of spades</source>
        <translation>cinque di picche</translation>
    </message>
    <message>
        <source>six of spades</source>
        <translation>sei di picche</translation>
    </message>
    <message>
        <source>seven of spades</source>
        <translation>sette di picche</translation>
    </message>
    <message>
        <source>eight of spades</source>
        <translation>otto di picche</translation>
    </message>
    <message>
        <source>nine of spades</source>
        <translation>nove di picche</translation>
    </message>
    <message>
        <source>ten of spades</source>
        <translation>dieci di picche</translation>
    </message>
    <message>
        <source>jack of spades</source>
        <translation>fante di picche</translation>
    </message>
    <message>
        <source>queen of spades</source>
        <translation>donna di picche</translation>
    </message>
    <message>
        <source>king of spades</source>
        <translation>re di picche</translation>
    </message>
    <message>
        <source>ace of diamonds</source>
        <translation>asso di quadri</translation>
    </message>
    <message>
        <source>two of diamonds</source>
        <translation>due di quadri</translation>
    </message>
    <message>
        <source>three of diamonds</source>
        <translation>tre di quadri</translation>
    </message>
    <message>
        <source>four of diamonds</source>
        <translation>quattro di quadri</translation>
    </message>
    <message>
        <source>five of diamonds</source>
        <translation>cinque di quadri</translation>
    </message>
    <message>
        <source>six of diamonds</source>
        <translation>sei di quadri</translation>
    </message>
    <message>
        <source>seven of diamonds</source>
        <translation>sette di quadri</translation>
    </message>
    <message>
        <source>eight of diamonds</source>
        <translation>otto di quadri</translation>
    </message>
    <message>
        <source>nine of diamonds</source>
        <translation>nove di quadri</translation>
    </message>
    <message>
        <source>ten of diamonds</source>
        <translation>dieci di quadri</translation>
    </message>
    <message>
        <source>jack of diamonds</source>
        <translation>fante di quadri</translation>
    </message>
    <message>
        <source>queen of diamonds</source>
        <translation>donna di quadri</translation>
    </message>
    <message>
        <source>king of diamonds</source>
        <translation>re di quadri</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <comment>letters</comment>
        <extracomment>The last item of a list of letters, for those left out of it: &quot;Ж, Щ, Ю, Я, Ь, Ы and 12 more&quot;.</extracomment>
        <translation>
            <numerusform>%n altra</numerusform>
            <numerusform>altre %n</numerusform>
        </translation>
    </message>
    <message>
        <source>A saved game cannot keep the letter %1: it writes names in the Western European letters of Windows. The nearest name it can keep is offered instead.</source>
        <extracomment>%1 the one letter of the name a saved game cannot keep, such as &quot;Ł&quot;.</extracomment>
        <translation>Il carattere %1 non si può salvare in una partita: i nomi vengono salvati con il set di caratteri Windows dell’Europa occidentale. Al suo posto viene proposto il nome più simile che si può salvare.</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letter %1: it writes names in the Western European letters of Windows. Please enter the name in Latin letters.</source>
        <extracomment>%1 the one letter of the name a saved game cannot keep, which has no spelling in Latin letters the game could offer, such as &quot;山&quot;.</extracomment>
        <translation>Il carattere %1 non si può salvare in una partita: i nomi vengono salvati con il set di caratteri Windows dell’Europa occidentale. Inserisci il nome in lettere latine.</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letters %1: it writes names in the Western European letters of Windows. Please enter the name in Latin letters.</source>
        <extracomment>%1 the letters of the name a saved game cannot keep, listed as the language lists things (&quot;山, 田, 太 and 郎&quot;); the game has no spelling of them in Latin letters to offer.</extracomment>
        <translation>I caratteri %1 non si possono salvare in una partita: i nomi vengono salvati con il set di caratteri Windows dell’Europa occidentale. Inserisci il nome in lettere latine.</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 dollars left. Minimum Bid $%2. Place your Bid</source>
        <comment>whole</comment>
        <extracomment>%1 a whole amount too large to count (&quot;12345678901&quot;), %2 the minimum bid. The form follows the amount as a count would.</extracomment>
        <translation>
            <numerusform>Ti resta %1 dollaro. Puntata minima %2 $. Fai la tua puntata</numerusform>
            <numerusform>Ti restano %1 dollari. Puntata minima %2 $. Fai la tua puntata</numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <comment>unnamed</comment>
        <extracomment>The name of a player who gave none, as the welcome back says it: &quot;Welcome back Player&quot;.</extracomment>
        <translation>Giocatore</translation>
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
        <translation>Creato da:</translation>
    </message>
    <message>
        <source>Created By: %1</source>
        <translation>Creato da: %1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova
partita</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Carica
partita</translation>
    </message>
    <message>
        <source>Press Escape to skip the title, Tab to reach New Game and Load Game, Space to choose.</source>
        <translation>Esc salta il titolo, Tab porta a Nuova partita e Carica partita, Spazio sceglie.</translation>
    </message>
</context>
</TS>
