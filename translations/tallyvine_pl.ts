<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>O grze...</translation>
    </message>
    <message>
        <source>Ver 1.0</source>
        <translation>wer. 1.0</translation>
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
        <translation>Tab przechodzi przez foldery, pliki, nazwę pliku, Zapisz i Anuluj. Enter otwiera folder albo przejmuje nazwę pliku; Enter w nazwie pliku zapisuje.</translation>
    </message>
    <message>
        <source>Tab moves through the folders, the files, the file name, Load and Cancel. Enter opens a folder or takes a file&apos;s name; Enter in the file name loads.</source>
        <translation>Tab przechodzi przez foldery, pliki, nazwę pliku, Wczytaj i Anuluj. Enter otwiera folder albo przejmuje nazwę pliku; Enter w nazwie pliku wczytuje.</translation>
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
        <translation>Plik kończy się przed wartością rekordu %1, więc jest za krótki, by był zapisaną grą.</translation>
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
        <translation>Kwota jest za długa. %1</translation>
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
            <numerusform>Rekord %1 pliku podaje długość tekstu %n bajt, która wychodzi poza rekord, więc to nie jest zapisana gra.</numerusform>
            <numerusform>Rekord %1 pliku podaje długość tekstu %n bajty, która wychodzi poza rekord, więc to nie jest zapisana gra.</numerusform>
            <numerusform>Rekord %1 pliku podaje długość tekstu %n bajtów, która wychodzi poza rekord, więc to nie jest zapisana gra.</numerusform>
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
        <translation>O &amp;grze...</translation>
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
        <translation>Kasa  $</translation>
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
        <translation>Pozostała kasa</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <extracomment>The caption over the player&apos;s cards; %1 the player&apos;s name.</extracomment>
        <translation>Ręka gracza %1</translation>
    </message>
    <message numerus="yes">
        <source>You have %n dollars left. Minimum Bid $%1. Place your Bid</source>
        <extracomment>%1 the minimum bid.</extracomment>
        <translation>
            <numerusform>Został ci %n dolar. Minimalna stawka %1 $. Postaw zakład</numerusform>
            <numerusform>Zostały ci %n dolary. Minimalna stawka %1 $. Postaw zakład</numerusform>
            <numerusform>Zostało ci %n dolarów. Minimalna stawka %1 $. Postaw zakład</numerusform>
        </translation>
    </message>
    <message>
        <source>You have %1 dollars left. Minimum Bid $%2. Place your Bid</source>
        <extracomment>%1 an amount with a fraction of a dollar (&quot;484.5&quot;), or one too large to count; %2 the minimum bid.</extracomment>
        <translation>Zostało ci %1 dolara. Minimalna stawka %2 $. Postaw zakład</translation>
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
    <message numerus="yes">
        <source>%n dollars</source>
        <translation>
            <numerusform>%n dolar</numerusform>
            <numerusform>%n dolary</numerusform>
            <numerusform>%n dolarów</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 dollars</source>
        <extracomment>An amount with a fraction of a dollar (&quot;484.5&quot;), or too large to count in whole dollars.</extracomment>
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
        <translation>Krupier pokazuje %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards: %1; total %2.</source>
        <translation>Karty krupiera: %1; suma %2.</translation>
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
        <translation>Escape pomija planszę tytułową, Tab prowadzi do przycisków Nowa gra i Wczytaj, spacja wybiera.</translation>
    </message>
</context>
</TS>
