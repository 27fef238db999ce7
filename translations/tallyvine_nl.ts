<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>Over Tallyvine</translation>
    </message>
    <message>
        <source>Ver %1</source>
        <extracomment>%1 the game&apos;s version (&quot;1.0&quot;), after an abbreviation of &quot;version&quot;.</extracomment>
        <translation>V. %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Afbreken</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Ongeldige bestandsnaam</translation>
    </message>
    <message>
        <source>The game was not saved.
%1</source>
        <translation>Het spel is niet opgeslagen.
%1</translation>
    </message>
    <message>
        <source>Tab moves through the folders, the files, the file name, Save and Cancel. Enter opens a folder or takes a file&apos;s name; Enter in the file name saves.</source>
        <translation>Tab gaat langs de mappen, de bestanden, de bestandsnaam, Opslaan en Afbreken. Enter opent een map of neemt de naam van een bestand over; Enter in de bestandsnaam slaat op.</translation>
    </message>
    <message>
        <source>Tab moves through the folders, the files, the file name, Load and Cancel. Enter opens a folder or takes a file&apos;s name; Enter in the file name loads.</source>
        <translation>Tab gaat langs de mappen, de bestanden, de bestandsnaam, Laden en Afbreken. Enter opent een map of neemt de naam van een bestand over; Enter in de bestandsnaam laadt.</translation>
    </message>
    <message>
        <source>Saved %1 in %2.</source>
        <extracomment>%1 the file&apos;s name, %2 its folder.</extracomment>
        <translation>%1 opgeslagen in %2.</translation>
    </message>
    <message>
        <source>current folder</source>
        <translation>huidige map</translation>
    </message>
    <message>
        <source>The game was not loaded.
%1</source>
        <translation>Het spel is niet geladen.
%1</translation>
    </message>
</context>
<context>
    <name>Packaging</name>
    <message>
        <source>Twenty-One Card Game</source>
        <extracomment>The menu entry&apos;s generic name, beside the game&apos;s own.</extracomment>
        <translation>Kaartspel eenentwintigen</translation>
    </message>
    <message>
        <source>Play twenty-one against the dealer with a bankroll of play money</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Speel eenentwintigen tegen de bank met een voorraad speelgeld</translation>
    </message>
    <message>
        <source>cards;twenty-one;21;dealer;</source>
        <extracomment>Words a menu search finds the game by, each ended by a semicolon, the last one too.</extracomment>
        <translation>kaarten;eenentwintigen;21;bank;</translation>
    </message>
    <message>
        <source>Twenty-one against the dealer with play money</source>
        <extracomment>The software centre&apos;s one line about the game.</extracomment>
        <translation>Eenentwintigen tegen de bank met speelgeld</translation>
    </message>
    <message>
        <source>Tallyvine is a single-player card game of twenty-one. Sit at the green table against the dealer with a bankroll of play money, place a bid before every hand, then draw cards with &quot;Hit Me&quot; or stand with &quot;Hold&quot;. The dealer plays out its own hand by a fixed rule: it draws to 17.</source>
        <extracomment>The software centre&apos;s description, first paragraph; the buttons as the table names them.</extracomment>
        <translation>Tallyvine is een kaartspel eenentwintigen voor één speler. Neem plaats aan de groene tafel tegenover de bank met een voorraad speelgeld, plaats voor elke hand je inzet en koop dan kaarten met ‘Kaart’ of pas met ‘Passen’. De bank speelt haar eigen hand volgens een vaste regel: ze koopt tot 17.</translation>
    </message>
    <message>
        <source>Every result is announced and the next hand is dealt at once. The player&apos;s name and bankroll can be kept between games in small saved-game files.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>Elke uitslag wordt gemeld en de volgende hand wordt meteen gedeeld. De naam en het geld van de speler kunnen tussen spellen bewaard worden in kleine bestanden met opgeslagen spellen.</translation>
    </message>
    <message>
        <source>The first release.</source>
        <extracomment>The note of the release 1.0 in the software centre.</extracomment>
        <translation>De eerste uitgave.</translation>
    </message>
    <message>
        <source>Tallyvine saved game</source>
        <extracomment>The file type&apos;s name, as a file manager shows it for a .sve file.</extracomment>
        <translation>Opgeslagen Tallyvine-spel</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>Writing the file failed: %1</source>
        <translation>Het schrijven van het bestand is mislukt: %1</translation>
    </message>
    <message>
        <source>Reading the file failed: %1</source>
        <translation>Het lezen van het bestand is mislukt: %1</translation>
    </message>
    <message>
        <source>This is not an ordinary file, so it cannot hold a saved game.</source>
        <translation>Dit is geen gewoon bestand, dus het kan geen opgeslagen spel bevatten.</translation>
    </message>
    <message>
        <source>The file ends before the value of record %1, so it is too short to be a saved game.</source>
        <translation>Het bestand eindigt vóór de waarde van record %1 en is dus te kort voor een opgeslagen spel.</translation>
    </message>
    <message>
        <source>Moving to record %1 failed: %2</source>
        <translation>Naar record %1 gaan is mislukt: %2</translation>
    </message>
    <message>
        <source>The player&apos;s name is too long. %1</source>
        <translation>De naam van de speler is te lang. %1</translation>
    </message>
    <message>
        <source>The money is too long. %1</source>
        <translation>Het geldbedrag heeft te veel tekens. %1</translation>
    </message>
    <message numerus="yes">
        <source>It has %n characters, and a saved game holds at most %1.</source>
        <translation>
            <numerusform>Dat is %n teken, terwijl een opgeslagen spel er hoogstens %1 kan bevatten.</numerusform>
            <numerusform>Dat zijn %n tekens, terwijl een opgeslagen spel er hoogstens %1 kan bevatten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to the end of the file failed: %1</source>
        <translation>Naar het einde van het bestand gaan is mislukt: %1</translation>
    </message>
    <message numerus="yes">
        <source>Record %1 of the file gives a text length of %n bytes, which runs past the record, so it is not a saved game.</source>
        <translation>
            <numerusform>Record %1 van het bestand geeft een tekstlengte van %n byte op, die voorbij het record loopt, dus het is geen opgeslagen spel.</numerusform>
            <numerusform>Record %1 van het bestand geeft een tekstlengte van %n bytes op, die voorbij het record loopt, dus het is geen opgeslagen spel.</numerusform>
        </translation>
    </message>
    <message>
        <source>Record %1 of the file holds a value of an unknown kind (tag %2), so it is not a saved game.</source>
        <translation>Record %1 van het bestand bevat een waarde van onbekende soort (kenmerk %2), dus het is geen opgeslagen spel.</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Het bestand kan niet worden geopend: %1</translation>
    </message>
    <message>
        <source>There is no saved game of this name: the file does not exist.</source>
        <translation>Er is geen opgeslagen spel met deze naam: het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>The file cannot be replaced, since its folder cannot be written to: %1</source>
        <translation>Het bestand kan niet worden vervangen, omdat er niet in de map kan worden geschreven: %1</translation>
    </message>
    <message>
        <source>The file&apos;s permissions cannot be kept: %1</source>
        <translation>De rechten van het bestand kunnen niet worden behouden: %1</translation>
    </message>
    <message>
        <source>The file is a symbolic link that leads round in a loop, so it leads to no file.</source>
        <translation>Het bestand is een symbolische koppeling die naar zichzelf terugleidt, dus het leidt naar geen enkel bestand.</translation>
    </message>
    <message>
        <source>The name is longer than the system allows: a file&apos;s name holds at most %1 bytes, a whole path %2.</source>
        <translation>De naam is langer dan het systeem toestaat: een bestandsnaam bevat hoogstens %1 bytes, een volledig pad %2.</translation>
    </message>
    <message>
        <source>Record %1 of the file holds no amount of money, so it is not a saved game.</source>
        <translation>Record %1 van het bestand bevat geen geldbedrag, dus het is geen opgeslagen spel.</translation>
    </message>
</context>
<context>
    <name>TableMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nieuw spel</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>Spel &amp;opslaan</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>Spel &amp;laden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Af&amp;sluiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Default &amp;Bid</source>
        <translation>Standaard&amp;inzet</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>O&amp;ver...</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>Dealer&apos;s Hand</source>
        <translation>De bank</translation>
    </message>
    <message>
        <source>Player&apos;s Hand</source>
        <translation>Hand van de speler</translation>
    </message>
    <message>
        <source> Dealer&apos;s Total  </source>
        <translation>Totaal bank</translation>
    </message>
    <message>
        <source>Player&apos;s Total </source>
        <translation>Totaal speler</translation>
    </message>
    <message>
        <source>POT</source>
        <translation>POT</translation>
    </message>
    <message>
        <source>Money Left  $</source>
        <translation>Geld  $</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Passen</translation>
    </message>
    <message>
        <source>Hit Me</source>
        <translation>Kaart</translation>
    </message>
    <message>
        <source>BID</source>
        <translation>INZET</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Voer je naam in</translation>
    </message>
    <message>
        <source>Tallyvine You Win</source>
        <translation>Tallyvine! Je wint</translation>
    </message>
    <message>
        <source>You Bust. Dealer Wins</source>
        <translation>Je bent dood. De bank wint</translation>
    </message>
    <message>
        <source>You Lose</source>
        <translation>Je verliest</translation>
    </message>
    <message>
        <source>Dealer Bust. You Win</source>
        <translation>De bank is dood. Je wint</translation>
    </message>
    <message>
        <source>You Win</source>
        <translation>Je wint</translation>
    </message>
    <message>
        <source>PUSH</source>
        <translation>GELIJKSPEL</translation>
    </message>
    <message>
        <source>Dealer&apos;s total</source>
        <translation>Totaal van de bank</translation>
    </message>
    <message>
        <source>Player&apos;s total</source>
        <translation>Totaal van de speler</translation>
    </message>
    <message>
        <source>Pot</source>
        <translation>Pot</translation>
    </message>
    <message>
        <source>Money left</source>
        <translation>Resterend geld</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <extracomment>The caption over the player&apos;s cards; %1 the player&apos;s name.</extracomment>
        <translation>Hand van %1</translation>
    </message>
    <message numerus="yes">
        <source>You have %n dollars left. Minimum Bid $%1. Place your Bid</source>
        <extracomment>%1 the minimum bid.</extracomment>
        <translation>
            <numerusform>Je hebt nog %n dollar. Minimale inzet $ %1. Plaats je inzet</numerusform>
            <numerusform>Je hebt nog %n dollar. Minimale inzet $ %1. Plaats je inzet</numerusform>
        </translation>
    </message>
    <message>
        <source>You have %1 dollars left. Minimum Bid $%2. Place your Bid</source>
        <extracomment>%1 an amount with a fraction of a dollar (&quot;484.5&quot;); %2 the minimum bid.</extracomment>
        <translation>Je hebt nog %1 dollar. Minimale inzet $ %2. Plaats je inzet</translation>
    </message>
    <message>
        <source>Welcome back %1</source>
        <translation>Welkom terug, %1</translation>
    </message>
    <message>
        <source>The saved game could not be updated.
%1</source>
        <extracomment>%1 the reason, on lines of its own.</extracomment>
        <translation>Het opgeslagen spel kon niet worden bijgewerkt.
%1</translation>
    </message>
    <message>
        <source>You do not have enouph money to continue playing.  Do you wish to start a new game???</source>
        <translation>Je hebt niet genoeg geld om verder te spelen. Wil je een nieuw spel beginnen?</translation>
    </message>
    <message>
        <source>%1; total %2.</source>
        <extracomment>%1 the card as its slot says it (&quot;Your card 3: king of hearts&quot;), %2 the new total.</extracomment>
        <translation>%1; totaal %2.</translation>
    </message>
    <message>
        <source>%1. %2.</source>
        <extracomment>Two figures as the table says them: &quot;Money left: 510 dollars&quot;, &quot;Pot: 20 dollars&quot;.</extracomment>
        <translation>%1. %2.</translation>
    </message>
    <message>
        <source>Default bid</source>
        <translation>Standaardinzet</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letters %1: it writes names in the Western European letters of Windows. The nearest name it can keep is offered instead.</source>
        <extracomment>%1 the letters of the name a saved game cannot keep, listed as the language lists things: &quot;Ł, ż and ć&quot;.</extracomment>
        <translation>De tekens %1 kunnen niet in een opgeslagen spel worden bewaard: namen worden opgeslagen in de West-Europese tekenset van Windows. In plaats daarvan wordt de naam voorgesteld die er het meest op lijkt en wel kan worden opgeslagen.</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>before a vowel</comment>
        <extracomment>The caption over the player&apos;s cards when the name starts with a vowel (&quot;Ana&quot;); %1 the player&apos;s name. Where the language says it as before any other name, the same.</extracomment>
        <translation>Hand van %1</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>before a vowel, after s, x or z</comment>
        <extracomment>The caption over the player&apos;s cards when the name starts with a vowel and ends in s, x or z (&quot;Anders&quot;, &quot;Inez&quot;); %1 the player&apos;s name. Where the language says it as for any other name, the same.</extracomment>
        <translation>Hand van %1</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>after s, x or z</comment>
        <extracomment>The caption over the player&apos;s cards when the name ends in s, x or z (&quot;Lars&quot;, &quot;Max&quot;); %1 the player&apos;s name. Where the language says it as after any other name, the same.</extracomment>
        <translation>Hand van %1</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Harten</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Klaveren</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Schoppen</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Ruiten</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>aas</translation>
    </message>
    <message>
        <source>two</source>
        <translation>twee</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drie</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>vijf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>zes</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>zeven</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>negen</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>tien</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>boer</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>vrouw</translation>
    </message>
    <message>
        <source>king</source>
        <translation>heer</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>gedekt</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>Dealer&apos;s card %1: %2</source>
        <extracomment>%1 the slot from 1 to 5, %2 the card, &quot;face down&quot; or &quot;empty&quot;.</extracomment>
        <translation>Kaart %1 van de bank: %2</translation>
    </message>
    <message>
        <source>Your card %1: %2</source>
        <translation>Jouw kaart %1: %2</translation>
    </message>
    <message>
        <source>%1 dollar</source>
        <extracomment>One dollar, or minus one; %1 the amount as the game writes it.</extracomment>
        <translation>%1 dollar</translation>
    </message>
    <message>
        <source>%1 dollars</source>
        <extracomment>An amount with a fraction of a dollar (&quot;484.5&quot;, &quot;1.0&quot;).</extracomment>
        <translation>%1 dollar</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A caption and its figure: &quot;Pot: 20 dollars&quot;, &quot;Player&apos;s total: 18&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Your cards: %1; total %2.</source>
        <translation>Jouw kaarten: %1; totaal %2.</translation>
    </message>
    <message>
        <source>Dealer shows %1.</source>
        <translation>Open kaart van de bank: %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards: %1; total %2.</source>
        <translation>Kaarten van de bank: %1; totaal %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars</source>
        <comment>whole</comment>
        <extracomment>A whole amount, negative or beyond any count too (&quot;-5&quot;, &quot;12345678901234&quot;); %1 the amount as the game writes it. The form follows the amount as a count would.</extracomment>
        <translation>
            <numerusform>%1 dollar</numerusform>
            <numerusform>%1 dollar</numerusform>
        </translation>
    </message>
    <message>
        <source>ace of hearts</source>
        <extracomment>A card&apos;s name as a player says it. Each card has a text of its own, so that the suit can agree with the rank where the language wants it to (&quot;srdcová sedmička&quot;).</extracomment>
        <translation>hartenaas</translation>
    </message>
    <message>
        <source>two of hearts</source>
        <translation>hartentwee</translation>
    </message>
    <message>
        <source>three of hearts</source>
        <translation>hartendrie</translation>
    </message>
    <message>
        <source>four of hearts</source>
        <translation>hartenvier</translation>
    </message>
    <message>
        <source>five of hearts</source>
        <translation>hartenvijf</translation>
    </message>
    <message>
        <source>six of hearts</source>
        <translation>hartenzes</translation>
    </message>
    <message>
        <source>seven of hearts</source>
        <translation>hartenzeven</translation>
    </message>
    <message>
        <source>eight of hearts</source>
        <translation>hartenacht</translation>
    </message>
    <message>
        <source>nine of hearts</source>
        <translation>hartennegen</translation>
    </message>
    <message>
        <source>ten of hearts</source>
        <translation>hartentien</translation>
    </message>
    <message>
        <source>jack of hearts</source>
        <translation>hartenboer</translation>
    </message>
    <message>
        <source>queen of hearts</source>
        <translation>hartenvrouw</translation>
    </message>
    <message>
        <source>king of hearts</source>
        <translation>hartenheer</translation>
    </message>
    <message>
        <source>ace of clubs</source>
        <translation>klaverenaas</translation>
    </message>
    <message>
        <source>two of clubs</source>
        <translation>klaverentwee</translation>
    </message>
    <message>
        <source>three of clubs</source>
        <translation>klaverendrie</translation>
    </message>
    <message>
        <source>four of clubs</source>
        <translation>klaverenvier</translation>
    </message>
    <message>
        <source>five of clubs</source>
        <translation>klaverenvijf</translation>
    </message>
    <message>
        <source>six of clubs</source>
        <translation>klaverenzes</translation>
    </message>
    <message>
        <source>seven of clubs</source>
        <translation>klaverenzeven</translation>
    </message>
    <message>
        <source>eight of clubs</source>
        <translation>klaverenacht</translation>
    </message>
    <message>
        <source>nine of clubs</source>
        <translation>klaverennegen</translation>
    </message>
    <message>
        <source>ten of clubs</source>
        <translation>klaverentien</translation>
    </message>
    <message>
        <source>jack of clubs</source>
        <translation>klaverenboer</translation>
    </message>
    <message>
        <source>queen of clubs</source>
        <translation>klaverenvrouw</translation>
    </message>
    <message>
        <source>king of clubs</source>
        <translation>klaverenheer</translation>
    </message>
    <message>
        <source>ace of spades</source>
        <translation>schoppenaas</translation>
    </message>
    <message>
        <source>two of spades</source>
        <translation>schoppentwee</translation>
    </message>
    <message>
        <source>three of spades</source>
        <translation>schoppendrie</translation>
    </message>
    <message>
        <source>four of spades</source>
        <translation>schoppenvier</translation>
    </message>
    <message>
        <source>five of spades</source>
        <translation>schoppenvijf</translation>
    </message>
    <message>
        <source>six of spades</source>
        <translation>schoppenzes</translation>
    </message>
    <message>
        <source>seven of spades</source>
        <translation>schoppenzeven</translation>
    </message>
    <message>
        <source>eight of spades</source>
        <translation>schoppenacht</translation>
    </message>
    <message>
        <source>nine of spades</source>
        <translation>schoppennegen</translation>
    </message>
    <message>
        <source>ten of spades</source>
        <translation>schoppentien</translation>
    </message>
    <message>
        <source>jack of spades</source>
        <translation>schoppenboer</translation>
    </message>
    <message>
        <source>queen of spades</source>
        <translation>schoppenvrouw</translation>
    </message>
    <message>
        <source>king of spades</source>
        <translation>schoppenheer</translation>
    </message>
    <message>
        <source>ace of diamonds</source>
        <translation>ruitenaas</translation>
    </message>
    <message>
        <source>two of diamonds</source>
        <translation>ruitentwee</translation>
    </message>
    <message>
        <source>three of diamonds</source>
        <translation>ruitendrie</translation>
    </message>
    <message>
        <source>four of diamonds</source>
        <translation>ruitenvier</translation>
    </message>
    <message>
        <source>five of diamonds</source>
        <translation>ruitenvijf</translation>
    </message>
    <message>
        <source>six of diamonds</source>
        <translation>ruitenzes</translation>
    </message>
    <message>
        <source>seven of diamonds</source>
        <translation>ruitenzeven</translation>
    </message>
    <message>
        <source>eight of diamonds</source>
        <translation>ruitenacht</translation>
    </message>
    <message>
        <source>nine of diamonds</source>
        <translation>ruitennegen</translation>
    </message>
    <message>
        <source>ten of diamonds</source>
        <translation>ruitentien</translation>
    </message>
    <message>
        <source>jack of diamonds</source>
        <translation>ruitenboer</translation>
    </message>
    <message>
        <source>queen of diamonds</source>
        <translation>ruitenvrouw</translation>
    </message>
    <message>
        <source>king of diamonds</source>
        <translation>ruitenheer</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <comment>letters</comment>
        <extracomment>The last item of a list of letters, for those left out of it: &quot;Ж, Щ, Ю, Я, Ь, Ы and 12 more&quot;.</extracomment>
        <translation>
            <numerusform>nog %n</numerusform>
            <numerusform>nog %n</numerusform>
        </translation>
    </message>
    <message>
        <source>A saved game cannot keep the letter %1: it writes names in the Western European letters of Windows. The nearest name it can keep is offered instead.</source>
        <extracomment>%1 the one letter of the name a saved game cannot keep, such as &quot;Ł&quot;.</extracomment>
        <translation>Het teken %1 kan niet in een opgeslagen spel worden bewaard: namen worden opgeslagen in de West-Europese tekenset van Windows. In plaats daarvan wordt de naam voorgesteld die er het meest op lijkt en wel kan worden opgeslagen.</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letter %1: it writes names in the Western European letters of Windows. Please enter the name in Latin letters.</source>
        <extracomment>%1 the one letter of the name a saved game cannot keep, which has no spelling in Latin letters the game could offer, such as &quot;山&quot;.</extracomment>
        <translation>Het teken %1 kan niet in een opgeslagen spel worden bewaard: namen worden opgeslagen in de West-Europese tekenset van Windows. Voer de naam in met Latijnse letters.</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letters %1: it writes names in the Western European letters of Windows. Please enter the name in Latin letters.</source>
        <extracomment>%1 the letters of the name a saved game cannot keep, listed as the language lists things (&quot;山, 田, 太 and 郎&quot;); the game has no spelling of them in Latin letters to offer.</extracomment>
        <translation>De tekens %1 kunnen niet in een opgeslagen spel worden bewaard: namen worden opgeslagen in de West-Europese tekenset van Windows. Voer de naam in met Latijnse letters.</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 dollars left. Minimum Bid $%2. Place your Bid</source>
        <comment>whole</comment>
        <extracomment>%1 a whole amount too large to count (&quot;12345678901&quot;), %2 the minimum bid. The form follows the amount as a count would.</extracomment>
        <translation>
            <numerusform>Je hebt nog %1 dollar. Minimale inzet $ %2. Plaats je inzet</numerusform>
            <numerusform>Je hebt nog %1 dollar. Minimale inzet $ %2. Plaats je inzet</numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <comment>unnamed</comment>
        <extracomment>The name of a player who gave none, as the welcome back says it: &quot;Welcome back Player&quot;.</extracomment>
        <translation>Speler</translation>
    </message>
</context>
<context>
    <name>TitleWindow</name>
    <message>
        <source>Presents</source>
        <translation>presenteert</translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation>Door:</translation>
    </message>
    <message>
        <source>Created By: %1</source>
        <translation>Door: %1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nieuw spel</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spel laden</translation>
    </message>
    <message>
        <source>Press Escape to skip the title, Tab to reach New Game and Load Game, Space to choose.</source>
        <translation>Escape slaat het titelscherm over, Tab gaat naar Nieuw spel en Spel laden, Spatie kiest.</translation>
    </message>
</context>
</TS>
