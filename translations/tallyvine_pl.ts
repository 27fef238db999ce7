<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>O grze Tallyvine</translation>
    </message>
    <message>
        <source>Ver %1</source>
        <extracomment>%1 the game&apos;s version (&quot;1.0&quot;), after an abbreviation of &quot;version&quot;.</extracomment>
        <translation>wer. %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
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
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Foldery</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Nieprawidłowa nazwa pliku</translation>
    </message>
    <message>
        <source>The game was not saved.
%1</source>
        <translation>Gra nie została zapisana.
%1</translation>
    </message>
    <message>
        <source>Tab moves through the folders, the files, the file name, Save and Cancel. Enter opens a folder or takes a file&apos;s name; Enter in the file name saves.</source>
        <translation>Tab przechodzi przez foldery, pliki, nazwę pliku, „Zapisz” i „Anuluj”. Enter otwiera folder albo przejmuje nazwę pliku; Enter w nazwie pliku zapisuje.</translation>
    </message>
    <message>
        <source>Tab moves through the folders, the files, the file name, Load and Cancel. Enter opens a folder or takes a file&apos;s name; Enter in the file name loads.</source>
        <translation>Tab przechodzi przez foldery, pliki, nazwę pliku, „Wczytaj” i „Anuluj”. Enter otwiera folder albo przejmuje nazwę pliku; Enter w nazwie pliku wczytuje.</translation>
    </message>
    <message>
        <source>Saved %1 in %2.</source>
        <extracomment>%1 the file&apos;s name, %2 its folder.</extracomment>
        <translation>Zapisano %1 w %2.</translation>
    </message>
    <message>
        <source>current folder</source>
        <translation>bieżący folder</translation>
    </message>
    <message>
        <source>The game was not loaded.
%1</source>
        <translation>Gra nie została wczytana.
%1</translation>
    </message>
</context>
<context>
    <name>Packaging</name>
    <message>
        <source>Twenty-One Card Game</source>
        <extracomment>The menu entry&apos;s generic name, beside the game&apos;s own.</extracomment>
        <translation>Gra karciana w oczko</translation>
    </message>
    <message>
        <source>Play twenty-one against the dealer with a bankroll of play money</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Graj w oczko przeciw krupierowi o wirtualne pieniądze</translation>
    </message>
    <message>
        <source>cards;twenty-one;21;dealer;</source>
        <extracomment>Words a menu search finds the game by, each ended by a semicolon, the last one too.</extracomment>
        <translation>karty;oczko;21;krupier;</translation>
    </message>
    <message>
        <source>Twenty-one against the dealer with play money</source>
        <extracomment>The software centre&apos;s one line about the game.</extracomment>
        <translation>Oczko przeciw krupierowi o wirtualne pieniądze</translation>
    </message>
    <message>
        <source>Tallyvine is a single-player card game of twenty-one. Sit at the green table against the dealer with a bankroll of play money, place a bid before every hand, then draw cards with &quot;Hit Me&quot; or stand with &quot;Hold&quot;. The dealer plays out its own hand by a fixed rule: it draws to 17.</source>
        <extracomment>The software centre&apos;s description, first paragraph; the buttons as the table names them.</extracomment>
        <translation>Tallyvine to jednoosobowa gra karciana w oczko. Usiądź przy zielonym stole naprzeciw krupiera z zapasem wirtualnych pieniędzy, przed każdym rozdaniem postaw stawkę, a potem dobieraj karty przyciskiem „Dobierz” albo zatrzymaj się przyciskiem „Pas”. Krupier rozgrywa swoją rękę według stałej zasady: dobiera do 17.</translation>
    </message>
    <message>
        <source>Every result is announced and the next hand is dealt at once. The player&apos;s name and bankroll can be kept between games in small saved-game files.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>Każdy wynik jest ogłaszany, a następne rozdanie zaczyna się od razu. Imię gracza i jego pieniądze można przechowywać między grami w małych plikach zapisu gry.</translation>
    </message>
    <message>
        <source>The first release.</source>
        <extracomment>The note of the release 1.0 in the software centre.</extracomment>
        <translation>Pierwsze wydanie.</translation>
    </message>
    <message>
        <source>Tallyvine saved game</source>
        <extracomment>The file type&apos;s name, as a file manager shows it for a .sve file.</extracomment>
        <translation>Zapis gry Tallyvine</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>Writing the file failed: %1</source>
        <translation>Zapis pliku nie powiódł się: %1</translation>
    </message>
    <message>
        <source>Reading the file failed: %1</source>
        <translation>Odczyt pliku nie powiódł się: %1</translation>
    </message>
    <message>
        <source>This is not an ordinary file, so it cannot hold a saved game.</source>
        <translation>To nie jest zwykły plik, więc nie może zawierać zapisanej gry.</translation>
    </message>
    <message>
        <source>The file ends before the value of record %1, so it is too short to be a saved game.</source>
        <translation>Plik kończy się przed wartością rekordu %1, więc jest za krótki na zapisaną grę.</translation>
    </message>
    <message>
        <source>Moving to record %1 failed: %2</source>
        <translation>Nie udało się przejść do rekordu %1: %2</translation>
    </message>
    <message>
        <source>The player&apos;s name is too long. %1</source>
        <translation>Imię gracza jest za długie. %1</translation>
    </message>
    <message>
        <source>The money is too long. %1</source>
        <translation>Kwota ma za dużo znaków. %1</translation>
    </message>
    <message numerus="yes">
        <source>It has %n characters, and a saved game holds at most %1.</source>
        <translation>
            <numerusform>Ma %n znak, a zapisana gra mieści najwyżej %1.</numerusform>
            <numerusform>Ma %n znaki, a zapisana gra mieści najwyżej %1.</numerusform>
            <numerusform>Ma %n znaków, a zapisana gra mieści najwyżej %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to the end of the file failed: %1</source>
        <translation>Nie udało się przejść na koniec pliku: %1</translation>
    </message>
    <message numerus="yes">
        <source>Record %1 of the file gives a text length of %n bytes, which runs past the record, so it is not a saved game.</source>
        <translation>
            <numerusform>Rekord %1 pliku podaje tekst o długości %n bajta, który wychodzi poza rekord, więc to nie jest zapisana gra.</numerusform>
            <numerusform>Rekord %1 pliku podaje tekst o długości %n bajtów, który wychodzi poza rekord, więc to nie jest zapisana gra.</numerusform>
            <numerusform>Rekord %1 pliku podaje tekst o długości %n bajtów, który wychodzi poza rekord, więc to nie jest zapisana gra.</numerusform>
        </translation>
    </message>
    <message>
        <source>Record %1 of the file holds a value of an unknown kind (tag %2), so it is not a saved game.</source>
        <translation>Rekord %1 pliku zawiera wartość nieznanego rodzaju (znacznik %2), więc to nie jest zapisana gra.</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Nie można otworzyć pliku: %1</translation>
    </message>
    <message>
        <source>There is no saved game of this name: the file does not exist.</source>
        <translation>Nie ma zapisanej gry o tej nazwie: plik nie istnieje.</translation>
    </message>
    <message>
        <source>The file cannot be replaced, since its folder cannot be written to: %1</source>
        <translation>Nie można zastąpić pliku, ponieważ nie da się zapisywać w jego folderze: %1</translation>
    </message>
    <message>
        <source>The file&apos;s permissions cannot be kept: %1</source>
        <translation>Nie można zachować uprawnień pliku: %1</translation>
    </message>
    <message>
        <source>The file is a symbolic link that leads round in a loop, so it leads to no file.</source>
        <translation>Plik jest dowiązaniem symbolicznym, które tworzy pętlę, więc nie prowadzi do żadnego pliku.</translation>
    </message>
    <message>
        <source>The name is longer than the system allows: a file&apos;s name holds at most %1 bytes, a whole path %2.</source>
        <translation>Nazwa jest dłuższa, niż pozwala system: nazwa pliku może mieć najwyżej %1 bajtów, a cała ścieżka %2.</translation>
    </message>
    <message>
        <source>Record %1 of the file holds no amount of money, so it is not a saved game.</source>
        <translation>Rekord %1 pliku nie zawiera żadnej kwoty pieniędzy, więc to nie jest zapisana gra.</translation>
    </message>
</context>
<context>
    <name>TableMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Zapisz grę</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Wczytaj grę</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Default &amp;Bid</source>
        <translation>Domyślna &amp;stawka</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>O g&amp;rze...</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>Dealer&apos;s Hand</source>
        <translation>Ręka krupiera</translation>
    </message>
    <message>
        <source>Player&apos;s Hand</source>
        <translation>Ręka gracza</translation>
    </message>
    <message>
        <source> Dealer&apos;s Total  </source>
        <translation>Suma krupiera</translation>
    </message>
    <message>
        <source>Player&apos;s Total </source>
        <translation>Suma gracza</translation>
    </message>
    <message>
        <source>POT</source>
        <translation>PULA</translation>
    </message>
    <message>
        <source>Money Left  $</source>
        <translation>Pieniądze  $</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Hit Me</source>
        <translation>Dobierz</translation>
    </message>
    <message>
        <source>BID</source>
        <translation>STAWKA</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Podaj swoje imię</translation>
    </message>
    <message>
        <source>Tallyvine You Win</source>
        <translation>Tallyvine! Wygrywasz</translation>
    </message>
    <message>
        <source>You Bust. Dealer Wins</source>
        <translation>Fura. Krupier wygrywa</translation>
    </message>
    <message>
        <source>You Lose</source>
        <translation>Przegrywasz</translation>
    </message>
    <message>
        <source>Dealer Bust. You Win</source>
        <translation>Krupier ma furę. Wygrywasz</translation>
    </message>
    <message>
        <source>You Win</source>
        <translation>Wygrywasz</translation>
    </message>
    <message>
        <source>PUSH</source>
        <translation>REMIS</translation>
    </message>
    <message>
        <source>Dealer&apos;s total</source>
        <translation>Suma krupiera</translation>
    </message>
    <message>
        <source>Player&apos;s total</source>
        <translation>Suma gracza</translation>
    </message>
    <message>
        <source>Pot</source>
        <translation>Pula</translation>
    </message>
    <message>
        <source>Money left</source>
        <translation>Pozostałe pieniądze</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <extracomment>The caption over the player&apos;s cards; %1 the player&apos;s name.</extracomment>
        <translation>Ręka: %1</translation>
    </message>
    <message numerus="yes">
        <source>You have %n dollars left. Minimum Bid $%1. Place your Bid</source>
        <extracomment>%1 the minimum bid.</extracomment>
        <translation>
            <numerusform>Został ci %n dolar. Minimalna stawka %1 $. Podaj stawkę</numerusform>
            <numerusform>Zostały ci %n dolary. Minimalna stawka %1 $. Podaj stawkę</numerusform>
            <numerusform>Zostało ci %n dolarów. Minimalna stawka %1 $. Podaj stawkę</numerusform>
        </translation>
    </message>
    <message>
        <source>You have %1 dollars left. Minimum Bid $%2. Place your Bid</source>
        <extracomment>%1 an amount with a fraction of a dollar (&quot;484.5&quot;); %2 the minimum bid.</extracomment>
        <translation>Zostało ci %1 dolara. Minimalna stawka %2 $. Podaj stawkę</translation>
    </message>
    <message>
        <source>Welcome back %1</source>
        <translation>Witaj ponownie, %1</translation>
    </message>
    <message>
        <source>The saved game could not be updated.
%1</source>
        <extracomment>%1 the reason, on lines of its own.</extracomment>
        <translation>Nie udało się zaktualizować zapisanej gry.
%1</translation>
    </message>
    <message>
        <source>You do not have enouph money to continue playing.  Do you wish to start a new game???</source>
        <translation>Nie masz dość pieniędzy, by grać dalej. Czy chcesz zacząć nową grę?</translation>
    </message>
    <message>
        <source>%1; total %2.</source>
        <extracomment>%1 the card as its slot says it (&quot;Your card 3: king of hearts&quot;), %2 the new total.</extracomment>
        <translation>%1; suma %2.</translation>
    </message>
    <message>
        <source>%1. %2.</source>
        <extracomment>Two figures as the table says them: &quot;Money left: 510 dollars&quot;, &quot;Pot: 20 dollars&quot;.</extracomment>
        <translation>%1. %2.</translation>
    </message>
    <message>
        <source>Default bid</source>
        <translation>Domyślna stawka</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letters %1: it writes names in the Western European letters of Windows. The nearest name it can keep is offered instead.</source>
        <extracomment>%1 the letters of the name a saved game cannot keep, listed as the language lists things: &quot;Ł, ż and ć&quot;.</extracomment>
        <translation>Tych znaków nie da się zachować w zapisie gry: %1. Imiona są w nim przechowywane w zachodnioeuropejskim zestawie znaków systemu Windows. Proponujemy najbliższe imię, które da się zapisać.</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>before a vowel</comment>
        <extracomment>The caption over the player&apos;s cards when the name starts with a vowel (&quot;Ana&quot;); %1 the player&apos;s name. Where the language says it as before any other name, the same.</extracomment>
        <translation>Ręka: %1</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>before a vowel, after s, x or z</comment>
        <extracomment>The caption over the player&apos;s cards when the name starts with a vowel and ends in s, x or z (&quot;Anders&quot;, &quot;Inez&quot;); %1 the player&apos;s name. Where the language says it as for any other name, the same.</extracomment>
        <translation>Ręka: %1</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>after s, x or z</comment>
        <extracomment>The caption over the player&apos;s cards when the name ends in s, x or z (&quot;Lars&quot;, &quot;Max&quot;); %1 the player&apos;s name. Where the language says it as after any other name, the same.</extracomment>
        <translation>Ręka: %1</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Kier</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Trefl</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dwójka</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trójka</translation>
    </message>
    <message>
        <source>four</source>
        <translation>czwórka</translation>
    </message>
    <message>
        <source>five</source>
        <translation>piątka</translation>
    </message>
    <message>
        <source>six</source>
        <translation>szóstka</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siódemka</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ósemka</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>dziewiątka</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dziesiątka</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>walet</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>king</source>
        <translation>król</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>zakryta</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>pusta</translation>
    </message>
    <message>
        <source>Dealer&apos;s card %1: %2</source>
        <extracomment>%1 the slot from 1 to 5, %2 the card, &quot;face down&quot; or &quot;empty&quot;.</extracomment>
        <translation>Karta %1 krupiera: %2</translation>
    </message>
    <message>
        <source>Your card %1: %2</source>
        <translation>Twoja karta %1: %2</translation>
    </message>
    <message>
        <source>%1 dollar</source>
        <extracomment>One dollar, or minus one; %1 the amount as the game writes it.</extracomment>
        <translation>%1 dolar</translation>
    </message>
    <message>
        <source>%1 dollars</source>
        <extracomment>An amount with a fraction of a dollar (&quot;484.5&quot;, &quot;1.0&quot;).</extracomment>
        <translation>%1 dolara</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A caption and its figure: &quot;Pot: 20 dollars&quot;, &quot;Player&apos;s total: 18&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Your cards: %1; total %2.</source>
        <translation>Twoje karty: %1; suma %2.</translation>
    </message>
    <message>
        <source>Dealer shows %1.</source>
        <translation>Odkryta karta krupiera: %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards: %1; total %2.</source>
        <translation>Karty krupiera: %1; suma %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars</source>
        <comment>whole</comment>
        <extracomment>A whole amount, negative or beyond any count too (&quot;-5&quot;, &quot;12345678901234&quot;); %1 the amount as the game writes it. The form follows the amount as a count would.</extracomment>
        <translation>
            <numerusform>%1 dolar</numerusform>
            <numerusform>%1 dolary</numerusform>
            <numerusform>%1 dolarów</numerusform>
        </translation>
    </message>
    <message>
        <source>ace of hearts</source>
        <extracomment>A card&apos;s name as a player says it. Each card has a text of its own, so that the suit can agree with the rank where the language wants it to (&quot;srdcová sedmička&quot;).</extracomment>
        <translation>as kier</translation>
    </message>
    <message>
        <source>two of hearts</source>
        <translation>dwójka kier</translation>
    </message>
    <message>
        <source>three of hearts</source>
        <translation>trójka kier</translation>
    </message>
    <message>
        <source>four of hearts</source>
        <translation>czwórka kier</translation>
    </message>
    <message>
        <source>five of hearts</source>
        <translation>piątka kier</translation>
    </message>
    <message>
        <source>six of hearts</source>
        <translation>szóstka kier</translation>
    </message>
    <message>
        <source>seven of hearts</source>
        <translation>siódemka kier</translation>
    </message>
    <message>
        <source>eight of hearts</source>
        <translation>ósemka kier</translation>
    </message>
    <message>
        <source>nine of hearts</source>
        <translation>dziewiątka kier</translation>
    </message>
    <message>
        <source>ten of hearts</source>
        <translation>dziesiątka kier</translation>
    </message>
    <message>
        <source>jack of hearts</source>
        <translation>walet kier</translation>
    </message>
    <message>
        <source>queen of hearts</source>
        <translation>dama kier</translation>
    </message>
    <message>
        <source>king of hearts</source>
        <translation>król kier</translation>
    </message>
    <message>
        <source>ace of clubs</source>
        <translation>as trefl</translation>
    </message>
    <message>
        <source>two of clubs</source>
        <translation>dwójka trefl</translation>
    </message>
    <message>
        <source>three of clubs</source>
        <translation>trójka trefl</translation>
    </message>
    <message>
        <source>four of clubs</source>
        <translation>czwórka trefl</translation>
    </message>
    <message>
        <source>five of clubs</source>
        <translation>piątka trefl</translation>
    </message>
    <message>
        <source>six of clubs</source>
        <translation>szóstka trefl</translation>
    </message>
    <message>
        <source>seven of clubs</source>
        <translation>siódemka trefl</translation>
    </message>
    <message>
        <source>eight of clubs</source>
        <translation>ósemka trefl</translation>
    </message>
    <message>
        <source>nine of clubs</source>
        <translation>dziewiątka trefl</translation>
    </message>
    <message>
        <source>ten of clubs</source>
        <translation>dziesiątka trefl</translation>
    </message>
    <message>
        <source>jack of clubs</source>
        <translation>walet trefl</translation>
    </message>
    <message>
        <source>queen of clubs</source>
        <translation>dama trefl</translation>
    </message>
    <message>
        <source>king of clubs</source>
        <translation>król trefl</translation>
    </message>
    <message>
        <source>ace of spades</source>
        <translation>as pik</translation>
    </message>
    <message>
        <source>two of spades</source>
        <translation>dwójka pik</translation>
    </message>
    <message>
        <source>three of spades</source>
        <translation>trójka pik</translation>
    </message>
    <message>
        <source>four of spades</source>
        <translation>czwórka pik</translation>
    </message>
    <message>
        <source>five of spades</source>
        <translation>piątka pik</translation>
    </message>
    <message>
        <source>six of spades</source>
        <translation>szóstka pik</translation>
    </message>
    <message>
        <source>seven of spades</source>
        <translation>siódemka pik</translation>
    </message>
    <message>
        <source>eight of spades</source>
        <translation>ósemka pik</translation>
    </message>
    <message>
        <source>nine of spades</source>
        <translation>dziewiątka pik</translation>
    </message>
    <message>
        <source>ten of spades</source>
        <translation>dziesiątka pik</translation>
    </message>
    <message>
        <source>jack of spades</source>
        <translation>walet pik</translation>
    </message>
    <message>
        <source>queen of spades</source>
        <translation>dama pik</translation>
    </message>
    <message>
        <source>king of spades</source>
        <translation>król pik</translation>
    </message>
    <message>
        <source>ace of diamonds</source>
        <translation>as karo</translation>
    </message>
    <message>
        <source>two of diamonds</source>
        <translation>dwójka karo</translation>
    </message>
    <message>
        <source>three of diamonds</source>
        <translation>trójka karo</translation>
    </message>
    <message>
        <source>four of diamonds</source>
        <translation>czwórka karo</translation>
    </message>
    <message>
        <source>five of diamonds</source>
        <translation>piątka karo</translation>
    </message>
    <message>
        <source>six of diamonds</source>
        <translation>szóstka karo</translation>
    </message>
    <message>
        <source>seven of diamonds</source>
        <translation>siódemka karo</translation>
    </message>
    <message>
        <source>eight of diamonds</source>
        <translation>ósemka karo</translation>
    </message>
    <message>
        <source>nine of diamonds</source>
        <translation>dziewiątka karo</translation>
    </message>
    <message>
        <source>ten of diamonds</source>
        <translation>dziesiątka karo</translation>
    </message>
    <message>
        <source>jack of diamonds</source>
        <translation>walet karo</translation>
    </message>
    <message>
        <source>queen of diamonds</source>
        <translation>dama karo</translation>
    </message>
    <message>
        <source>king of diamonds</source>
        <translation>król karo</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <comment>letters</comment>
        <extracomment>The last item of a list of letters, for those left out of it: &quot;Ж, Щ, Ю, Я, Ь, Ы and 12 more&quot;.</extracomment>
        <translation>
            <numerusform>%n inna</numerusform>
            <numerusform>%n inne</numerusform>
            <numerusform>%n innych</numerusform>
        </translation>
    </message>
    <message>
        <source>A saved game cannot keep the letter %1: it writes names in the Western European letters of Windows. The nearest name it can keep is offered instead.</source>
        <extracomment>%1 the one letter of the name a saved game cannot keep, such as &quot;Ł&quot;.</extracomment>
        <translation>Tego znaku nie da się zachować w zapisie gry: %1. Imiona są w nim przechowywane w zachodnioeuropejskim zestawie znaków systemu Windows. Proponujemy najbliższe imię, które da się zapisać.</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letter %1: it writes names in the Western European letters of Windows. Please enter the name in Latin letters.</source>
        <extracomment>%1 the one letter of the name a saved game cannot keep, which has no spelling in Latin letters the game could offer, such as &quot;山&quot;.</extracomment>
        <translation>Tego znaku nie da się zachować w zapisie gry: %1. Imiona są w nim przechowywane w zachodnioeuropejskim zestawie znaków systemu Windows. Wpisz imię literami łacińskimi.</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letters %1: it writes names in the Western European letters of Windows. Please enter the name in Latin letters.</source>
        <extracomment>%1 the letters of the name a saved game cannot keep, listed as the language lists things (&quot;山, 田, 太 and 郎&quot;); the game has no spelling of them in Latin letters to offer.</extracomment>
        <translation>Tych znaków nie da się zachować w zapisie gry: %1. Imiona są w nim przechowywane w zachodnioeuropejskim zestawie znaków systemu Windows. Wpisz imię literami łacińskimi.</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 dollars left. Minimum Bid $%2. Place your Bid</source>
        <comment>whole</comment>
        <extracomment>%1 a whole amount too large to count (&quot;12345678901&quot;), %2 the minimum bid. The form follows the amount as a count would.</extracomment>
        <translation>
            <numerusform>Został ci %1 dolar. Minimalna stawka %2 $. Podaj stawkę</numerusform>
            <numerusform>Zostały ci %1 dolary. Minimalna stawka %2 $. Podaj stawkę</numerusform>
            <numerusform>Zostało ci %1 dolarów. Minimalna stawka %2 $. Podaj stawkę</numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <comment>unnamed</comment>
        <extracomment>The name of a player who gave none, as the welcome back says it: &quot;Welcome back Player&quot;.</extracomment>
        <translation>Graczu</translation>
    </message>
</context>
<context>
    <name>TitleWindow</name>
    <message>
        <source>Presents</source>
        <translation>przedstawia</translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Created By: %1</source>
        <translation>Autor: %1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nowa gra</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Press Escape to skip the title, Tab to reach New Game and Load Game, Space to choose.</source>
        <translation>Escape pomija planszę tytułową, Tab prowadzi do przycisków „Nowa gra” i „Wczytaj”, spacja wybiera.</translation>
    </message>
</context>
</TS>
