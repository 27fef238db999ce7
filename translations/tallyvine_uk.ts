<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>Про Tallyvine</translation>
    </message>
    <message>
        <source>Ver %1</source>
        <extracomment>%1 the game&apos;s version (&quot;1.0&quot;), after an abbreviation of &quot;version&quot;.</extracomment>
        <translation>вер. %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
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
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Ім’я файлу</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файли</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>Неприпустиме ім’я файлу</translation>
    </message>
    <message>
        <source>The game was not saved.
%1</source>
        <translation>Гру не збережено.
%1</translation>
    </message>
    <message>
        <source>Tab moves through the folders, the files, the file name, Save and Cancel. Enter opens a folder or takes a file&apos;s name; Enter in the file name saves.</source>
        <translation>Tab переходить між папками, файлами, ім’ям файлу, кнопками «Зберегти» і «Закрити». Enter відкриває папку або бере ім’я файлу; Enter в імені файлу зберігає гру.</translation>
    </message>
    <message>
        <source>Tab moves through the folders, the files, the file name, Load and Cancel. Enter opens a folder or takes a file&apos;s name; Enter in the file name loads.</source>
        <translation>Tab переходить між папками, файлами, ім’ям файлу, кнопками «Відкрити» і «Закрити». Enter відкриває папку або бере ім’я файлу; Enter в імені файлу відкриває гру.</translation>
    </message>
    <message>
        <source>Saved %1 in %2.</source>
        <extracomment>%1 the file&apos;s name, %2 its folder.</extracomment>
        <translation>Збережено %1 у %2.</translation>
    </message>
    <message>
        <source>current folder</source>
        <translation>поточна папка</translation>
    </message>
    <message>
        <source>The game was not loaded.
%1</source>
        <translation>Гру не відкрито.
%1</translation>
    </message>
</context>
<context>
    <name>Packaging</name>
    <message>
        <source>Twenty-One Card Game</source>
        <extracomment>The menu entry&apos;s generic name, beside the game&apos;s own.</extracomment>
        <translation>Карткова гра в очко</translation>
    </message>
    <message>
        <source>Play twenty-one against the dealer with a bankroll of play money</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>Грайте в очко проти дилера на ігрові гроші</translation>
    </message>
    <message>
        <source>cards;twenty-one;21;dealer;</source>
        <extracomment>Words a menu search finds the game by, each ended by a semicolon, the last one too.</extracomment>
        <translation>карти;очко;двадцять одне;21;дилер;</translation>
    </message>
    <message>
        <source>Twenty-one against the dealer with play money</source>
        <extracomment>The software centre&apos;s one line about the game.</extracomment>
        <translation>Очко проти дилера на ігрові гроші</translation>
    </message>
    <message>
        <source>Tallyvine is a single-player card game of twenty-one. Sit at the green table against the dealer with a bankroll of play money, place a bid before every hand, then draw cards with &quot;Hit Me&quot; or stand with &quot;Hold&quot;. The dealer plays out its own hand by a fixed rule: it draws to 17.</source>
        <extracomment>The software centre&apos;s description, first paragraph; the buttons as the table names them.</extracomment>
        <translation>Tallyvine — карткова гра в очко для одного гравця. Сядьте за зелений стіл навпроти дилера із запасом ігрових грошей, перед кожною роздачею зробіть ставку, а потім беріть карти кнопкою «Ще» або зупиніться кнопкою «Досить». Дилер розігрує свої карти за сталим правилом: він бере карти до 17.</translation>
    </message>
    <message>
        <source>Every result is announced and the next hand is dealt at once. The player&apos;s name and bankroll can be kept between games in small saved-game files.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>Кожен результат оголошується, і наступна роздача починається одразу. Ім’я гравця та його гроші можна зберігати між іграми в невеликих файлах збереженої гри.</translation>
    </message>
    <message>
        <source>The first release.</source>
        <extracomment>The note of the release 1.0 in the software centre.</extracomment>
        <translation>Перший випуск.</translation>
    </message>
    <message>
        <source>Tallyvine saved game</source>
        <extracomment>The file type&apos;s name, as a file manager shows it for a .sve file.</extracomment>
        <translation>Збережена гра Tallyvine</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Так</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>Writing the file failed: %1</source>
        <translation>Не вдалося записати файл: %1</translation>
    </message>
    <message>
        <source>Reading the file failed: %1</source>
        <translation>Не вдалося прочитати файл: %1</translation>
    </message>
    <message>
        <source>This is not an ordinary file, so it cannot hold a saved game.</source>
        <translation>Це не звичайний файл, тому в ньому не може бути збереженої гри.</translation>
    </message>
    <message>
        <source>The file ends before the value of record %1, so it is too short to be a saved game.</source>
        <translation>Файл обривається перед значенням запису %1, тож він закороткий для збереженої гри.</translation>
    </message>
    <message>
        <source>Moving to record %1 failed: %2</source>
        <translation>Не вдалося перейти до запису %1: %2</translation>
    </message>
    <message>
        <source>The player&apos;s name is too long. %1</source>
        <translation>Ім’я гравця задовге. %1</translation>
    </message>
    <message>
        <source>The money is too long. %1</source>
        <translation>Запис суми грошей задовгий. %1</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>Не вдається відкрити файл: %1</translation>
    </message>
    <message>
        <source>The file cannot be replaced, since its folder cannot be written to: %1</source>
        <translation>Файл не можна замінити, бо до його папки заборонено запис: %1</translation>
    </message>
    <message>
        <source>The file&apos;s permissions cannot be kept: %1</source>
        <translation>Не вдається зберегти права доступу до файлу: %1</translation>
    </message>
    <message numerus="yes">
        <source>It has %n characters, and a saved game holds at most %1.</source>
        <translation>
            <numerusform>У ньому %n символ, а збережена гра вміщує щонайбільше %1.</numerusform>
            <numerusform>У ньому %n символи, а збережена гра вміщує щонайбільше %1.</numerusform>
            <numerusform>У ньому %n символів, а збережена гра вміщує щонайбільше %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to the end of the file failed: %1</source>
        <translation>Не вдалося перейти в кінець файлу: %1</translation>
    </message>
    <message numerus="yes">
        <source>Record %1 of the file gives a text length of %n bytes, which runs past the record, so it is not a saved game.</source>
        <translation>
            <numerusform>Запис %1 файлу вказує довжину тексту %n байт, що виходить за межі запису, тому це не збережена гра.</numerusform>
            <numerusform>Запис %1 файлу вказує довжину тексту %n байти, що виходить за межі запису, тому це не збережена гра.</numerusform>
            <numerusform>Запис %1 файлу вказує довжину тексту %n байтів, що виходить за межі запису, тому це не збережена гра.</numerusform>
        </translation>
    </message>
    <message>
        <source>Record %1 of the file holds a value of an unknown kind (tag %2), so it is not a saved game.</source>
        <translation>Запис %1 файлу містить значення невідомого типу (мітка %2), тому це не збережена гра.</translation>
    </message>
    <message>
        <source>There is no saved game of this name: the file does not exist.</source>
        <translation>Збереженої гри з такою назвою немає: файл не існує.</translation>
    </message>
    <message>
        <source>The file is a symbolic link that leads round in a loop, so it leads to no file.</source>
        <translation>Файл — символьне посилання, що утворює петлю, тому воно не веде до жодного файлу.</translation>
    </message>
    <message>
        <source>The name is longer than the system allows: a file&apos;s name holds at most %1 bytes, a whole path %2.</source>
        <translation>Назва довша, ніж дозволяє система: назва файлу може мати щонайбільше %1 байтів, а повний шлях — %2.</translation>
    </message>
    <message>
        <source>Record %1 of the file holds no amount of money, so it is not a saved game.</source>
        <translation>Запис %1 файлу не містить суми грошей, тому це не збережена гра.</translation>
    </message>
</context>
<context>
    <name>TableMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>&amp;Зберегти гру</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>&amp;Відкрити гру</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ви&amp;хід</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Налаштування</translation>
    </message>
    <message>
        <source>Default &amp;Bid</source>
        <translation>Типова &amp;ставка</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Про гру...</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>Dealer&apos;s Hand</source>
        <translation>Карти дилера</translation>
    </message>
    <message>
        <source>Player&apos;s Hand</source>
        <translation>Карти гравця</translation>
    </message>
    <message>
        <source> Dealer&apos;s Total  </source>
        <translation>Очки дилера</translation>
    </message>
    <message>
        <source>Player&apos;s Total </source>
        <translation>Очки гравця</translation>
    </message>
    <message>
        <source>POT</source>
        <translation>БАНК</translation>
    </message>
    <message>
        <source>Money Left  $</source>
        <translation>Залишок  $</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Досить</translation>
    </message>
    <message>
        <source>Hit Me</source>
        <translation>Ще</translation>
    </message>
    <message>
        <source>BID</source>
        <translation>СТАВКА</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>Введіть своє ім’я</translation>
    </message>
    <message>
        <source>Tallyvine You Win</source>
        <translation>Tallyvine! Ви виграли</translation>
    </message>
    <message>
        <source>You Bust. Dealer Wins</source>
        <translation>Перебір. Дилер виграв</translation>
    </message>
    <message>
        <source>You Lose</source>
        <translation>Ви програли</translation>
    </message>
    <message>
        <source>Dealer Bust. You Win</source>
        <translation>У дилера перебір. Ви виграли</translation>
    </message>
    <message>
        <source>You Win</source>
        <translation>Ви виграли</translation>
    </message>
    <message>
        <source>PUSH</source>
        <translation>НІЧИЯ</translation>
    </message>
    <message>
        <source>Dealer&apos;s total</source>
        <translation>Очки дилера</translation>
    </message>
    <message>
        <source>Player&apos;s total</source>
        <translation>Очки гравця</translation>
    </message>
    <message>
        <source>Pot</source>
        <translation>Банк</translation>
    </message>
    <message>
        <source>Money left</source>
        <translation>Залишок грошей</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <extracomment>The caption over the player&apos;s cards; %1 the player&apos;s name.</extracomment>
        <translation>Карти: %1</translation>
    </message>
    <message numerus="yes">
        <source>You have %n dollars left. Minimum Bid $%1. Place your Bid</source>
        <extracomment>%1 the minimum bid.</extracomment>
        <translation>
            <numerusform>У вас залишився %n долар. Мінімальна ставка %1 $. Зробіть ставку</numerusform>
            <numerusform>У вас залишилося %n долари. Мінімальна ставка %1 $. Зробіть ставку</numerusform>
            <numerusform>У вас залишилося %n доларів. Мінімальна ставка %1 $. Зробіть ставку</numerusform>
        </translation>
    </message>
    <message>
        <source>You have %1 dollars left. Minimum Bid $%2. Place your Bid</source>
        <extracomment>%1 an amount with a fraction of a dollar (&quot;484.5&quot;); %2 the minimum bid.</extracomment>
        <translation>У вас залишилося %1 долара. Мінімальна ставка %2 $. Зробіть ставку</translation>
    </message>
    <message>
        <source>Welcome back %1</source>
        <translation>З поверненням, %1</translation>
    </message>
    <message>
        <source>The saved game could not be updated.
%1</source>
        <extracomment>%1 the reason, on lines of its own.</extracomment>
        <translation>Не вдалося оновити збережену гру.
%1</translation>
    </message>
    <message>
        <source>You do not have enouph money to continue playing.  Do you wish to start a new game???</source>
        <translation>У вас недостатньо грошей, щоб грати далі. Почати нову гру?</translation>
    </message>
    <message>
        <source>%1; total %2.</source>
        <extracomment>%1 the card as its slot says it (&quot;Your card 3: king of hearts&quot;), %2 the new total.</extracomment>
        <translation>%1; разом %2.</translation>
    </message>
    <message>
        <source>%1. %2.</source>
        <extracomment>Two figures as the table says them: &quot;Money left: 510 dollars&quot;, &quot;Pot: 20 dollars&quot;.</extracomment>
        <translation>%1. %2.</translation>
    </message>
    <message>
        <source>Default bid</source>
        <translation>Типова ставка</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letters %1: it writes names in the Western European letters of Windows. The nearest name it can keep is offered instead.</source>
        <extracomment>%1 the letters of the name a saved game cannot keep, listed as the language lists things: &quot;Ł, ż and ć&quot;.</extracomment>
        <translation>У файлі збереженої гри не можна записати такі символи: %1. Імена в ньому зберігаються лише латиницею (західноєвропейська кодова сторінка Windows). Пропонуємо найближче ім’я, яке можна зберегти.</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>before a vowel</comment>
        <extracomment>The caption over the player&apos;s cards when the name starts with a vowel (&quot;Ana&quot;); %1 the player&apos;s name. Where the language says it as before any other name, the same.</extracomment>
        <translation>Карти: %1</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>before a vowel, after s, x or z</comment>
        <extracomment>The caption over the player&apos;s cards when the name starts with a vowel and ends in s, x or z (&quot;Anders&quot;, &quot;Inez&quot;); %1 the player&apos;s name. Where the language says it as for any other name, the same.</extracomment>
        <translation>Карти: %1</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>after s, x or z</comment>
        <extracomment>The caption over the player&apos;s cards when the name ends in s, x or z (&quot;Lars&quot;, &quot;Max&quot;); %1 the player&apos;s name. Where the language says it as after any other name, the same.</extracomment>
        <translation>Карти: %1</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>Чирви</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>Трефи</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>Піки</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>Бубни</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>туз</translation>
    </message>
    <message>
        <source>two</source>
        <translation>двійка</translation>
    </message>
    <message>
        <source>three</source>
        <translation>трійка</translation>
    </message>
    <message>
        <source>four</source>
        <translation>четвірка</translation>
    </message>
    <message>
        <source>five</source>
        <translation>п’ятірка</translation>
    </message>
    <message>
        <source>six</source>
        <translation>шістка</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>сімка</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>вісімка</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>дев’ятка</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>десятка</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>валет</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>дама</translation>
    </message>
    <message>
        <source>king</source>
        <translation>король</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>закрита</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>Dealer&apos;s card %1: %2</source>
        <extracomment>%1 the slot from 1 to 5, %2 the card, &quot;face down&quot; or &quot;empty&quot;.</extracomment>
        <translation>Карта дилера %1: %2</translation>
    </message>
    <message>
        <source>Your card %1: %2</source>
        <translation>Ваша карта %1: %2</translation>
    </message>
    <message>
        <source>%1 dollar</source>
        <extracomment>One dollar, or minus one; %1 the amount as the game writes it.</extracomment>
        <translation>%1 долар</translation>
    </message>
    <message>
        <source>%1 dollars</source>
        <extracomment>An amount with a fraction of a dollar (&quot;484.5&quot;, &quot;1.0&quot;).</extracomment>
        <translation>%1 долара</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A caption and its figure: &quot;Pot: 20 dollars&quot;, &quot;Player&apos;s total: 18&quot;.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Your cards: %1; total %2.</source>
        <translation>Ваші карти: %1; разом %2.</translation>
    </message>
    <message>
        <source>Dealer shows %1.</source>
        <translation>Відкрита карта дилера — %1.</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards: %1; total %2.</source>
        <translation>Карти дилера: %1; разом %2.</translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars</source>
        <comment>whole</comment>
        <extracomment>A whole amount, negative or beyond any count too (&quot;-5&quot;, &quot;12345678901234&quot;); %1 the amount as the game writes it. The form follows the amount as a count would.</extracomment>
        <translation>
            <numerusform>%1 долар</numerusform>
            <numerusform>%1 долари</numerusform>
            <numerusform>%1 доларів</numerusform>
        </translation>
    </message>
    <message>
        <source>ace of hearts</source>
        <extracomment>A card&apos;s name as a player says it. Each card has a text of its own, so that the suit can agree with the rank where the language wants it to (&quot;srdcová sedmička&quot;).</extracomment>
        <translation>туз чирв</translation>
    </message>
    <message>
        <source>two of hearts</source>
        <translation>двійка чирв</translation>
    </message>
    <message>
        <source>three of hearts</source>
        <translation>трійка чирв</translation>
    </message>
    <message>
        <source>four of hearts</source>
        <translation>четвірка чирв</translation>
    </message>
    <message>
        <source>five of hearts</source>
        <translation>п’ятірка чирв</translation>
    </message>
    <message>
        <source>six of hearts</source>
        <translation>шістка чирв</translation>
    </message>
    <message>
        <source>seven of hearts</source>
        <translation>сімка чирв</translation>
    </message>
    <message>
        <source>eight of hearts</source>
        <translation>вісімка чирв</translation>
    </message>
    <message>
        <source>nine of hearts</source>
        <translation>дев’ятка чирв</translation>
    </message>
    <message>
        <source>ten of hearts</source>
        <translation>десятка чирв</translation>
    </message>
    <message>
        <source>jack of hearts</source>
        <translation>валет чирв</translation>
    </message>
    <message>
        <source>queen of hearts</source>
        <translation>дама чирв</translation>
    </message>
    <message>
        <source>king of hearts</source>
        <translation>король чирв</translation>
    </message>
    <message>
        <source>ace of clubs</source>
        <translation>туз треф</translation>
    </message>
    <message>
        <source>two of clubs</source>
        <translation>двійка треф</translation>
    </message>
    <message>
        <source>three of clubs</source>
        <translation>трійка треф</translation>
    </message>
    <message>
        <source>four of clubs</source>
        <translation>четвірка треф</translation>
    </message>
    <message>
        <source>five of clubs</source>
        <translation>п’ятірка треф</translation>
    </message>
    <message>
        <source>six of clubs</source>
        <translation>шістка треф</translation>
    </message>
    <message>
        <source>seven of clubs</source>
        <translation>сімка треф</translation>
    </message>
    <message>
        <source>eight of clubs</source>
        <translation>вісімка треф</translation>
    </message>
    <message>
        <source>nine of clubs</source>
        <translation>дев’ятка треф</translation>
    </message>
    <message>
        <source>ten of clubs</source>
        <translation>десятка треф</translation>
    </message>
    <message>
        <source>jack of clubs</source>
        <translation>валет треф</translation>
    </message>
    <message>
        <source>queen of clubs</source>
        <translation>дама треф</translation>
    </message>
    <message>
        <source>king of clubs</source>
        <translation>король треф</translation>
    </message>
    <message>
        <source>ace of spades</source>
        <translation>туз пік</translation>
    </message>
    <message>
        <source>two of spades</source>
        <translation>двійка пік</translation>
    </message>
    <message>
        <source>three of spades</source>
        <translation>трійка пік</translation>
    </message>
    <message>
        <source>four of spades</source>
        <translation>четвірка пік</translation>
    </message>
    <message>
        <source>five of spades</source>
        <translation>п’ятірка пік</translation>
    </message>
    <message>
        <source>six of spades</source>
        <translation>шістка пік</translation>
    </message>
    <message>
        <source>seven of spades</source>
        <translation>сімка пік</translation>
    </message>
    <message>
        <source>eight of spades</source>
        <translation>вісімка пік</translation>
    </message>
    <message>
        <source>nine of spades</source>
        <translation>дев’ятка пік</translation>
    </message>
    <message>
        <source>ten of spades</source>
        <translation>десятка пік</translation>
    </message>
    <message>
        <source>jack of spades</source>
        <translation>валет пік</translation>
    </message>
    <message>
        <source>queen of spades</source>
        <translation>дама пік</translation>
    </message>
    <message>
        <source>king of spades</source>
        <translation>король пік</translation>
    </message>
    <message>
        <source>ace of diamonds</source>
        <translation>туз бубон</translation>
    </message>
    <message>
        <source>two of diamonds</source>
        <translation>двійка бубон</translation>
    </message>
    <message>
        <source>three of diamonds</source>
        <translation>трійка бубон</translation>
    </message>
    <message>
        <source>four of diamonds</source>
        <translation>четвірка бубон</translation>
    </message>
    <message>
        <source>five of diamonds</source>
        <translation>п’ятірка бубон</translation>
    </message>
    <message>
        <source>six of diamonds</source>
        <translation>шістка бубон</translation>
    </message>
    <message>
        <source>seven of diamonds</source>
        <translation>сімка бубон</translation>
    </message>
    <message>
        <source>eight of diamonds</source>
        <translation>вісімка бубон</translation>
    </message>
    <message>
        <source>nine of diamonds</source>
        <translation>дев’ятка бубон</translation>
    </message>
    <message>
        <source>ten of diamonds</source>
        <translation>десятка бубон</translation>
    </message>
    <message>
        <source>jack of diamonds</source>
        <translation>валет бубон</translation>
    </message>
    <message>
        <source>queen of diamonds</source>
        <translation>дама бубон</translation>
    </message>
    <message>
        <source>king of diamonds</source>
        <translation>король бубон</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <comment>letters</comment>
        <extracomment>The last item of a list of letters, for those left out of it: &quot;Ж, Щ, Ю, Я, Ь, Ы and 12 more&quot;.</extracomment>
        <translation>
            <numerusform>ще %n</numerusform>
            <numerusform>ще %n</numerusform>
            <numerusform>ще %n</numerusform>
        </translation>
    </message>
    <message>
        <source>A saved game cannot keep the letter %1: it writes names in the Western European letters of Windows. The nearest name it can keep is offered instead.</source>
        <extracomment>%1 the one letter of the name a saved game cannot keep, such as &quot;Ł&quot;.</extracomment>
        <translation>У файлі збереженої гри не можна записати такий символ: %1. Імена в ньому зберігаються лише латиницею (західноєвропейська кодова сторінка Windows). Пропонуємо найближче ім’я, яке можна зберегти.</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letter %1: it writes names in the Western European letters of Windows. Please enter the name in Latin letters.</source>
        <extracomment>%1 the one letter of the name a saved game cannot keep, which has no spelling in Latin letters the game could offer, such as &quot;山&quot;.</extracomment>
        <translation>У файлі збереженої гри не можна записати такий символ: %1. Імена в ньому зберігаються лише латиницею (західноєвропейська кодова сторінка Windows). Введіть ім’я латинськими літерами.</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letters %1: it writes names in the Western European letters of Windows. Please enter the name in Latin letters.</source>
        <extracomment>%1 the letters of the name a saved game cannot keep, listed as the language lists things (&quot;山, 田, 太 and 郎&quot;); the game has no spelling of them in Latin letters to offer.</extracomment>
        <translation>У файлі збереженої гри не можна записати такі символи: %1. Імена в ньому зберігаються лише латиницею (західноєвропейська кодова сторінка Windows). Введіть ім’я латинськими літерами.</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 dollars left. Minimum Bid $%2. Place your Bid</source>
        <comment>whole</comment>
        <extracomment>%1 a whole amount too large to count (&quot;12345678901&quot;), %2 the minimum bid. The form follows the amount as a count would.</extracomment>
        <translation>
            <numerusform>У вас залишився %1 долар. Мінімальна ставка %2 $. Зробіть ставку</numerusform>
            <numerusform>У вас залишилося %1 долари. Мінімальна ставка %2 $. Зробіть ставку</numerusform>
            <numerusform>У вас залишилося %1 доларів. Мінімальна ставка %2 $. Зробіть ставку</numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <comment>unnamed</comment>
        <extracomment>The name of a player who gave none, as the welcome back says it: &quot;Welcome back Player&quot;.</extracomment>
        <translation>Гравцю</translation>
    </message>
</context>
<context>
    <name>TitleWindow</name>
    <message>
        <source>Presents</source>
        <translation>представляє</translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation>Автор:</translation>
    </message>
    <message>
        <source>Created By: %1</source>
        <translation>Автор: %1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Нова гра</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Відкрити
гру</translation>
    </message>
    <message>
        <source>Press Escape to skip the title, Tab to reach New Game and Load Game, Space to choose.</source>
        <translation>Escape пропускає заставку, Tab веде до кнопок «Нова гра» і «Відкрити гру», пробіл вибирає.</translation>
    </message>
</context>
</TS>
