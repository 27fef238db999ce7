<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Ver 1.0</source>
        <translation>Ver. 1.0</translation>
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
        <translation>Tab passe des dossiers aux fichiers, au nom du fichier, à Enregistrer et à Annuler. Entrée ouvre un dossier ou reprend le nom d’un fichier ; Entrée dans le nom du fichier enregistre.</translation>
    </message>
    <message>
        <source>Tab moves through the folders, the files, the file name, Load and Cancel. Enter opens a folder or takes a file&apos;s name; Enter in the file name loads.</source>
        <translation>Tab passe des dossiers aux fichiers, au nom du fichier, à Charger et à Annuler. Entrée ouvre un dossier ou reprend le nom d’un fichier ; Entrée dans le nom du fichier charge la partie.</translation>
    </message>
    <message>
        <source>Saved %1 in %2.</source>
        <extracomment>%1 the file&apos;s name, %2 its folder.</extracomment>
        <translation>%1 enregistré dans %2.</translation>
    </message>
</context>
<context>
    <name>OpenGame</name>
    <message>
        <source>The game was not loaded.
%1</source>
        <translation>La partie n’a pas été chargée.
%1</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>Writing the file failed: %1</source>
        <translation>L’écriture du fichier a échoué : %1</translation>
    </message>
    <message>
        <source>Reading the file failed: %1</source>
        <translation>La lecture du fichier a échoué : %1</translation>
    </message>
    <message>
        <source>This is not an ordinary file, so it cannot hold a saved game.</source>
        <translation>Ce n’est pas un fichier ordinaire : il ne peut donc pas contenir de partie enregistrée.</translation>
    </message>
    <message>
        <source>The file ends before the value of record %1, so it is too short to be a saved game.</source>
        <translation>Le fichier s’arrête avant la valeur de l’enregistrement %1 : il est trop court pour être une partie enregistrée.</translation>
    </message>
    <message>
        <source>Moving to record %1 failed: %2</source>
        <translation>Impossible d’atteindre l’enregistrement %1 : %2</translation>
    </message>
    <message>
        <source>The player&apos;s name is too long. %1</source>
        <translation>Le nom du joueur est trop long. %1</translation>
    </message>
    <message>
        <source>The money is too long. %1</source>
        <translation>Le montant est trop long. %1</translation>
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
        <translation>Impossible d’atteindre la fin du fichier : %1</translation>
    </message>
    <message numerus="yes">
        <source>Record %1 of the file gives a text length of %n bytes, which runs past the record, so it is not a saved game.</source>
        <translation>
            <numerusform>L’enregistrement %1 du fichier indique un texte de %n octet, qui dépasse l’enregistrement : ce n’est donc pas une partie enregistrée.</numerusform>
            <numerusform>L’enregistrement %1 du fichier indique un texte de %n octets, qui dépasse l’enregistrement : ce n’est donc pas une partie enregistrée.</numerusform>
        </translation>
    </message>
    <message>
        <source>Record %1 of the file holds a value of an unknown kind (tag %2), so it is not a saved game.</source>
        <translation>L’enregistrement %1 du fichier contient une valeur de type inconnu (étiquette %2) : ce n’est donc pas une partie enregistrée.</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Impossible d’ouvrir le fichier : %1</translation>
    </message>
    <message>
        <source>There is no saved game of this name: the file does not exist.</source>
        <translation>Aucune partie enregistrée ne porte ce nom : le fichier n’existe pas.</translation>
    </message>
    <message>
        <source>The file cannot be replaced, since its folder cannot be written to: %1</source>
        <translation>Le fichier ne peut pas être remplacé, car son dossier n’est pas accessible en écriture : %1</translation>
    </message>
    <message>
        <source>The file&apos;s permissions cannot be kept: %1</source>
        <translation>Les permissions du fichier ne peuvent pas être conservées : %1</translation>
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
        <translation>Tallyvine ! Vous gagnez</translation>
    </message>
    <message>
        <source>You Bust. Dealer Wins</source>
        <translation>Vous sautez. Le croupier gagne</translation>
    </message>
    <message>
        <source>You Lose</source>
        <translation>Vous perdez</translation>
    </message>
    <message>
        <source>Dealer Bust. You Win</source>
        <translation>Le croupier saute. Vous gagnez</translation>
    </message>
    <message>
        <source>You Win</source>
        <translation>Vous gagnez</translation>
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
            <numerusform>Il vous reste %n dollar. Mise minimale : %1 $. Faites votre mise</numerusform>
            <numerusform>Il vous reste %n dollars. Mise minimale : %1 $. Faites votre mise</numerusform>
        </translation>
    </message>
    <message>
        <source>You have %1 dollars left. Minimum Bid $%2. Place your Bid</source>
        <extracomment>%1 an amount with a fraction of a dollar (&quot;484.5&quot;), or one too large to count; %2 the minimum bid.</extracomment>
        <translation>Il vous reste %1 dollars. Mise minimale : %2 $. Faites votre mise</translation>
    </message>
    <message>
        <source>Welcome back %1</source>
        <translation>Bon retour, %1</translation>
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
        <translation>Vous n’avez plus assez d’argent pour continuer. Voulez-vous commencer une nouvelle partie ?</translation>
    </message>
    <message>
        <source>%1; total %2.</source>
        <extracomment>%1 the card as its slot says it (&quot;Your card 3: king of hearts&quot;), %2 the new total.</extracomment>
        <translation>%1 ; total %2.</translation>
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
</context>
<context>
    <name>TableWords</name>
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
        <source>hearts</source>
        <extracomment>The suit as a card&apos;s name says it, &quot;seven of hearts&quot;; see &quot;%1 of %2&quot;.</extracomment>
        <translation>cœur</translation>
    </message>
    <message>
        <source>clubs</source>
        <extracomment>The suit as a card&apos;s name says it.</extracomment>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>spades</source>
        <extracomment>The suit as a card&apos;s name says it.</extracomment>
        <translation>pique</translation>
    </message>
    <message>
        <source>diamonds</source>
        <extracomment>The suit as a card&apos;s name says it.</extracomment>
        <translation>carreau</translation>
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
        <source>%1 of %2</source>
        <extracomment>A card: %1 the rank (&quot;seven&quot;), %2 the suit (&quot;hearts&quot;).</extracomment>
        <translation>%1 de %2</translation>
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
        <translation>Carte %1 du croupier : %2</translation>
    </message>
    <message>
        <source>Your card %1: %2</source>
        <translation>Votre carte %1 : %2</translation>
    </message>
    <message>
        <source>%1 dollar</source>
        <extracomment>One dollar, or minus one; %1 the amount as the game writes it.</extracomment>
        <translation>%1 dollar</translation>
    </message>
    <message numerus="yes">
        <source>%n dollars</source>
        <translation>
            <numerusform>%n dollar</numerusform>
            <numerusform>%n dollars</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 dollars</source>
        <extracomment>An amount with a fraction of a dollar (&quot;484.5&quot;), or too large to count in whole dollars.</extracomment>
        <translation>%1 dollars</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A caption and its figure: &quot;Pot: 20 dollars&quot;, &quot;Player&apos;s total: 18&quot;.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Your cards: %1; total %2.</source>
        <translation>Vos cartes : %1 ; total %2.</translation>
    </message>
    <message>
        <source>Dealer shows %1.</source>
        <translation>Le croupier montre %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards: %1; total %2.</source>
        <translation>Cartes du croupier : %1 ; total %2.</translation>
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
        <translation>Créé par :</translation>
    </message>
    <message>
        <source>Created By: %1</source>
        <translation>Créé par : %1</translation>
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
