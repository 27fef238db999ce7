<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>Über Tallyvine</translation>
    </message>
    <message>
        <source>Ver %1</source>
        <extracomment>%1 the game&apos;s version (&quot;1.0&quot;), after an abbreviation of &quot;version&quot;.</extracomment>
        <translation>V. %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>The game was not saved.
%1</source>
        <translation>Das Spiel wurde nicht gespeichert.
%1</translation>
    </message>
    <message>
        <source>Tab moves through the folders, the files, the file name, Save and Cancel. Enter opens a folder or takes a file&apos;s name; Enter in the file name saves.</source>
        <translation>Tab wechselt zwischen den Ordnern, den Dateien, dem Dateinamen, Speichern und Abbruch. Eingabe öffnet einen Ordner oder übernimmt den Namen einer Datei; Eingabe im Dateinamen speichert.</translation>
    </message>
    <message>
        <source>Tab moves through the folders, the files, the file name, Load and Cancel. Enter opens a folder or takes a file&apos;s name; Enter in the file name loads.</source>
        <translation>Tab wechselt zwischen den Ordnern, den Dateien, dem Dateinamen, Laden und Abbruch. Eingabe öffnet einen Ordner oder übernimmt den Namen einer Datei; Eingabe im Dateinamen lädt.</translation>
    </message>
    <message>
        <source>Saved %1 in %2.</source>
        <extracomment>%1 the file&apos;s name, %2 its folder.</extracomment>
        <translation>%1 in %2 gespeichert.</translation>
    </message>
    <message>
        <source>current folder</source>
        <translation>aktueller Ordner</translation>
    </message>
    <message>
        <source>The game was not loaded.
%1</source>
        <translation>Das Spiel wurde nicht geladen.
%1</translation>
    </message>
</context>
<context>
    <name>Packaging</name>
    <message>
        <source>Twenty-One Card Game</source>
        <extracomment>The menu entry&apos;s generic name, beside the game&apos;s own.</extracomment>
        <translation>Kartenspiel Siebzehn und Vier</translation>
    </message>
    <message>
        <source>Play twenty-one against the dealer with a bankroll of play money</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Siebzehn und Vier gegen die Bank spielen, mit einem Startkapital aus Spielgeld</translation>
    </message>
    <message>
        <source>cards;twenty-one;21;dealer;</source>
        <extracomment>Words a menu search finds the game by, each ended by a semicolon, the last one too.</extracomment>
        <translation>Karten;Siebzehn und Vier;17 und 4;21;Bank;</translation>
    </message>
    <message>
        <source>Twenty-one against the dealer with play money</source>
        <extracomment>The software centre&apos;s one line about the game.</extracomment>
        <translation>Siebzehn und Vier gegen die Bank mit Spielgeld</translation>
    </message>
    <message>
        <source>Tallyvine is a single-player card game of twenty-one. Sit at the green table against the dealer with a bankroll of play money, place a bid before every hand, then draw cards with &quot;Hit Me&quot; or stand with &quot;Hold&quot;. The dealer plays out its own hand by a fixed rule: it draws to 17.</source>
        <extracomment>The software centre&apos;s description, first paragraph; the buttons as the table names them.</extracomment>
        <translation>Tallyvine ist Siebzehn und Vier für eine Person. Setzen Sie sich mit einem Startkapital aus Spielgeld an den grünen Tisch, der Bank gegenüber, machen Sie vor jeder Runde Ihren Einsatz, ziehen Sie dann mit „Karte“ weitere Karten oder bleiben Sie mit „Stehen“ stehen. Die Bank spielt ihre Hand nach fester Regel aus: Sie zieht bis 17.</translation>
    </message>
    <message>
        <source>Every result is announced and the next hand is dealt at once. The player&apos;s name and bankroll can be kept between games in small saved-game files.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>Jedes Ergebnis wird angesagt, und die nächste Runde wird sofort gegeben. Name und Guthaben des Spielers lassen sich zwischen den Spielen in kleinen Spielstandsdateien aufbewahren.</translation>
    </message>
    <message>
        <source>The first release.</source>
        <extracomment>The note of the release 1.0 in the software centre.</extracomment>
        <translation>Die erste Veröffentlichung.</translation>
    </message>
    <message>
        <source>Tallyvine saved game</source>
        <extracomment>The file type&apos;s name, as a file manager shows it for a .sve file.</extracomment>
        <translation>Tallyvine-Spielstand</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>Writing the file failed: %1</source>
        <translation>Die Datei konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Reading the file failed: %1</source>
        <translation>Die Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>This is not an ordinary file, so it cannot hold a saved game.</source>
        <translation>Dies ist keine gewöhnliche Datei und kann daher kein gespeichertes Spiel enthalten.</translation>
    </message>
    <message>
        <source>The file ends before the value of record %1, so it is too short to be a saved game.</source>
        <translation>Die Datei endet vor dem Wert von Datensatz %1 und ist daher zu kurz für ein gespeichertes Spiel.</translation>
    </message>
    <message>
        <source>Moving to record %1 failed: %2</source>
        <translation>Der Sprung zu Datensatz %1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>The player&apos;s name is too long. %1</source>
        <translation>Der Name des Spielers ist zu lang. %1</translation>
    </message>
    <message>
        <source>The money is too long. %1</source>
        <translation>Der Geldbetrag hat zu viele Zeichen. %1</translation>
    </message>
    <message numerus="yes">
        <source>It has %n characters, and a saved game holds at most %1.</source>
        <translation>
            <numerusform>Er hat %n Zeichen, ein gespeichertes Spiel fasst höchstens %1.</numerusform>
            <numerusform>Er hat %n Zeichen, ein gespeichertes Spiel fasst höchstens %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to the end of the file failed: %1</source>
        <translation>Der Sprung an das Ende der Datei ist fehlgeschlagen: %1</translation>
    </message>
    <message numerus="yes">
        <source>Record %1 of the file gives a text length of %n bytes, which runs past the record, so it is not a saved game.</source>
        <translation>
            <numerusform>Datensatz %1 der Datei gibt eine Textlänge von %n Byte an, die über den Datensatz hinausreicht; es ist also kein gespeichertes Spiel.</numerusform>
            <numerusform>Datensatz %1 der Datei gibt eine Textlänge von %n Byte an, die über den Datensatz hinausreicht; es ist also kein gespeichertes Spiel.</numerusform>
        </translation>
    </message>
    <message>
        <source>Record %1 of the file holds a value of an unknown kind (tag %2), so it is not a saved game.</source>
        <translation>Datensatz %1 der Datei enthält einen Wert unbekannter Art (Kennung %2); es ist also kein gespeichertes Spiel.</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Die Datei lässt sich nicht öffnen: %1</translation>
    </message>
    <message>
        <source>There is no saved game of this name: the file does not exist.</source>
        <translation>Es gibt kein gespeichertes Spiel mit diesem Namen: Die Datei existiert nicht.</translation>
    </message>
    <message>
        <source>The file cannot be replaced, since its folder cannot be written to: %1</source>
        <translation>Die Datei kann nicht ersetzt werden, da in ihren Ordner nicht geschrieben werden kann: %1</translation>
    </message>
    <message>
        <source>The file&apos;s permissions cannot be kept: %1</source>
        <translation>Die Zugriffsrechte der Datei lassen sich nicht beibehalten: %1</translation>
    </message>
    <message>
        <source>The file is a symbolic link that leads round in a loop, so it leads to no file.</source>
        <translation>Die Datei ist eine symbolische Verknüpfung, die im Kreis führt, und führt daher zu keiner Datei.</translation>
    </message>
    <message>
        <source>The name is longer than the system allows: a file&apos;s name holds at most %1 bytes, a whole path %2.</source>
        <translation>Der Name ist länger, als das System erlaubt: Ein Dateiname fasst höchstens %1 Byte, ein ganzer Pfad %2.</translation>
    </message>
    <message>
        <source>Record %1 of the file holds no amount of money, so it is not a saved game.</source>
        <translation>Datensatz %1 der Datei enthält keinen Geldbetrag; es ist also kein gespeichertes Spiel.</translation>
    </message>
</context>
<context>
    <name>TableMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>Spiel &amp;speichern</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>Spiel &amp;laden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Default &amp;Bid</source>
        <translation>Standard&amp;einsatz</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>Dealer&apos;s Hand</source>
        <translation>Hand der Bank</translation>
    </message>
    <message>
        <source>Player&apos;s Hand</source>
        <translation>Hand des Spielers</translation>
    </message>
    <message>
        <source> Dealer&apos;s Total  </source>
        <translation>Summe Bank</translation>
    </message>
    <message>
        <source>Player&apos;s Total </source>
        <translation>Summe Spieler</translation>
    </message>
    <message>
        <source>POT</source>
        <translation>POT</translation>
    </message>
    <message>
        <source>Money Left  $</source>
        <translation>Guthaben  $</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Stehen</translation>
    </message>
    <message>
        <source>Hit Me</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>BID</source>
        <translation>EINSATZ</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Geben Sie Ihren Namen ein</translation>
    </message>
    <message>
        <source>Tallyvine You Win</source>
        <translation>Tallyvine! Sie haben gewonnen</translation>
    </message>
    <message>
        <source>You Bust. Dealer Wins</source>
        <translation>Überkauft. Die Bank hat gewonnen</translation>
    </message>
    <message>
        <source>You Lose</source>
        <translation>Sie haben verloren</translation>
    </message>
    <message>
        <source>Dealer Bust. You Win</source>
        <translation>Bank überkauft. Sie haben gewonnen</translation>
    </message>
    <message>
        <source>You Win</source>
        <translation>Sie haben gewonnen</translation>
    </message>
    <message>
        <source>PUSH</source>
        <translation>UNENTSCHIEDEN</translation>
    </message>
    <message>
        <source>Dealer&apos;s total</source>
        <translation>Summe der Bank</translation>
    </message>
    <message>
        <source>Player&apos;s total</source>
        <translation>Summe des Spielers</translation>
    </message>
    <message>
        <source>Pot</source>
        <translation>Pot</translation>
    </message>
    <message>
        <source>Money left</source>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <extracomment>The caption over the player&apos;s cards; %1 the player&apos;s name.</extracomment>
        <translation>Hand von %1</translation>
    </message>
    <message numerus="yes">
        <source>You have %n dollars left. Minimum Bid $%1. Place your Bid</source>
        <extracomment>%1 the minimum bid.</extracomment>
        <translation>
            <numerusform>Sie haben noch %n Dollar. Mindesteinsatz %1 $. Ihr Einsatz, bitte</numerusform>
            <numerusform>Sie haben noch %n Dollar. Mindesteinsatz %1 $. Ihr Einsatz, bitte</numerusform>
        </translation>
    </message>
    <message>
        <source>You have %1 dollars left. Minimum Bid $%2. Place your Bid</source>
        <extracomment>%1 an amount with a fraction of a dollar (&quot;484.5&quot;); %2 the minimum bid.</extracomment>
        <translation>Sie haben noch %1 Dollar. Mindesteinsatz %2 $. Ihr Einsatz, bitte</translation>
    </message>
    <message>
        <source>Welcome back %1</source>
        <translation>Willkommen zurück, %1</translation>
    </message>
    <message>
        <source>The saved game could not be updated.
%1</source>
        <extracomment>%1 the reason, on lines of its own.</extracomment>
        <translation>Das gespeicherte Spiel konnte nicht aktualisiert werden.
%1</translation>
    </message>
    <message>
        <source>You do not have enouph money to continue playing.  Do you wish to start a new game???</source>
        <translation>Sie haben nicht genug Geld, um weiterzuspielen. Möchten Sie ein neues Spiel beginnen?</translation>
    </message>
    <message>
        <source>%1; total %2.</source>
        <extracomment>%1 the card as its slot says it (&quot;Your card 3: king of hearts&quot;), %2 the new total.</extracomment>
        <translation>%1; Summe %2.</translation>
    </message>
    <message>
        <source>%1. %2.</source>
        <extracomment>Two figures as the table says them: &quot;Money left: 510 dollars&quot;, &quot;Pot: 20 dollars&quot;.</extracomment>
        <translation>%1. %2.</translation>
    </message>
    <message>
        <source>Default bid</source>
        <translation>Standardeinsatz</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letters %1: it writes names in the Western European letters of Windows. The nearest name it can keep is offered instead.</source>
        <extracomment>%1 the letters of the name a saved game cannot keep, listed as the language lists things: &quot;Ł, ż and ć&quot;.</extracomment>
        <translation>Die Buchstaben %1 lassen sich in einem Spielstand nicht speichern, da Namen im westeuropäischen Windows-Zeichensatz gespeichert werden. Stattdessen wird der ähnlichste speicherbare Name vorgeschlagen.</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>before a vowel</comment>
        <extracomment>The caption over the player&apos;s cards when the name starts with a vowel (&quot;Ana&quot;); %1 the player&apos;s name. Where the language says it as before any other name, the same.</extracomment>
        <translation>Hand von %1</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>before a vowel, after s, x or z</comment>
        <extracomment>The caption over the player&apos;s cards when the name starts with a vowel and ends in s, x or z (&quot;Anders&quot;, &quot;Inez&quot;); %1 the player&apos;s name. Where the language says it as for any other name, the same.</extracomment>
        <translation>Hand von %1</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>after s, x or z</comment>
        <extracomment>The caption over the player&apos;s cards when the name ends in s, x or z (&quot;Lars&quot;, &quot;Max&quot;); %1 the player&apos;s name. Where the language says it as after any other name, the same.</extracomment>
        <translation>Hand von %1</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Kreuz</translation>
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
        <translation>Ass</translation>
    </message>
    <message>
        <source>two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Dealer&apos;s card %1: %2</source>
        <extracomment>%1 the slot from 1 to 5, %2 the card, &quot;face down&quot; or &quot;empty&quot;.</extracomment>
        <translation>Karte %1 der Bank: %2</translation>
    </message>
    <message>
        <source>Your card %1: %2</source>
        <translation>Ihre Karte %1: %2</translation>
    </message>
    <message>
        <source>%1 dollar</source>
        <extracomment>One dollar, or minus one; %1 the amount as the game writes it.</extracomment>
        <translation>%1 Dollar</translation>
    </message>
    <message>
        <source>%1 dollars</source>
        <extracomment>An amount with a fraction of a dollar (&quot;484.5&quot;, &quot;1.0&quot;).</extracomment>
        <translation>%1 Dollar</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A caption and its figure: &quot;Pot: 20 dollars&quot;, &quot;Player&apos;s total: 18&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Your cards: %1; total %2.</source>
        <translation>Ihre Karten: %1; Summe %2.</translation>
    </message>
    <message>
        <source>Dealer shows %1.</source>
        <translation>Offene Karte der Bank: %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards: %1; total %2.</source>
        <translation>Karten der Bank: %1; Summe %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars</source>
        <comment>whole</comment>
        <extracomment>A whole amount, negative or beyond any count too (&quot;-5&quot;, &quot;12345678901234&quot;); %1 the amount as the game writes it. The form follows the amount as a count would.</extracomment>
        <translation>
            <numerusform>%1 Dollar</numerusform>
            <numerusform>%1 Dollar</numerusform>
        </translation>
    </message>
    <message>
        <source>ace of hearts</source>
        <extracomment>A card&apos;s name as a player says it. Each card has a text of its own, so that the suit can agree with the rank where the language wants it to (&quot;srdcová sedmička&quot;).</extracomment>
        <translation>Herz-Ass</translation>
    </message>
    <message>
        <source>two of hearts</source>
        <translation>Herz-Zwei</translation>
    </message>
    <message>
        <source>three of hearts</source>
        <translation>Herz-Drei</translation>
    </message>
    <message>
        <source>four of hearts</source>
        <translation>Herz-Vier</translation>
    </message>
    <message>
        <source>five of hearts</source>
        <translation>Herz-Fünf</translation>
    </message>
    <message>
        <source>six of hearts</source>
        <translation>Herz-Sechs</translation>
    </message>
    <message>
        <source>seven of hearts</source>
        <translation>Herz-Sieben</translation>
    </message>
    <message>
        <source>eight of hearts</source>
        <translation>Herz-Acht</translation>
    </message>
    <message>
        <source>nine of hearts</source>
        <translation>Herz-Neun</translation>
    </message>
    <message>
        <source>ten of hearts</source>
        <translation>Herz-Zehn</translation>
    </message>
    <message>
        <source>jack of hearts</source>
        <translation>Herz-Bube</translation>
    </message>
    <message>
        <source>queen of hearts</source>
        <translation>Herz-Dame</translation>
    </message>
    <message>
        <source>king of hearts</source>
        <translation>Herz-König</translation>
    </message>
    <message>
        <source>ace of clubs</source>
        <translation>Kreuz-Ass</translation>
    </message>
    <message>
        <source>two of clubs</source>
        <translation>Kreuz-Zwei</translation>
    </message>
    <message>
        <source>three of clubs</source>
        <translation>Kreuz-Drei</translation>
    </message>
    <message>
        <source>four of clubs</source>
        <translation>Kreuz-Vier</translation>
    </message>
    <message>
        <source>five of clubs</source>
        <translation>Kreuz-Fünf</translation>
    </message>
    <message>
        <source>six of clubs</source>
        <translation>Kreuz-Sechs</translation>
    </message>
    <message>
        <source>seven of clubs</source>
        <translation>Kreuz-Sieben</translation>
    </message>
    <message>
        <source>eight of clubs</source>
        <translation>Kreuz-Acht</translation>
    </message>
    <message>
        <source>nine of clubs</source>
        <translation>Kreuz-Neun</translation>
    </message>
    <message>
        <source>ten of clubs</source>
        <translation>Kreuz-Zehn</translation>
    </message>
    <message>
        <source>jack of clubs</source>
        <translation>Kreuz-Bube</translation>
    </message>
    <message>
        <source>queen of clubs</source>
        <translation>Kreuz-Dame</translation>
    </message>
    <message>
        <source>king of clubs</source>
        <translation>Kreuz-König</translation>
    </message>
    <message>
        <source>ace of spades</source>
        <translation>Pik-Ass</translation>
    </message>
    <message>
        <source>two of spades</source>
        <translation>Pik-Zwei</translation>
    </message>
    <message>
        <source>three of spades</source>
        <translation>Pik-Drei</translation>
    </message>
    <message>
        <source>four of spades</source>
        <translation>Pik-Vier</translation>
    </message>
    <message>
        <source>five of spades</source>
        <translation>Pik-Fünf</translation>
    </message>
    <message>
        <source>six of spades</source>
        <translation>Pik-Sechs</translation>
    </message>
    <message>
        <source>seven of spades</source>
        <translation>Pik-Sieben</translation>
    </message>
    <message>
        <source>eight of spades</source>
        <translation>Pik-Acht</translation>
    </message>
    <message>
        <source>nine of spades</source>
        <translation>Pik-Neun</translation>
    </message>
    <message>
        <source>ten of spades</source>
        <translation>Pik-Zehn</translation>
    </message>
    <message>
        <source>jack of spades</source>
        <translation>Pik-Bube</translation>
    </message>
    <message>
        <source>queen of spades</source>
        <translation>Pik-Dame</translation>
    </message>
    <message>
        <source>king of spades</source>
        <translation>Pik-König</translation>
    </message>
    <message>
        <source>ace of diamonds</source>
        <translation>Karo-Ass</translation>
    </message>
    <message>
        <source>two of diamonds</source>
        <translation>Karo-Zwei</translation>
    </message>
    <message>
        <source>three of diamonds</source>
        <translation>Karo-Drei</translation>
    </message>
    <message>
        <source>four of diamonds</source>
        <translation>Karo-Vier</translation>
    </message>
    <message>
        <source>five of diamonds</source>
        <translation>Karo-Fünf</translation>
    </message>
    <message>
        <source>six of diamonds</source>
        <translation>Karo-Sechs</translation>
    </message>
    <message>
        <source>seven of diamonds</source>
        <translation>Karo-Sieben</translation>
    </message>
    <message>
        <source>eight of diamonds</source>
        <translation>Karo-Acht</translation>
    </message>
    <message>
        <source>nine of diamonds</source>
        <translation>Karo-Neun</translation>
    </message>
    <message>
        <source>ten of diamonds</source>
        <translation>Karo-Zehn</translation>
    </message>
    <message>
        <source>jack of diamonds</source>
        <translation>Karo-Bube</translation>
    </message>
    <message>
        <source>queen of diamonds</source>
        <translation>Karo-Dame</translation>
    </message>
    <message>
        <source>king of diamonds</source>
        <translation>Karo-König</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <comment>letters</comment>
        <extracomment>The last item of a list of letters, for those left out of it: &quot;Ж, Щ, Ю, Я, Ь, Ы and 12 more&quot;.</extracomment>
        <translation>
            <numerusform>%n weitere</numerusform>
            <numerusform>%n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>A saved game cannot keep the letter %1: it writes names in the Western European letters of Windows. The nearest name it can keep is offered instead.</source>
        <extracomment>%1 the one letter of the name a saved game cannot keep, such as &quot;Ł&quot;.</extracomment>
        <translation>Der Buchstabe %1 lässt sich in einem Spielstand nicht speichern, da Namen im westeuropäischen Windows-Zeichensatz gespeichert werden. Stattdessen wird der ähnlichste speicherbare Name vorgeschlagen.</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letter %1: it writes names in the Western European letters of Windows. Please enter the name in Latin letters.</source>
        <extracomment>%1 the one letter of the name a saved game cannot keep, which has no spelling in Latin letters the game could offer, such as &quot;山&quot;.</extracomment>
        <translation>Das Zeichen %1 lässt sich in einem Spielstand nicht speichern, da Namen im westeuropäischen Windows-Zeichensatz gespeichert werden. Bitte geben Sie den Namen in lateinischen Buchstaben ein.</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letters %1: it writes names in the Western European letters of Windows. Please enter the name in Latin letters.</source>
        <extracomment>%1 the letters of the name a saved game cannot keep, listed as the language lists things (&quot;山, 田, 太 and 郎&quot;); the game has no spelling of them in Latin letters to offer.</extracomment>
        <translation>Die Zeichen %1 lassen sich in einem Spielstand nicht speichern, da Namen im westeuropäischen Windows-Zeichensatz gespeichert werden. Bitte geben Sie den Namen in lateinischen Buchstaben ein.</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 dollars left. Minimum Bid $%2. Place your Bid</source>
        <comment>whole</comment>
        <extracomment>%1 a whole amount too large to count (&quot;12345678901&quot;), %2 the minimum bid. The form follows the amount as a count would.</extracomment>
        <translation>
            <numerusform>Sie haben noch %1 Dollar. Mindesteinsatz %2 $. Ihr Einsatz, bitte</numerusform>
            <numerusform>Sie haben noch %1 Dollar. Mindesteinsatz %2 $. Ihr Einsatz, bitte</numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <comment>unnamed</comment>
        <extracomment>The name of a player who gave none, as the welcome back says it: &quot;Welcome back Player&quot;.</extracomment>
        <translation>Spieler</translation>
    </message>
</context>
<context>
    <name>TitleWindow</name>
    <message>
        <source>Presents</source>
        <translation>präsentiert</translation>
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
        <translation>Neues
Spiel</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spiel
laden</translation>
    </message>
    <message>
        <source>Press Escape to skip the title, Tab to reach New Game and Load Game, Space to choose.</source>
        <translation>Escape überspringt den Vorspann, Tab führt zu Neues Spiel und Spiel laden, die Leertaste wählt.</translation>
    </message>
</context>
</TS>
