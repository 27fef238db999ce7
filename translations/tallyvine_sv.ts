<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>Om Tallyvine</translation>
    </message>
    <message>
        <source>Ver %1</source>
        <extracomment>%1 the game&apos;s version (&quot;1.0&quot;), after an abbreviation of &quot;version&quot;.</extracomment>
        <translation>V. %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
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
        <translation>Spara</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappar</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Ogiltigt filnamn</translation>
    </message>
    <message>
        <source>The game was not saved.
%1</source>
        <translation>Spelet kunde inte sparas.
%1</translation>
    </message>
    <message>
        <source>Tab moves through the folders, the files, the file name, Save and Cancel. Enter opens a folder or takes a file&apos;s name; Enter in the file name saves.</source>
        <translation>Tabb flyttar mellan mapparna, filerna, filnamnet, ”Spara” och ”Avbryt”. Retur öppnar en mapp eller fyller i filens namn; Retur i filnamnet sparar.</translation>
    </message>
    <message>
        <source>Tab moves through the folders, the files, the file name, Load and Cancel. Enter opens a folder or takes a file&apos;s name; Enter in the file name loads.</source>
        <translation>Tabb flyttar mellan mapparna, filerna, filnamnet, ”Öppna” och ”Avbryt”. Retur öppnar en mapp eller fyller i filens namn; Retur i filnamnet öppnar spelet.</translation>
    </message>
    <message>
        <source>Saved %1 in %2.</source>
        <extracomment>%1 the file&apos;s name, %2 its folder.</extracomment>
        <translation>%1 sparades i %2.</translation>
    </message>
    <message>
        <source>current folder</source>
        <translation>aktuell mapp</translation>
    </message>
    <message>
        <source>The game was not loaded.
%1</source>
        <translation>Spelet kunde inte öppnas.
%1</translation>
    </message>
</context>
<context>
    <name>Packaging</name>
    <message>
        <source>Twenty-One Card Game</source>
        <extracomment>The menu entry&apos;s generic name, beside the game&apos;s own.</extracomment>
        <translation>Kortspelet tjugoett</translation>
    </message>
    <message>
        <source>Play twenty-one against the dealer with a bankroll of play money</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Spela tjugoett mot dealern med låtsaspengar</translation>
    </message>
    <message>
        <source>cards;twenty-one;21;dealer;</source>
        <extracomment>Words a menu search finds the game by, each ended by a semicolon, the last one too.</extracomment>
        <translation>kort;tjugoett;21;dealer;</translation>
    </message>
    <message>
        <source>Twenty-one against the dealer with play money</source>
        <extracomment>The software centre&apos;s one line about the game.</extracomment>
        <translation>Tjugoett mot dealern med låtsaspengar</translation>
    </message>
    <message>
        <source>Tallyvine is a single-player card game of twenty-one. Sit at the green table against the dealer with a bankroll of play money, place a bid before every hand, then draw cards with &quot;Hit Me&quot; or stand with &quot;Hold&quot;. The dealer plays out its own hand by a fixed rule: it draws to 17.</source>
        <extracomment>The software centre&apos;s description, first paragraph; the buttons as the table names them.</extracomment>
        <translation>Tallyvine är kortspelet tjugoett för en spelare. Sätt dig vid det gröna bordet mitt emot dealern med en kassa med låtsaspengar, lägg en insats före varje hand och ta sedan fler kort med ”Kort” eller stanna med ”Stanna”. Dealern spelar sin egen hand efter en fast regel: den drar kort tills den har minst 17.</translation>
    </message>
    <message>
        <source>Every result is announced and the next hand is dealt at once. The player&apos;s name and bankroll can be kept between games in small saved-game files.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>Varje resultat meddelas och nästa hand delas ut direkt. Spelarens namn och pengar kan sparas mellan spelen i små sparfiler.</translation>
    </message>
    <message>
        <source>The first release.</source>
        <extracomment>The note of the release 1.0 in the software centre.</extracomment>
        <translation>Den första utgåvan.</translation>
    </message>
    <message>
        <source>Tallyvine saved game</source>
        <extracomment>The file type&apos;s name, as a file manager shows it for a .sve file.</extracomment>
        <translation>Sparat Tallyvine-spel</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>Writing the file failed: %1</source>
        <translation>Det gick inte att skriva filen: %1</translation>
    </message>
    <message>
        <source>Reading the file failed: %1</source>
        <translation>Det gick inte att läsa filen: %1</translation>
    </message>
    <message>
        <source>This is not an ordinary file, so it cannot hold a saved game.</source>
        <translation>Det här är ingen vanlig fil, så den kan inte innehålla ett sparat spel.</translation>
    </message>
    <message>
        <source>The file ends before the value of record %1, so it is too short to be a saved game.</source>
        <translation>Filen slutar före värdet i post %1, så den är för kort för att vara ett sparat spel.</translation>
    </message>
    <message>
        <source>Moving to record %1 failed: %2</source>
        <translation>Det gick inte att gå till post %1: %2</translation>
    </message>
    <message>
        <source>The player&apos;s name is too long. %1</source>
        <translation>Spelarens namn är för långt. %1</translation>
    </message>
    <message>
        <source>The money is too long. %1</source>
        <translation>Beloppet har för många tecken. %1</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Filen kan inte öppnas: %1</translation>
    </message>
    <message>
        <source>The file cannot be replaced, since its folder cannot be written to: %1</source>
        <translation>Filen kan inte ersättas eftersom det inte går att skriva i dess mapp: %1</translation>
    </message>
    <message>
        <source>The file&apos;s permissions cannot be kept: %1</source>
        <translation>Filens behörigheter kan inte behållas: %1</translation>
    </message>
    <message numerus="yes">
        <source>It has %n characters, and a saved game holds at most %1.</source>
        <translation>
            <numerusform>Det har %n tecken, men ett sparat spel rymmer högst %1.</numerusform>
            <numerusform>Det har %n tecken, men ett sparat spel rymmer högst %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to the end of the file failed: %1</source>
        <translation>Det gick inte att gå till slutet av filen: %1</translation>
    </message>
    <message numerus="yes">
        <source>Record %1 of the file gives a text length of %n bytes, which runs past the record, so it is not a saved game.</source>
        <translation>
            <numerusform>Post %1 i filen anger en textlängd på %n byte, som går utanför posten, så det är inget sparat spel.</numerusform>
            <numerusform>Post %1 i filen anger en textlängd på %n byte, som går utanför posten, så det är inget sparat spel.</numerusform>
        </translation>
    </message>
    <message>
        <source>Record %1 of the file holds a value of an unknown kind (tag %2), so it is not a saved game.</source>
        <translation>Post %1 i filen har ett värde av okänd typ (tagg %2), så det är inget sparat spel.</translation>
    </message>
    <message>
        <source>There is no saved game of this name: the file does not exist.</source>
        <translation>Det finns inget sparat spel med det här namnet: filen finns inte.</translation>
    </message>
    <message>
        <source>The file is a symbolic link that leads round in a loop, so it leads to no file.</source>
        <translation>Filen är en symbolisk länk som leder runt i en slinga, så den leder inte till någon fil.</translation>
    </message>
    <message>
        <source>The name is longer than the system allows: a file&apos;s name holds at most %1 bytes, a whole path %2.</source>
        <translation>Namnet är längre än systemet tillåter: ett filnamn rymmer högst %1 byte, en hel sökväg %2.</translation>
    </message>
    <message>
        <source>Record %1 of the file holds no amount of money, so it is not a saved game.</source>
        <translation>Post %1 i filen innehåller inget penningbelopp, så det är inget sparat spel.</translation>
    </message>
</context>
<context>
    <name>TableMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nytt spel</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Spara spel</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Öppna spel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Inställningar</translation>
    </message>
    <message>
        <source>Default &amp;Bid</source>
        <translation>&amp;Standardinsats</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Om Tallyvine...</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>Dealer&apos;s Hand</source>
        <translation>Dealerns hand</translation>
    </message>
    <message>
        <source>Player&apos;s Hand</source>
        <translation>Spelarens hand</translation>
    </message>
    <message>
        <source> Dealer&apos;s Total  </source>
        <translation>Dealerns summa</translation>
    </message>
    <message>
        <source>Player&apos;s Total </source>
        <translation>Din summa</translation>
    </message>
    <message>
        <source>POT</source>
        <translation>POTT</translation>
    </message>
    <message>
        <source>Money Left  $</source>
        <translation>Saldo  $</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Stanna</translation>
    </message>
    <message>
        <source>Hit Me</source>
        <translation>Kort</translation>
    </message>
    <message>
        <source>BID</source>
        <translation>INSATS</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Skriv ditt namn</translation>
    </message>
    <message>
        <source>Tallyvine You Win</source>
        <translation>Tallyvine! Du vann</translation>
    </message>
    <message>
        <source>You Bust. Dealer Wins</source>
        <translation>Du blev tjock. Dealern vann</translation>
    </message>
    <message>
        <source>You Lose</source>
        <translation>Du förlorade</translation>
    </message>
    <message>
        <source>Dealer Bust. You Win</source>
        <translation>Dealern blev tjock. Du vann</translation>
    </message>
    <message>
        <source>You Win</source>
        <translation>Du vann</translation>
    </message>
    <message>
        <source>PUSH</source>
        <translation>OAVGJORT</translation>
    </message>
    <message>
        <source>Dealer&apos;s total</source>
        <translation>Dealerns summa</translation>
    </message>
    <message>
        <source>Player&apos;s total</source>
        <translation>Spelarens summa</translation>
    </message>
    <message>
        <source>Pot</source>
        <translation>Pott</translation>
    </message>
    <message>
        <source>Money left</source>
        <translation>Pengar kvar</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <extracomment>The caption over the player&apos;s cards; %1 the player&apos;s name.</extracomment>
        <translation>%1s hand</translation>
    </message>
    <message numerus="yes">
        <source>You have %n dollars left. Minimum Bid $%1. Place your Bid</source>
        <extracomment>%1 the minimum bid.</extracomment>
        <translation>
            <numerusform>Du har %n dollar kvar. Minsta insats: %1 $. Lägg din insats</numerusform>
            <numerusform>Du har %n dollar kvar. Minsta insats: %1 $. Lägg din insats</numerusform>
        </translation>
    </message>
    <message>
        <source>You have %1 dollars left. Minimum Bid $%2. Place your Bid</source>
        <extracomment>%1 an amount with a fraction of a dollar (&quot;484.5&quot;); %2 the minimum bid.</extracomment>
        <translation>Du har %1 dollar kvar. Minsta insats: %2 $. Lägg din insats</translation>
    </message>
    <message>
        <source>Welcome back %1</source>
        <translation>Välkommen tillbaka, %1</translation>
    </message>
    <message>
        <source>The saved game could not be updated.
%1</source>
        <extracomment>%1 the reason, on lines of its own.</extracomment>
        <translation>Det sparade spelet kunde inte uppdateras.
%1</translation>
    </message>
    <message>
        <source>You do not have enouph money to continue playing.  Do you wish to start a new game???</source>
        <translation>Du har inte tillräckligt med pengar för att fortsätta spela. Vill du starta ett nytt spel?</translation>
    </message>
    <message>
        <source>%1; total %2.</source>
        <extracomment>%1 the card as its slot says it (&quot;Your card 3: king of hearts&quot;), %2 the new total.</extracomment>
        <translation>%1; summa %2.</translation>
    </message>
    <message>
        <source>%1. %2.</source>
        <extracomment>Two figures as the table says them: &quot;Money left: 510 dollars&quot;, &quot;Pot: 20 dollars&quot;.</extracomment>
        <translation>%1. %2.</translation>
    </message>
    <message>
        <source>Default bid</source>
        <translation>Standardinsats</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letters %1: it writes names in the Western European letters of Windows. The nearest name it can keep is offered instead.</source>
        <extracomment>%1 the letters of the name a saved game cannot keep, listed as the language lists things: &quot;Ł, ż and ć&quot;.</extracomment>
        <translation>Tecknen %1 kan inte lagras i ett sparat spel, eftersom namn lagras med Windows västeuropeiska teckenuppsättning. I stället föreslås det närmaste namn som går att lagra.</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>before a vowel</comment>
        <extracomment>The caption over the player&apos;s cards when the name starts with a vowel (&quot;Ana&quot;); %1 the player&apos;s name. Where the language says it as before any other name, the same.</extracomment>
        <translation>%1s hand</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>before a vowel, after s, x or z</comment>
        <extracomment>The caption over the player&apos;s cards when the name starts with a vowel and ends in s, x or z (&quot;Anders&quot;, &quot;Inez&quot;); %1 the player&apos;s name. Where the language says it as for any other name, the same.</extracomment>
        <translation>%1 hand</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>after s, x or z</comment>
        <extracomment>The caption over the player&apos;s cards when the name ends in s, x or z (&quot;Lars&quot;, &quot;Max&quot;); %1 the player&apos;s name. Where the language says it as after any other name, the same.</extracomment>
        <translation>%1 hand</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Hjärter</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Klöver</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Spader</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Ruter</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>ess</translation>
    </message>
    <message>
        <source>two</source>
        <translation>två</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>fyra</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fem</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sex</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sju</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>åtta</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nio</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>tio</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>knekt</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dam</translation>
    </message>
    <message>
        <source>king</source>
        <translation>kung</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>nedvänt</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tomt</translation>
    </message>
    <message>
        <source>Dealer&apos;s card %1: %2</source>
        <extracomment>%1 the slot from 1 to 5, %2 the card, &quot;face down&quot; or &quot;empty&quot;.</extracomment>
        <translation>Dealerns kort %1: %2</translation>
    </message>
    <message>
        <source>Your card %1: %2</source>
        <translation>Ditt kort %1: %2</translation>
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
        <translation>Dina kort: %1; summa %2.</translation>
    </message>
    <message>
        <source>Dealer shows %1.</source>
        <translation>Dealern visar %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards: %1; total %2.</source>
        <translation>Dealerns kort: %1; summa %2.</translation>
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
        <translation>hjärter ess</translation>
    </message>
    <message>
        <source>two of hearts</source>
        <translation>hjärter två</translation>
    </message>
    <message>
        <source>three of hearts</source>
        <translation>hjärter tre</translation>
    </message>
    <message>
        <source>four of hearts</source>
        <translation>hjärter fyra</translation>
    </message>
    <message>
        <source>five of hearts</source>
        <translation>hjärter fem</translation>
    </message>
    <message>
        <source>six of hearts</source>
        <translation>hjärter sex</translation>
    </message>
    <message>
        <source>seven of hearts</source>
        <translation>hjärter sju</translation>
    </message>
    <message>
        <source>eight of hearts</source>
        <translation>hjärter åtta</translation>
    </message>
    <message>
        <source>nine of hearts</source>
        <translation>hjärter nio</translation>
    </message>
    <message>
        <source>ten of hearts</source>
        <translation>hjärter tio</translation>
    </message>
    <message>
        <source>jack of hearts</source>
        <translation>hjärter knekt</translation>
    </message>
    <message>
        <source>queen of hearts</source>
        <translation>hjärter dam</translation>
    </message>
    <message>
        <source>king of hearts</source>
        <translation>hjärter kung</translation>
    </message>
    <message>
        <source>ace of clubs</source>
        <translation>klöver ess</translation>
    </message>
    <message>
        <source>two of clubs</source>
        <translation>klöver två</translation>
    </message>
    <message>
        <source>three of clubs</source>
        <translation>klöver tre</translation>
    </message>
    <message>
        <source>four of clubs</source>
        <translation>klöver fyra</translation>
    </message>
    <message>
        <source>five of clubs</source>
        <translation>klöver fem</translation>
    </message>
    <message>
        <source>six of clubs</source>
        <translation>klöver sex</translation>
    </message>
    <message>
        <source>seven of clubs</source>
        <translation>klöver sju</translation>
    </message>
    <message>
        <source>eight of clubs</source>
        <translation>klöver åtta</translation>
    </message>
    <message>
        <source>nine of clubs</source>
        <translation>klöver nio</translation>
    </message>
    <message>
        <source>ten of clubs</source>
        <translation>klöver tio</translation>
    </message>
    <message>
        <source>jack of clubs</source>
        <translation>klöver knekt</translation>
    </message>
    <message>
        <source>queen of clubs</source>
        <translation>klöver dam</translation>
    </message>
    <message>
        <source>king of clubs</source>
        <translation>klöver kung</translation>
    </message>
    <message>
        <source>ace of spades</source>
        <translation>spader ess</translation>
    </message>
    <message>
        <source>two of spades</source>
        <translation>spader två</translation>
    </message>
    <message>
        <source>three of spades</source>
        <translation>spader tre</translation>
    </message>
    <message>
        <source>four of spades</source>
        <translation>spader fyra</translation>
    </message>
    <message>
        <source>five of spades</source>
        <translation>spader fem</translation>
    </message>
    <message>
        <source>six of spades</source>
        <translation>spader sex</translation>
    </message>
    <message>
        <source>seven of spades</source>
        <translation>spader sju</translation>
    </message>
    <message>
        <source>eight of spades</source>
        <translation>spader åtta</translation>
    </message>
    <message>
        <source>nine of spades</source>
        <translation>spader nio</translation>
    </message>
    <message>
        <source>ten of spades</source>
        <translation>spader tio</translation>
    </message>
    <message>
        <source>jack of spades</source>
        <translation>spader knekt</translation>
    </message>
    <message>
        <source>queen of spades</source>
        <translation>spader dam</translation>
    </message>
    <message>
        <source>king of spades</source>
        <translation>spader kung</translation>
    </message>
    <message>
        <source>ace of diamonds</source>
        <translation>ruter ess</translation>
    </message>
    <message>
        <source>two of diamonds</source>
        <translation>ruter två</translation>
    </message>
    <message>
        <source>three of diamonds</source>
        <translation>ruter tre</translation>
    </message>
    <message>
        <source>four of diamonds</source>
        <translation>ruter fyra</translation>
    </message>
    <message>
        <source>five of diamonds</source>
        <translation>ruter fem</translation>
    </message>
    <message>
        <source>six of diamonds</source>
        <translation>ruter sex</translation>
    </message>
    <message>
        <source>seven of diamonds</source>
        <translation>ruter sju</translation>
    </message>
    <message>
        <source>eight of diamonds</source>
        <translation>ruter åtta</translation>
    </message>
    <message>
        <source>nine of diamonds</source>
        <translation>ruter nio</translation>
    </message>
    <message>
        <source>ten of diamonds</source>
        <translation>ruter tio</translation>
    </message>
    <message>
        <source>jack of diamonds</source>
        <translation>ruter knekt</translation>
    </message>
    <message>
        <source>queen of diamonds</source>
        <translation>ruter dam</translation>
    </message>
    <message>
        <source>king of diamonds</source>
        <translation>ruter kung</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <comment>letters</comment>
        <extracomment>The last item of a list of letters, for those left out of it: &quot;Ж, Щ, Ю, Я, Ь, Ы and 12 more&quot;.</extracomment>
        <translation>
            <numerusform>%n till</numerusform>
            <numerusform>%n till</numerusform>
        </translation>
    </message>
    <message>
        <source>A saved game cannot keep the letter %1: it writes names in the Western European letters of Windows. The nearest name it can keep is offered instead.</source>
        <extracomment>%1 the one letter of the name a saved game cannot keep, such as &quot;Ł&quot;.</extracomment>
        <translation>Tecknet %1 kan inte lagras i ett sparat spel, eftersom namn lagras med Windows västeuropeiska teckenuppsättning. I stället föreslås det närmaste namn som går att lagra.</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letter %1: it writes names in the Western European letters of Windows. Please enter the name in Latin letters.</source>
        <extracomment>%1 the one letter of the name a saved game cannot keep, which has no spelling in Latin letters the game could offer, such as &quot;山&quot;.</extracomment>
        <translation>Tecknet %1 kan inte lagras i ett sparat spel, eftersom namn lagras med Windows västeuropeiska teckenuppsättning. Skriv namnet med latinska bokstäver.</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letters %1: it writes names in the Western European letters of Windows. Please enter the name in Latin letters.</source>
        <extracomment>%1 the letters of the name a saved game cannot keep, listed as the language lists things (&quot;山, 田, 太 and 郎&quot;); the game has no spelling of them in Latin letters to offer.</extracomment>
        <translation>Tecknen %1 kan inte lagras i ett sparat spel, eftersom namn lagras med Windows västeuropeiska teckenuppsättning. Skriv namnet med latinska bokstäver.</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 dollars left. Minimum Bid $%2. Place your Bid</source>
        <comment>whole</comment>
        <extracomment>%1 a whole amount too large to count (&quot;12345678901&quot;), %2 the minimum bid. The form follows the amount as a count would.</extracomment>
        <translation>
            <numerusform>Du har %1 dollar kvar. Minsta insats %2 $. Lägg din insats</numerusform>
            <numerusform>Du har %1 dollar kvar. Minsta insats %2 $. Lägg din insats</numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <comment>unnamed</comment>
        <extracomment>The name of a player who gave none, as the welcome back says it: &quot;Welcome back Player&quot;.</extracomment>
        <translation>Spelare</translation>
    </message>
</context>
<context>
    <name>TitleWindow</name>
    <message>
        <source>Presents</source>
        <translation>presenterar</translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation>Skapat av:</translation>
    </message>
    <message>
        <source>Created By: %1</source>
        <translation>Skapat av: %1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nytt spel</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Öppna spel</translation>
    </message>
    <message>
        <source>Press Escape to skip the title, Tab to reach New Game and Load Game, Space to choose.</source>
        <translation>Esc hoppar över titelbilden, Tabb leder till ”Nytt spel” och ”Öppna spel”, mellanslag väljer.</translation>
    </message>
</context>
</TS>
