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
        <translation>ver. %1</translation>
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
    <message>
        <source>current folder</source>
        <translation>aktuální složka</translation>
    </message>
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
        <translation>Tallyvine je karetní hra oko bere pro jednoho hráče. Posaďte se k zelenému stolu naproti krupiérovi se zásobou herních peněz, před každým rozdáním vsaďte a pak si lízněte další karty tlačítkem „Líznout“, nebo zůstaňte stát tlačítkem „Stát“. Krupiér hraje své karty podle pevného pravidla: bere si karty, dokud nemá aspoň 17.</translation>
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
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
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
    <message>
        <source>The file is a symbolic link that leads round in a loop, so it leads to no file.</source>
        <translation>Soubor je symbolický odkaz, který tvoří smyčku, a proto nevede k žádnému souboru.</translation>
    </message>
    <message>
        <source>The name is longer than the system allows: a file&apos;s name holds at most %1 bytes, a whole path %2.</source>
        <translation>Název je delší, než systém dovoluje: název souboru může mít nejvýše %1 bajtů, celá cesta %2.</translation>
    </message>
    <message>
        <source>Record %1 of the file holds no amount of money, so it is not a saved game.</source>
        <translation>Záznam %1 souboru neobsahuje žádnou částku peněz, takže nejde o uloženou hru.</translation>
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
        <translation>Tallyvine! Vyhráli jste</translation>
    </message>
    <message>
        <source>You Bust. Dealer Wins</source>
        <translation>Máte přes 21. Krupiér vyhrál</translation>
    </message>
    <message>
        <source>You Lose</source>
        <translation>Prohráli jste</translation>
    </message>
    <message>
        <source>Dealer Bust. You Win</source>
        <translation>Krupiér má přes 21. Vyhráli jste</translation>
    </message>
    <message>
        <source>You Win</source>
        <translation>Vyhráli jste</translation>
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
        <extracomment>%1 an amount with a fraction of a dollar (&quot;484.5&quot;); %2 the minimum bid.</extracomment>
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
        <extracomment>%1 the letters of the name a saved game cannot keep, listed as the language lists things: &quot;Ł, ż and ć&quot;.</extracomment>
        <translation>Tyto znaky nelze do uložené hry zapsat: %1. Jména se ukládají jen v západoevropské znakové sadě Windows. Nabízíme nejbližší jméno, které uložit lze.</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>before a vowel</comment>
        <extracomment>The caption over the player&apos;s cards when the name starts with a vowel (&quot;Ana&quot;); %1 the player&apos;s name. Where the language says it as before any other name, the same.</extracomment>
        <translation>Karty: %1</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>before a vowel, after s, x or z</comment>
        <extracomment>The caption over the player&apos;s cards when the name starts with a vowel and ends in s, x or z (&quot;Anders&quot;, &quot;Inez&quot;); %1 the player&apos;s name. Where the language says it as for any other name, the same.</extracomment>
        <translation>Karty: %1</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>after s, x or z</comment>
        <extracomment>The caption over the player&apos;s cards when the name ends in s, x or z (&quot;Lars&quot;, &quot;Max&quot;); %1 the player&apos;s name. Where the language says it as after any other name, the same.</extracomment>
        <translation>Karty: %1</translation>
    </message>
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
    <message>
        <source>ace of hearts</source>
        <extracomment>A card&apos;s name as a player says it. Each card has a text of its own, so that the suit can agree with the rank where the language wants it to (&quot;srdcová sedmička&quot;).</extracomment>
        <translation>srdcové eso</translation>
    </message>
    <message>
        <source>two of hearts</source>
        <translation>srdcová dvojka</translation>
    </message>
    <message>
        <source>three of hearts</source>
        <translation>srdcová trojka</translation>
    </message>
    <message>
        <source>four of hearts</source>
        <translation>srdcová čtyřka</translation>
    </message>
    <message>
        <source>five of hearts</source>
        <translation>srdcová pětka</translation>
    </message>
    <message>
        <source>six of hearts</source>
        <translation>srdcová šestka</translation>
    </message>
    <message>
        <source>seven of hearts</source>
        <translation>srdcová sedmička</translation>
    </message>
    <message>
        <source>eight of hearts</source>
        <translation>srdcová osmička</translation>
    </message>
    <message>
        <source>nine of hearts</source>
        <translation>srdcová devítka</translation>
    </message>
    <message>
        <source>ten of hearts</source>
        <translation>srdcová desítka</translation>
    </message>
    <message>
        <source>jack of hearts</source>
        <translation>srdcový kluk</translation>
    </message>
    <message>
        <source>queen of hearts</source>
        <translation>srdcová dáma</translation>
    </message>
    <message>
        <source>king of hearts</source>
        <translation>srdcový král</translation>
    </message>
    <message>
        <source>ace of clubs</source>
        <translation>křížové eso</translation>
    </message>
    <message>
        <source>two of clubs</source>
        <translation>křížová dvojka</translation>
    </message>
    <message>
        <source>three of clubs</source>
        <translation>křížová trojka</translation>
    </message>
    <message>
        <source>four of clubs</source>
        <translation>křížová čtyřka</translation>
    </message>
    <message>
        <source>five of clubs</source>
        <translation>křížová pětka</translation>
    </message>
    <message>
        <source>six of clubs</source>
        <translation>křížová šestka</translation>
    </message>
    <message>
        <source>seven of clubs</source>
        <translation>křížová sedmička</translation>
    </message>
    <message>
        <source>eight of clubs</source>
        <translation>křížová osmička</translation>
    </message>
    <message>
        <source>nine of clubs</source>
        <translation>křížová devítka</translation>
    </message>
    <message>
        <source>ten of clubs</source>
        <translation>křížová desítka</translation>
    </message>
    <message>
        <source>jack of clubs</source>
        <translation>křížový kluk</translation>
    </message>
    <message>
        <source>queen of clubs</source>
        <translation>křížová dáma</translation>
    </message>
    <message>
        <source>king of clubs</source>
        <translation>křížový král</translation>
    </message>
    <message>
        <source>ace of spades</source>
        <translation>pikové eso</translation>
    </message>
    <message>
        <source>two of spades</source>
        <translation>piková dvojka</translation>
    </message>
    <message>
        <source>three of spades</source>
        <translation>piková trojka</translation>
    </message>
    <message>
        <source>four of spades</source>
        <translation>piková čtyřka</translation>
    </message>
    <message>
        <source>five of spades</source>
        <translation>piková pětka</translation>
    </message>
    <message>
        <source>six of spades</source>
        <translation>piková šestka</translation>
    </message>
    <message>
        <source>seven of spades</source>
        <translation>piková sedmička</translation>
    </message>
    <message>
        <source>eight of spades</source>
        <translation>piková osmička</translation>
    </message>
    <message>
        <source>nine of spades</source>
        <translation>piková devítka</translation>
    </message>
    <message>
        <source>ten of spades</source>
        <translation>piková desítka</translation>
    </message>
    <message>
        <source>jack of spades</source>
        <translation>pikový kluk</translation>
    </message>
    <message>
        <source>queen of spades</source>
        <translation>piková dáma</translation>
    </message>
    <message>
        <source>king of spades</source>
        <translation>pikový král</translation>
    </message>
    <message>
        <source>ace of diamonds</source>
        <translation>kárové eso</translation>
    </message>
    <message>
        <source>two of diamonds</source>
        <translation>kárová dvojka</translation>
    </message>
    <message>
        <source>three of diamonds</source>
        <translation>kárová trojka</translation>
    </message>
    <message>
        <source>four of diamonds</source>
        <translation>kárová čtyřka</translation>
    </message>
    <message>
        <source>five of diamonds</source>
        <translation>kárová pětka</translation>
    </message>
    <message>
        <source>six of diamonds</source>
        <translation>kárová šestka</translation>
    </message>
    <message>
        <source>seven of diamonds</source>
        <translation>kárová sedmička</translation>
    </message>
    <message>
        <source>eight of diamonds</source>
        <translation>kárová osmička</translation>
    </message>
    <message>
        <source>nine of diamonds</source>
        <translation>kárová devítka</translation>
    </message>
    <message>
        <source>ten of diamonds</source>
        <translation>kárová desítka</translation>
    </message>
    <message>
        <source>jack of diamonds</source>
        <translation>kárový kluk</translation>
    </message>
    <message>
        <source>queen of diamonds</source>
        <translation>kárová dáma</translation>
    </message>
    <message>
        <source>king of diamonds</source>
        <translation>kárový král</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <comment>letters</comment>
        <extracomment>The last item of a list of letters, for those left out of it: &quot;Ж, Щ, Ю, Я, Ь, Ы and 12 more&quot;.</extracomment>
        <translation>
            <numerusform>%n další</numerusform>
            <numerusform>%n další</numerusform>
            <numerusform>%n dalších</numerusform>
        </translation>
    </message>
    <message>
        <source>A saved game cannot keep the letter %1: it writes names in the Western European letters of Windows. The nearest name it can keep is offered instead.</source>
        <extracomment>%1 the one letter of the name a saved game cannot keep, such as &quot;Ł&quot;.</extracomment>
        <translation>Tento znak nelze do uložené hry zapsat: %1. Jména se ukládají jen v západoevropské znakové sadě Windows. Nabízíme nejbližší jméno, které uložit lze.</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letter %1: it writes names in the Western European letters of Windows. Please enter the name in Latin letters.</source>
        <extracomment>%1 the one letter of the name a saved game cannot keep, which has no spelling in Latin letters the game could offer, such as &quot;山&quot;.</extracomment>
        <translation>Tento znak nelze do uložené hry zapsat: %1. Jména se ukládají jen v západoevropské znakové sadě Windows. Zadejte jméno latinkou.</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letters %1: it writes names in the Western European letters of Windows. Please enter the name in Latin letters.</source>
        <extracomment>%1 the letters of the name a saved game cannot keep, listed as the language lists things (&quot;山, 田, 太 and 郎&quot;); the game has no spelling of them in Latin letters to offer.</extracomment>
        <translation>Tyto znaky nelze do uložené hry zapsat: %1. Jména se ukládají jen v západoevropské znakové sadě Windows. Zadejte jméno latinkou.</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 dollars left. Minimum Bid $%2. Place your Bid</source>
        <comment>whole</comment>
        <extracomment>%1 a whole amount too large to count (&quot;12345678901&quot;), %2 the minimum bid. The form follows the amount as a count would.</extracomment>
        <translation>
            <numerusform>Zbývá vám %1 dolar. Minimální sázka %2 $. Zadejte sázku</numerusform>
            <numerusform>Zbývají vám %1 dolary. Minimální sázka %2 $. Zadejte sázku</numerusform>
            <numerusform>Zbývá vám %1 dolarů. Minimální sázka %2 $. Zadejte sázku</numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <comment>unnamed</comment>
        <extracomment>The name of a player who gave none, as the welcome back says it: &quot;Welcome back Player&quot;.</extracomment>
        <translation>Hráči</translation>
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
