<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>O hře Tallyvine</translation>
    </message>
    <message>
        <source>Ver %1</source>
        <extracomment>%1 the game&apos;s version (&quot;1.0&quot;), after an abbreviation of &quot;version&quot;.</extracomment>
        <translation>V. %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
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
        <translation>aktuální složka</translation>
    </message>
</context>
<context>
    <name>FileChoiceDialog</name>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Složky</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Soubory</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Neplatný název souboru</translation>
    </message>
    <message>
        <source>The game was not saved.
%1</source>
        <translation>Hra nebyla uložena.
%1</translation>
    </message>
    <message>
        <source>Tab moves through the folders, the files, the file name, Save and Cancel. Enter opens a folder or takes a file&apos;s name; Enter in the file name saves.</source>
        <translation>Tab přechází mezi složkami, soubory, názvem souboru a tlačítky „Uložit“ a „Zrušit“. Enter otevře složku nebo převezme název souboru; Enter v názvu souboru hru uloží.</translation>
    </message>
    <message>
        <source>Tab moves through the folders, the files, the file name, Load and Cancel. Enter opens a folder or takes a file&apos;s name; Enter in the file name loads.</source>
        <translation>Tab přechází mezi složkami, soubory, názvem souboru a tlačítky „Načíst“ a „Zrušit“. Enter otevře složku nebo převezme název souboru; Enter v názvu souboru hru načte.</translation>
    </message>
    <message>
        <source>Saved %1 in %2.</source>
        <extracomment>%1 the file&apos;s name, %2 its folder.</extracomment>
        <translation>Soubor %1 byl uložen do složky %2.</translation>
    </message>
</context>
<context>
    <name>OpenGame</name>
    <message>
        <source>The game was not loaded.
%1</source>
        <translation>Hra nebyla načtena.
%1</translation>
    </message>
</context>
<context>
    <name>Packaging</name>
    <message>
        <source>Twenty-One Card Game</source>
        <extracomment>The menu entry&apos;s generic name, beside the game&apos;s own.</extracomment>
        <translation>Karetní hra oko bere</translation>
    </message>
    <message>
        <source>Play twenty-one against the dealer with a bankroll of play money</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Hrajte oko bere proti krupiérovi o herní peníze</translation>
    </message>
    <message>
        <source>cards;twenty-one;21;dealer;</source>
        <extracomment>Words a menu search finds the game by, each ended by a semicolon, the last one too.</extracomment>
        <translation>karty;oko bere;jednadvacet;21;krupiér;</translation>
    </message>
    <message>
        <source>Twenty-one against the dealer with play money</source>
        <extracomment>The software centre&apos;s one line about the game.</extracomment>
        <translation>Oko bere proti krupiérovi o herní peníze</translation>
    </message>
    <message>
        <source>Tallyvine is a single-player card game of twenty-one. Sit at the green table against the dealer with a bankroll of play money, place a bid before every hand, then draw cards with &quot;Hit Me&quot; or stand with &quot;Hold&quot;. The dealer plays out its own hand by a fixed rule: it draws to 17.</source>
        <extracomment>The software centre&apos;s description, first paragraph; the buttons as the table names them.</extracomment>
        <translation>Tallyvine je karetní hra oko bere pro jednoho hráče. Posaďte se k zelenému stolu naproti krupiérovi se zásobou herních peněz, před každým rozdáním vsaďte a pak si lízněte další karty tlačítkem „Líznout“, nebo zůstaňte stát tlačítkem „Stát“. Krupiér hraje své karty podle pevného pravidla: líže si do 17.</translation>
    </message>
    <message>
        <source>Every result is announced and the next hand is dealt at once. The player&apos;s name and bankroll can be kept between games in small saved-game files.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>Každý výsledek je oznámen a další kolo se rozdá hned. Jméno hráče a jeho peníze lze mezi hrami uchovat v malých souborech uložené hry.</translation>
    </message>
    <message>
        <source>The first release.</source>
        <extracomment>The note of the release 1.0 in the software centre.</extracomment>
        <translation>První vydání.</translation>
    </message>
    <message>
        <source>Tallyvine saved game</source>
        <extracomment>The file type&apos;s name, as a file manager shows it for a .sve file.</extracomment>
        <translation>Uložená hra Tallyvine</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>Writing the file failed: %1</source>
        <translation>Zápis souboru selhal: %1</translation>
    </message>
    <message>
        <source>Reading the file failed: %1</source>
        <translation>Čtení souboru selhalo: %1</translation>
    </message>
    <message>
        <source>This is not an ordinary file, so it cannot hold a saved game.</source>
        <translation>Toto není běžný soubor, a proto nemůže obsahovat uloženou hru.</translation>
    </message>
    <message>
        <source>The file ends before the value of record %1, so it is too short to be a saved game.</source>
        <translation>Soubor končí před hodnotou záznamu %1, takže je na uloženou hru příliš krátký.</translation>
    </message>
    <message>
        <source>Moving to record %1 failed: %2</source>
        <translation>Přesun na záznam %1 selhal: %2</translation>
    </message>
    <message>
        <source>The player&apos;s name is too long. %1</source>
        <translation>Jméno hráče je příliš dlouhé. %1</translation>
    </message>
    <message>
        <source>The money is too long. %1</source>
        <translation>Zápis částky je příliš dlouhý. %1</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Soubor nelze otevřít: %1</translation>
    </message>
    <message>
        <source>The file cannot be replaced, since its folder cannot be written to: %1</source>
        <translation>Soubor nelze nahradit, protože do jeho složky nelze zapisovat: %1</translation>
    </message>
    <message>
        <source>The file&apos;s permissions cannot be kept: %1</source>
        <translation>Oprávnění souboru nelze zachovat: %1</translation>
    </message>
    <message numerus="yes">
        <source>It has %n characters, and a saved game holds at most %1.</source>
        <translation>
            <numerusform>Má %n znak, ale uložená hra pojme nejvýše %1.</numerusform>
            <numerusform>Má %n znaky, ale uložená hra pojme nejvýše %1.</numerusform>
            <numerusform>Má %n znaků, ale uložená hra pojme nejvýše %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to the end of the file failed: %1</source>
        <translation>Přesun na konec souboru selhal: %1</translation>
    </message>
    <message numerus="yes">
        <source>Record %1 of the file gives a text length of %n bytes, which runs past the record, so it is not a saved game.</source>
        <translation>
            <numerusform>Záznam %1 souboru udává délku textu %n bajt, která přesahuje záznam, takže nejde o uloženou hru.</numerusform>
            <numerusform>Záznam %1 souboru udává délku textu %n bajty, která přesahuje záznam, takže nejde o uloženou hru.</numerusform>
            <numerusform>Záznam %1 souboru udává délku textu %n bajtů, která přesahuje záznam, takže nejde o uloženou hru.</numerusform>
        </translation>
    </message>
    <message>
        <source>Record %1 of the file holds a value of an unknown kind (tag %2), so it is not a saved game.</source>
        <translation>Záznam %1 souboru obsahuje hodnotu neznámého druhu (značka %2), takže nejde o uloženou hru.</translation>
    </message>
    <message>
        <source>There is no saved game of this name: the file does not exist.</source>
        <translation>Uložená hra s tímto názvem neexistuje: soubor nebyl nalezen.</translation>
    </message>
</context>
<context>
    <name>TableMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Uložit hru</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>Načíst &amp;hru</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Možnosti</translation>
    </message>
    <message>
        <source>Default &amp;Bid</source>
        <translation>Výchozí &amp;sázka</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O hře...</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>Dealer&apos;s Hand</source>
        <translation>Karty krupiéra</translation>
    </message>
    <message>
        <source>Player&apos;s Hand</source>
        <translation>Karty hráče</translation>
    </message>
    <message>
        <source> Dealer&apos;s Total  </source>
        <translation>Součet krupiéra</translation>
    </message>
    <message>
        <source>Player&apos;s Total </source>
        <translation>Součet hráče</translation>
    </message>
    <message>
        <source>POT</source>
        <translation>BANK</translation>
    </message>
    <message>
        <source>Money Left  $</source>
        <translation>Zbývá  $</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Stát</translation>
    </message>
    <message>
        <source>Hit Me</source>
        <translation>Líznout</translation>
    </message>
    <message>
        <source>BID</source>
        <translation>SÁZKA</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Zadejte své jméno</translation>
    </message>
    <message>
        <source>Tallyvine You Win</source>
        <translation>Tallyvine! Vyhráváte</translation>
    </message>
    <message>
        <source>You Bust. Dealer Wins</source>
        <translation>Přes 21. Krupiér vyhrává</translation>
    </message>
    <message>
        <source>You Lose</source>
        <translation>Prohráváte</translation>
    </message>
    <message>
        <source>Dealer Bust. You Win</source>
        <translation>Krupiér má přes 21. Vyhráváte</translation>
    </message>
    <message>
        <source>You Win</source>
        <translation>Vyhráváte</translation>
    </message>
    <message>
        <source>PUSH</source>
        <translation>REMÍZA</translation>
    </message>
    <message>
        <source>Dealer&apos;s total</source>
        <translation>Součet krupiéra</translation>
    </message>
    <message>
        <source>Player&apos;s total</source>
        <translation>Součet hráče</translation>
    </message>
    <message>
        <source>Pot</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Money left</source>
        <translation>Zbývající peníze</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <extracomment>The caption over the player&apos;s cards; %1 the player&apos;s name.</extracomment>
        <translation>Karty: %1</translation>
    </message>
    <message numerus="yes">
        <source>You have %n dollars left. Minimum Bid $%1. Place your Bid</source>
        <extracomment>%1 the minimum bid.</extracomment>
        <translation>
            <numerusform>Zbývá vám %n dolar. Minimální sázka %1 $. Zadejte sázku</numerusform>
            <numerusform>Zbývají vám %n dolary. Minimální sázka %1 $. Zadejte sázku</numerusform>
            <numerusform>Zbývá vám %n dolarů. Minimální sázka %1 $. Zadejte sázku</numerusform>
        </translation>
    </message>
    <message>
        <source>You have %1 dollars left. Minimum Bid $%2. Place your Bid</source>
        <extracomment>%1 an amount with a fraction of a dollar (&quot;484.5&quot;), or one too large to count; %2 the minimum bid.</extracomment>
        <translation>Zbývá vám %1 dolaru. Minimální sázka %2 $. Zadejte sázku</translation>
    </message>
    <message>
        <source>Welcome back %1</source>
        <translation>Vítejte zpět, %1</translation>
    </message>
    <message>
        <source>The saved game could not be updated.
%1</source>
        <extracomment>%1 the reason, on lines of its own.</extracomment>
        <translation>Uloženou hru se nepodařilo aktualizovat.
%1</translation>
    </message>
    <message>
        <source>You do not have enouph money to continue playing.  Do you wish to start a new game???</source>
        <translation>Na další hru nemáte dost peněz. Chcete začít novou hru?</translation>
    </message>
    <message>
        <source>%1; total %2.</source>
        <extracomment>%1 the card as its slot says it (&quot;Your card 3: king of hearts&quot;), %2 the new total.</extracomment>
        <translation>%1; součet %2.</translation>
    </message>
    <message>
        <source>%1. %2.</source>
        <extracomment>Two figures as the table says them: &quot;Money left: 510 dollars&quot;, &quot;Pot: 20 dollars&quot;.</extracomment>
        <translation>%1. %2.</translation>
    </message>
    <message>
        <source>Default bid</source>
        <translation>Výchozí sázka</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letters %1: it writes names in the Western European letters of Windows. The nearest name it can keep is offered instead.</source>
        <extracomment>%1 the letters of the name a saved game cannot keep, such as &quot;Ł ż ć&quot;.</extracomment>
        <translation>Uložená hra nedokáže uchovat písmena %1: jména zapisuje západoevropskými písmeny systému Windows. Místo toho se nabízí nejbližší jméno, které uchovat dokáže.</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>before a vowel</comment>
        <extracomment>The caption over the player&apos;s cards when the name starts with a vowel (&quot;Ana&quot;); %1 the player&apos;s name. Where the language says it as before any other name, the same.</extracomment>
        <translation>Karty: %1</translation>
    </message>
</context>
<context>
    <name>TableWords</name>
    <message>
        <source>Hearts</source>
        <translation>Srdce</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kříže</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Piky</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Káry</translation>
    </message>
    <message>
        <source>hearts</source>
        <extracomment>The suit as a card&apos;s name says it, &quot;seven of hearts&quot;; see &quot;%1 of %2&quot;.</extracomment>
        <translation>srdcí</translation>
    </message>
    <message>
        <source>clubs</source>
        <extracomment>The suit as a card&apos;s name says it.</extracomment>
        <translation>křížů</translation>
    </message>
    <message>
        <source>spades</source>
        <extracomment>The suit as a card&apos;s name says it.</extracomment>
        <translation>piků</translation>
    </message>
    <message>
        <source>diamonds</source>
        <extracomment>The suit as a card&apos;s name says it.</extracomment>
        <translation>kár</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>eso</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dvojka</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trojka</translation>
    </message>
    <message>
        <source>four</source>
        <translation>čtyřka</translation>
    </message>
    <message>
        <source>five</source>
        <translation>pětka</translation>
    </message>
    <message>
        <source>six</source>
        <translation>šestka</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sedmička</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>osmička</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>devítka</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>desítka</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>kluk</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dáma</translation>
    </message>
    <message>
        <source>king</source>
        <translation>král</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card: %1 the rank (&quot;seven&quot;), %2 the suit (&quot;hearts&quot;).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>lícem dolů</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>žádná</translation>
    </message>
    <message>
        <source>Dealer&apos;s card %1: %2</source>
        <extracomment>%1 the slot from 1 to 5, %2 the card, &quot;face down&quot; or &quot;empty&quot;.</extracomment>
        <translation>Karta krupiéra %1: %2</translation>
    </message>
    <message>
        <source>Your card %1: %2</source>
        <translation>Vaše karta %1: %2</translation>
    </message>
    <message>
        <source>%1 dollar</source>
        <extracomment>One dollar, or minus one; %1 the amount as the game writes it.</extracomment>
        <translation>%1 dolar</translation>
    </message>
    <message>
        <source>%1 dollars</source>
        <extracomment>An amount with a fraction of a dollar (&quot;484.5&quot;, &quot;1.0&quot;).</extracomment>
        <translation>%1 dolaru</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A caption and its figure: &quot;Pot: 20 dollars&quot;, &quot;Player&apos;s total: 18&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Your cards: %1; total %2.</source>
        <translation>Vaše karty: %1; součet %2.</translation>
    </message>
    <message>
        <source>Dealer shows %1.</source>
        <translation>Odkrytá karta krupiéra – %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards: %1; total %2.</source>
        <translation>Karty krupiéra: %1; součet %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars</source>
        <comment>whole</comment>
        <extracomment>A whole amount, negative or beyond any count too (&quot;-5&quot;, &quot;12345678901234&quot;); %1 the amount as the game writes it. The form follows the amount as a count would.</extracomment>
        <translation>
            <numerusform>%1 dolar</numerusform>
            <numerusform>%1 dolary</numerusform>
            <numerusform>%1 dolarů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TitleWindow</name>
    <message>
        <source>Presents</source>
        <translation>uvádí</translation>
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
        <translation>Nová hra</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Načíst hru</translation>
    </message>
    <message>
        <source>Press Escape to skip the title, Tab to reach New Game and Load Game, Space to choose.</source>
        <translation>Escape přeskočí úvod, Tab vede k tlačítkům „Nová hra“ a „Načíst hru“, mezerník volí.</translation>
    </message>
</context>
</TS>
