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
        <translation>V. %1</translation>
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
    <name>DirectoryList</name>
    <message>
        <source>current folder</source>
        <translation>bieżący folder</translation>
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
</context>
<context>
    <name>OpenGame</name>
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
        <translation>Oczko przeciw krupierowi na wirtualne pieniądze</translation>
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
        <extracomment>%1 an amount with a fraction of a dollar (&quot;484.5&quot;), or one too large to count; %2 the minimum bid.</extracomment>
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
        <extracomment>%1 the letters of the name a saved game cannot keep, such as &quot;Ł ż ć&quot;.</extracomment>
        <translation>Zapis gry nie może przechować liter %1: zapisuje imiona zachodnioeuropejskimi literami systemu Windows. Zamiast tego proponowane jest najbliższe imię, które da się zapisać.</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>before a vowel</comment>
        <extracomment>The caption over the player&apos;s cards when the name starts with a vowel (&quot;Ana&quot;); %1 the player&apos;s name. Where the language says it as before any other name, the same.</extracomment>
        <translation>Ręka: %1</translation>
    </message>
</context>
<context>
    <name>TableWords</name>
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
        <source>hearts</source>
        <extracomment>The suit as a card&apos;s name says it, &quot;seven of hearts&quot;; see &quot;%1 of %2&quot;.</extracomment>
        <translation>kier</translation>
    </message>
    <message>
        <source>clubs</source>
        <extracomment>The suit as a card&apos;s name says it.</extracomment>
        <translation>trefl</translation>
    </message>
    <message>
        <source>spades</source>
        <extracomment>The suit as a card&apos;s name says it.</extracomment>
        <translation>pik</translation>
    </message>
    <message>
        <source>diamonds</source>
        <extracomment>The suit as a card&apos;s name says it.</extracomment>
        <translation>karo</translation>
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
        <source>%1 of %2</source>
        <extracomment>A card: %1 the rank (&quot;seven&quot;), %2 the suit (&quot;hearts&quot;).</extracomment>
        <translation>%1 %2</translation>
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
