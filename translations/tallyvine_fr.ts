<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>À propos de Tallyvine</translation>
    </message>
    <message>
        <source>Ver %1</source>
        <extracomment>%1 the game&apos;s version (&quot;1.0&quot;), after an abbreviation of &quot;version&quot;.</extracomment>
        <translation>V. %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>The game was not saved.
%1</source>
        <translation>La partie n’a pas été enregistrée.
%1</translation>
    </message>
    <message>
        <source>Tab moves through the folders, the files, the file name, Save and Cancel. Enter opens a folder or takes a file&apos;s name; Enter in the file name saves.</source>
        <translation>Tab passe des dossiers aux fichiers, au nom du fichier, à Enregistrer et à Annuler. Entrée ouvre un dossier ou reprend le nom d’un fichier&#x202f;; Entrée dans le nom du fichier enregistre.</translation>
    </message>
    <message>
        <source>Tab moves through the folders, the files, the file name, Load and Cancel. Enter opens a folder or takes a file&apos;s name; Enter in the file name loads.</source>
        <translation>Tab passe des dossiers aux fichiers, au nom du fichier, à Charger et à Annuler. Entrée ouvre un dossier ou reprend le nom d’un fichier&#x202f;; Entrée dans le nom du fichier charge la partie.</translation>
    </message>
    <message>
        <source>Saved %1 in %2.</source>
        <extracomment>%1 the file&apos;s name, %2 its folder.</extracomment>
        <translation>%1 enregistré dans %2.</translation>
    </message>
    <message>
        <source>current folder</source>
        <translation>dossier actuel</translation>
    </message>
    <message>
        <source>The game was not loaded.
%1</source>
        <translation>La partie n’a pas été chargée.
%1</translation>
    </message>
</context>
<context>
    <name>Packaging</name>
    <message>
        <source>Twenty-One Card Game</source>
        <extracomment>The menu entry&apos;s generic name, beside the game&apos;s own.</extracomment>
        <translation>Jeu de cartes de vingt-et-un</translation>
    </message>
    <message>
        <source>Play twenty-one against the dealer with a bankroll of play money</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Jouez au vingt-et-un contre le croupier avec un capital de départ en argent fictif</translation>
    </message>
    <message>
        <source>cards;twenty-one;21;dealer;</source>
        <extracomment>Words a menu search finds the game by, each ended by a semicolon, the last one too.</extracomment>
        <translation>cartes;vingt-et-un;21;croupier;</translation>
    </message>
    <message>
        <source>Twenty-one against the dealer with play money</source>
        <extracomment>The software centre&apos;s one line about the game.</extracomment>
        <translation>Le vingt-et-un contre le croupier avec de l’argent fictif</translation>
    </message>
    <message>
        <source>Tallyvine is a single-player card game of twenty-one. Sit at the green table against the dealer with a bankroll of play money, place a bid before every hand, then draw cards with &quot;Hit Me&quot; or stand with &quot;Hold&quot;. The dealer plays out its own hand by a fixed rule: it draws to 17.</source>
        <extracomment>The software centre&apos;s description, first paragraph; the buttons as the table names them.</extracomment>
        <translation>Tallyvine est un jeu de cartes de vingt-et-un pour un seul joueur. Installez-vous à la table verte face au croupier avec un capital de départ en argent fictif, misez avant chaque main, puis tirez des cartes avec «&#xa0;Carte&#xa0;» ou restez avec «&#xa0;Rester&#xa0;». Le croupier joue sa propre main selon une règle fixe&#xa0;: il tire jusqu’à 17.</translation>
    </message>
    <message>
        <source>Every result is announced and the next hand is dealt at once. The player&apos;s name and bankroll can be kept between games in small saved-game files.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>Chaque résultat est annoncé et la main suivante est distribuée aussitôt. Le nom du joueur et son argent peuvent être conservés d’une partie à l’autre dans de petits fichiers de sauvegarde.</translation>
    </message>
    <message>
        <source>The first release.</source>
        <extracomment>The note of the release 1.0 in the software centre.</extracomment>
        <translation>La première version.</translation>
    </message>
    <message>
        <source>Tallyvine saved game</source>
        <extracomment>The file type&apos;s name, as a file manager shows it for a .sve file.</extracomment>
        <translation>Partie enregistrée de Tallyvine</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>Writing the file failed: %1</source>
        <translation>L’écriture du fichier a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reading the file failed: %1</source>
        <translation>La lecture du fichier a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>This is not an ordinary file, so it cannot hold a saved game.</source>
        <translation>Ce n’est pas un fichier ordinaire&#xa0;: il ne peut donc pas contenir de partie enregistrée.</translation>
    </message>
    <message>
        <source>The file ends before the value of record %1, so it is too short to be a saved game.</source>
        <translation>Le fichier s’arrête avant la valeur du bloc %1&#xa0;: il est trop court pour être une partie enregistrée.</translation>
    </message>
    <message>
        <source>Moving to record %1 failed: %2</source>
        <translation>Impossible d’atteindre le bloc %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The player&apos;s name is too long. %1</source>
        <translation>Le nom du joueur est trop long. %1</translation>
    </message>
    <message>
        <source>The money is too long. %1</source>
        <translation>Le montant compte trop de caractères. %1</translation>
    </message>
    <message numerus="yes">
        <source>It has %n characters, and a saved game holds at most %1.</source>
        <translation>
            <numerusform>Il compte %n caractère, et une partie enregistrée en contient au plus %1.</numerusform>
            <numerusform>Il compte %n caractères, et une partie enregistrée en contient au plus %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to the end of the file failed: %1</source>
        <translation>Impossible d’atteindre la fin du fichier&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Record %1 of the file gives a text length of %n bytes, which runs past the record, so it is not a saved game.</source>
        <translation>
            <numerusform>Le bloc %1 du fichier indique un texte de %n octet, qui dépasse le bloc&#xa0;: ce n’est donc pas une partie enregistrée.</numerusform>
            <numerusform>Le bloc %1 du fichier indique un texte de %n octets, qui dépasse le bloc&#xa0;: ce n’est donc pas une partie enregistrée.</numerusform>
        </translation>
    </message>
    <message>
        <source>Record %1 of the file holds a value of an unknown kind (tag %2), so it is not a saved game.</source>
        <translation>Le bloc %1 du fichier contient une valeur de type inconnu (étiquette %2)&#xa0;: ce n’est donc pas une partie enregistrée.</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Impossible d’ouvrir le fichier&#xa0;: %1</translation>
    </message>
    <message>
        <source>There is no saved game of this name: the file does not exist.</source>
        <translation>Aucune partie enregistrée ne porte ce nom&#xa0;: le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>The file cannot be replaced, since its folder cannot be written to: %1</source>
        <translation>Le fichier ne peut pas être remplacé, car son dossier n’est pas accessible en écriture&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file&apos;s permissions cannot be kept: %1</source>
        <translation>Les permissions du fichier ne peuvent pas être conservées&#xa0;: %1</translation>
    </message>
    <message>
        <source>The file is a symbolic link that leads round in a loop, so it leads to no file.</source>
        <translation>Le fichier est un lien symbolique qui forme une boucle&#xa0;: il ne mène donc à aucun fichier.</translation>
    </message>
    <message>
        <source>The name is longer than the system allows: a file&apos;s name holds at most %1 bytes, a whole path %2.</source>
        <translation>Le nom est plus long que ce que le système permet&#xa0;: un nom de fichier compte au plus %1&#xa0;octets, un chemin complet %2.</translation>
    </message>
    <message>
        <source>Record %1 of the file holds no amount of money, so it is not a saved game.</source>
        <translation>Le bloc %1 du fichier ne contient aucun montant d’argent&#xa0;: ce n’est donc pas une partie enregistrée.</translation>
    </message>
</context>
<context>
    <name>TableMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Enregistrer la partie</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Charger une partie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Default &amp;Bid</source>
        <translation>&amp;Mise par défaut</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>Dealer&apos;s Hand</source>
        <translation>Le croupier</translation>
    </message>
    <message>
        <source>Player&apos;s Hand</source>
        <translation>Main du joueur</translation>
    </message>
    <message>
        <source> Dealer&apos;s Total  </source>
        <translation>Total croupier</translation>
    </message>
    <message>
        <source>Player&apos;s Total </source>
        <translation>Total joueur</translation>
    </message>
    <message>
        <source>POT</source>
        <translation>POT</translation>
    </message>
    <message>
        <source>Money Left  $</source>
        <translation>Argent  $</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Rester</translation>
    </message>
    <message>
        <source>Hit Me</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>BID</source>
        <translation>MISE</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Entrez votre nom</translation>
    </message>
    <message>
        <source>Tallyvine You Win</source>
        <translation>Tallyvine&#x202f;! Vous avez gagné</translation>
    </message>
    <message>
        <source>You Bust. Dealer Wins</source>
        <translation>Vous avez sauté. Le croupier a gagné</translation>
    </message>
    <message>
        <source>You Lose</source>
        <translation>Vous avez perdu</translation>
    </message>
    <message>
        <source>Dealer Bust. You Win</source>
        <translation>Le croupier a sauté. Vous avez gagné</translation>
    </message>
    <message>
        <source>You Win</source>
        <translation>Vous avez gagné</translation>
    </message>
    <message>
        <source>PUSH</source>
        <translation>ÉGALITÉ</translation>
    </message>
    <message>
        <source>Dealer&apos;s total</source>
        <translation>Total du croupier</translation>
    </message>
    <message>
        <source>Player&apos;s total</source>
        <translation>Total du joueur</translation>
    </message>
    <message>
        <source>Pot</source>
        <translation>Pot</translation>
    </message>
    <message>
        <source>Money left</source>
        <translation>Argent restant</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <extracomment>The caption over the player&apos;s cards; %1 the player&apos;s name.</extracomment>
        <translation>Main de %1</translation>
    </message>
    <message numerus="yes">
        <source>You have %n dollars left. Minimum Bid $%1. Place your Bid</source>
        <extracomment>%1 the minimum bid.</extracomment>
        <translation>
            <numerusform>Il vous reste %n dollar. Mise minimale&#xa0;: %1&#xa0;$. Faites votre mise</numerusform>
            <numerusform>Il vous reste %n dollars. Mise minimale&#xa0;: %1&#xa0;$. Faites votre mise</numerusform>
        </translation>
    </message>
    <message>
        <source>You have %1 dollars left. Minimum Bid $%2. Place your Bid</source>
        <extracomment>%1 an amount with a fraction of a dollar (&quot;484.5&quot;); %2 the minimum bid.</extracomment>
        <translation>Il vous reste %1 dollars. Mise minimale&#xa0;: %2&#xa0;$. Faites votre mise</translation>
    </message>
    <message>
        <source>Welcome back %1</source>
        <translation>Content de vous revoir, %1</translation>
    </message>
    <message>
        <source>The saved game could not be updated.
%1</source>
        <extracomment>%1 the reason, on lines of its own.</extracomment>
        <translation>La partie enregistrée n’a pas pu être mise à jour.
%1</translation>
    </message>
    <message>
        <source>You do not have enouph money to continue playing.  Do you wish to start a new game???</source>
        <translation>Vous n’avez plus assez d’argent pour continuer. Voulez-vous commencer une nouvelle partie&#x202f;?</translation>
    </message>
    <message>
        <source>%1; total %2.</source>
        <extracomment>%1 the card as its slot says it (&quot;Your card 3: king of hearts&quot;), %2 the new total.</extracomment>
        <translation>%1&#x202f;; total %2.</translation>
    </message>
    <message>
        <source>%1. %2.</source>
        <extracomment>Two figures as the table says them: &quot;Money left: 510 dollars&quot;, &quot;Pot: 20 dollars&quot;.</extracomment>
        <translation>%1. %2.</translation>
    </message>
    <message>
        <source>Default bid</source>
        <translation>Mise par défaut</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letters %1: it writes names in the Western European letters of Windows. The nearest name it can keep is offered instead.</source>
        <extracomment>%1 the letters of the name a saved game cannot keep, listed as the language lists things: &quot;Ł, ż and ć&quot;.</extracomment>
        <translation>Les lettres %1 ne peuvent pas être enregistrées dans une partie&#xa0;: les noms y sont écrits avec le jeu de caractères Windows d’Europe occidentale. Le nom le plus proche possible vous est proposé à la place.</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>before a vowel</comment>
        <extracomment>The caption over the player&apos;s cards when the name starts with a vowel (&quot;Ana&quot;); %1 the player&apos;s name. Where the language says it as before any other name, the same.</extracomment>
        <translation>Main d’%1</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>before a vowel, after s, x or z</comment>
        <extracomment>The caption over the player&apos;s cards when the name starts with a vowel and ends in s, x or z (&quot;Anders&quot;, &quot;Inez&quot;); %1 the player&apos;s name. Where the language says it as for any other name, the same.</extracomment>
        <translation>Main d’%1</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>after s, x or z</comment>
        <extracomment>The caption over the player&apos;s cards when the name ends in s, x or z (&quot;Lars&quot;, &quot;Max&quot;); %1 the player&apos;s name. Where the language says it as after any other name, the same.</extracomment>
        <translation>Main de %1</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Trèfle</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Pique</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Carreau</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>valet</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>face cachée</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Dealer&apos;s card %1: %2</source>
        <extracomment>%1 the slot from 1 to 5, %2 the card, &quot;face down&quot; or &quot;empty&quot;.</extracomment>
        <translation>Carte %1 du croupier&#xa0;: %2</translation>
    </message>
    <message>
        <source>Your card %1: %2</source>
        <translation>Votre carte %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 dollar</source>
        <extracomment>One dollar, or minus one; %1 the amount as the game writes it.</extracomment>
        <translation>%1 dollar</translation>
    </message>
    <message>
        <source>%1 dollars</source>
        <extracomment>An amount with a fraction of a dollar (&quot;484.5&quot;, &quot;1.0&quot;).</extracomment>
        <translation>%1 dollars</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A caption and its figure: &quot;Pot: 20 dollars&quot;, &quot;Player&apos;s total: 18&quot;.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Your cards: %1; total %2.</source>
        <translation>Vos cartes&#xa0;: %1&#x202f;; total %2.</translation>
    </message>
    <message>
        <source>Dealer shows %1.</source>
        <translation>Carte visible du croupier&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards: %1; total %2.</source>
        <translation>Cartes du croupier&#xa0;: %1&#x202f;; total %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars</source>
        <comment>whole</comment>
        <extracomment>A whole amount, negative or beyond any count too (&quot;-5&quot;, &quot;12345678901234&quot;); %1 the amount as the game writes it. The form follows the amount as a count would.</extracomment>
        <translation>
            <numerusform>%1 dollar</numerusform>
            <numerusform>%1 dollars</numerusform>
        </translation>
    </message>
    <message>
        <source>ace of hearts</source>
        <extracomment>A card&apos;s name as a player says it. Each card has a text of its own, so that the suit can agree with the rank where the language wants it to (&quot;srdcová sedmička&quot;).</extracomment>
        <translation>as de cœur</translation>
    </message>
    <message>
        <source>two of hearts</source>
        <translation>deux de cœur</translation>
    </message>
    <message>
        <source>three of hearts</source>
        <translation>trois de cœur</translation>
    </message>
    <message>
        <source>four of hearts</source>
        <translation>quatre de cœur</translation>
    </message>
    <message>
        <source>five of hearts</source>
        <translation>cinq de cœur</translation>
    </message>
    <message>
        <source>six of hearts</source>
        <translation>six de cœur</translation>
    </message>
    <message>
        <source>seven of hearts</source>
        <translation>sept de cœur</translation>
    </message>
    <message>
        <source>eight of hearts</source>
        <translation>huit de cœur</translation>
    </message>
    <message>
        <source>nine of hearts</source>
        <translation>neuf de cœur</translation>
    </message>
    <message>
        <source>ten of hearts</source>
        <translation>dix de cœur</translation>
    </message>
    <message>
        <source>jack of hearts</source>
        <translation>valet de cœur</translation>
    </message>
    <message>
        <source>queen of hearts</source>
        <translation>dame de cœur</translation>
    </message>
    <message>
        <source>king of hearts</source>
        <translation>roi de cœur</translation>
    </message>
    <message>
        <source>ace of clubs</source>
        <translation>as de trèfle</translation>
    </message>
    <message>
        <source>two of clubs</source>
        <translation>deux de trèfle</translation>
    </message>
    <message>
        <source>three of clubs</source>
        <translation>trois de trèfle</translation>
    </message>
    <message>
        <source>four of clubs</source>
        <translation>quatre de trèfle</translation>
    </message>
    <message>
        <source>five of clubs</source>
        <translation>cinq de trèfle</translation>
    </message>
    <message>
        <source>six of clubs</source>
        <translation>six de trèfle</translation>
    </message>
    <message>
        <source>seven of clubs</source>
        <translation>sept de trèfle</translation>
    </message>
    <message>
        <source>eight of clubs</source>
        <translation>huit de trèfle</translation>
    </message>
    <message>
        <source>nine of clubs</source>
        <translation>neuf de trèfle</translation>
    </message>
    <message>
        <source>ten of clubs</source>
        <translation>dix de trèfle</translation>
    </message>
    <message>
        <source>jack of clubs</source>
        <translation>valet de trèfle</translation>
    </message>
    <message>
        <source>queen of clubs</source>
        <translation>dame de trèfle</translation>
    </message>
    <message>
        <source>king of clubs</source>
        <translation>roi de trèfle</translation>
    </message>
    <message>
        <source>ace of spades</source>
        <translation>as de pique</translation>
    </message>
    <message>
        <source>two of spades</source>
        <translation>deux de pique</translation>
    </message>
    <message>
        <source>three of spades</source>
        <translation>trois de pique</translation>
    </message>
    <message>
        <source>four of spades</source>
        <translation>quatre de pique</translation>
    </message>
    <message>
        <source>five of spades</source>
        <translation>cinq de pique</translation>
    </message>
    <message>
        <source>six of spades</source>
        <translation>six de pique</translation>
    </message>
    <message>
        <source>seven of spades</source>
        <translation>sept de pique</translation>
    </message>
    <message>
        <source>eight of spades</source>
        <translation>huit de pique</translation>
    </message>
    <message>
        <source>nine of spades</source>
        <translation>neuf de pique</translation>
    </message>
    <message>
        <source>ten of spades</source>
        <translation>dix de pique</translation>
    </message>
    <message>
        <source>jack of spades</source>
        <translation>valet de pique</translation>
    </message>
    <message>
        <source>queen of spades</source>
        <translation>dame de pique</translation>
    </message>
    <message>
        <source>king of spades</source>
        <translation>roi de pique</translation>
    </message>
    <message>
        <source>ace of diamonds</source>
        <translation>as de carreau</translation>
    </message>
    <message>
        <source>two of diamonds</source>
        <translation>deux de carreau</translation>
    </message>
    <message>
        <source>three of diamonds</source>
        <translation>trois de carreau</translation>
    </message>
    <message>
        <source>four of diamonds</source>
        <translation>quatre de carreau</translation>
    </message>
    <message>
        <source>five of diamonds</source>
        <translation>cinq de carreau</translation>
    </message>
    <message>
        <source>six of diamonds</source>
        <translation>six de carreau</translation>
    </message>
    <message>
        <source>seven of diamonds</source>
        <translation>sept de carreau</translation>
    </message>
    <message>
        <source>eight of diamonds</source>
        <translation>huit de carreau</translation>
    </message>
    <message>
        <source>nine of diamonds</source>
        <translation>neuf de carreau</translation>
    </message>
    <message>
        <source>ten of diamonds</source>
        <translation>dix de carreau</translation>
    </message>
    <message>
        <source>jack of diamonds</source>
        <translation>valet de carreau</translation>
    </message>
    <message>
        <source>queen of diamonds</source>
        <translation>dame de carreau</translation>
    </message>
    <message>
        <source>king of diamonds</source>
        <translation>roi de carreau</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <comment>letters</comment>
        <extracomment>The last item of a list of letters, for those left out of it: &quot;Ж, Щ, Ю, Я, Ь, Ы and 12 more&quot;.</extracomment>
        <translation>
            <numerusform>%n autre</numerusform>
            <numerusform>%n autres</numerusform>
        </translation>
    </message>
    <message>
        <source>A saved game cannot keep the letter %1: it writes names in the Western European letters of Windows. The nearest name it can keep is offered instead.</source>
        <extracomment>%1 the one letter of the name a saved game cannot keep, such as &quot;Ł&quot;.</extracomment>
        <translation>La lettre %1 ne peut pas être enregistrée dans une partie&#xa0;: les noms y sont écrits avec le jeu de caractères Windows d’Europe occidentale. Le nom le plus proche possible vous est proposé à la place.</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letter %1: it writes names in the Western European letters of Windows. Please enter the name in Latin letters.</source>
        <extracomment>%1 the one letter of the name a saved game cannot keep, which has no spelling in Latin letters the game could offer, such as &quot;山&quot;.</extracomment>
        <translation>Le caractère %1 ne peut pas être enregistré dans une partie&#xa0;: les noms y sont écrits avec le jeu de caractères Windows d’Europe occidentale. Veuillez saisir le nom en lettres latines.</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letters %1: it writes names in the Western European letters of Windows. Please enter the name in Latin letters.</source>
        <extracomment>%1 the letters of the name a saved game cannot keep, listed as the language lists things (&quot;山, 田, 太 and 郎&quot;); the game has no spelling of them in Latin letters to offer.</extracomment>
        <translation>Les caractères %1 ne peuvent pas être enregistrés dans une partie&#xa0;: les noms y sont écrits avec le jeu de caractères Windows d’Europe occidentale. Veuillez saisir le nom en lettres latines.</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 dollars left. Minimum Bid $%2. Place your Bid</source>
        <comment>whole</comment>
        <extracomment>%1 a whole amount too large to count (&quot;12345678901&quot;), %2 the minimum bid. The form follows the amount as a count would.</extracomment>
        <translation>
            <numerusform>Il vous reste %1 dollar. Mise minimale&#xa0;: %2&#xa0;$. Faites votre mise</numerusform>
            <numerusform>Il vous reste %1 dollars. Mise minimale&#xa0;: %2&#xa0;$. Faites votre mise</numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <comment>unnamed</comment>
        <extracomment>The name of a player who gave none, as the welcome back says it: &quot;Welcome back Player&quot;.</extracomment>
        <translation>Joueur</translation>
    </message>
</context>
<context>
    <name>TitleWindow</name>
    <message>
        <source>Presents</source>
        <translation>présente</translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation>Créé par&#xa0;:</translation>
    </message>
    <message>
        <source>Created By: %1</source>
        <translation>Créé par&#xa0;: %1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle
partie</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Charger
partie</translation>
    </message>
    <message>
        <source>Press Escape to skip the title, Tab to reach New Game and Load Game, Space to choose.</source>
        <translation>Échap passe le titre, Tab mène à Nouvelle partie et Charger partie, Espace choisit.</translation>
    </message>
</context>
</TS>
