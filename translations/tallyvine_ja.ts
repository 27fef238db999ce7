<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutBox</name>
    <message>
        <source>About...</source>
        <translation>Tallyvine について</translation>
    </message>
    <message>
        <source>Ver %1</source>
        <extracomment>%1 the game&apos;s version (&quot;1.0&quot;), after an abbreviation of &quot;version&quot;.</extracomment>
        <translation>Ver.%1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <extracomment>%1 the game&apos;s name, %2 its version as the box shows it (&quot;Ver 1.0&quot;).</extracomment>
        <translation>%1、%2。</translation>
    </message>
</context>
<context>
    <name>FileChoiceDialog</name>
    <message>
        <source>Save</source>
        <translation>セーブ</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>ロード</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取り消し</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Invalid File Name</source>
        <translation>無効なファイル名</translation>
    </message>
    <message>
        <source>The game was not saved.
%1</source>
        <translation>ゲームをセーブできませんでした。
%1</translation>
    </message>
    <message>
        <source>Tab moves through the folders, the files, the file name, Save and Cancel. Enter opens a folder or takes a file&apos;s name; Enter in the file name saves.</source>
        <translation>Tab キーでフォルダー、ファイル、ファイル名、［セーブ］、［取り消し］の順に移動します。Enter キーでフォルダーを開くか、ファイルの名前を取り込みます。ファイル名の欄で Enter キーを押すとセーブします。</translation>
    </message>
    <message>
        <source>Tab moves through the folders, the files, the file name, Load and Cancel. Enter opens a folder or takes a file&apos;s name; Enter in the file name loads.</source>
        <translation>Tab キーでフォルダー、ファイル、ファイル名、［ロード］、［取り消し］の順に移動します。Enter キーでフォルダーを開くか、ファイルの名前を取り込みます。ファイル名の欄で Enter キーを押すとロードします。</translation>
    </message>
    <message>
        <source>Saved %1 in %2.</source>
        <extracomment>%1 the file&apos;s name, %2 its folder.</extracomment>
        <translation>%1 を %2 にセーブしました。</translation>
    </message>
    <message>
        <source>current folder</source>
        <translation>現在のフォルダー</translation>
    </message>
    <message>
        <source>The game was not loaded.
%1</source>
        <translation>ゲームをロードできませんでした。
%1</translation>
    </message>
</context>
<context>
    <name>Packaging</name>
    <message>
        <source>Twenty-One Card Game</source>
        <extracomment>The menu entry&apos;s generic name, beside the game&apos;s own.</extracomment>
        <translation>トランプゲーム「21」</translation>
    </message>
    <message>
        <source>Play twenty-one against the dealer with a bankroll of play money</source>
        <extracomment>The menu entry&apos;s tooltip.</extracomment>
        <translation>ディーラーを相手に、ゲーム用のお金で21を遊びます</translation>
    </message>
    <message>
        <source>cards;twenty-one;21;dealer;</source>
        <extracomment>Words a menu search finds the game by, each ended by a semicolon, the last one too.</extracomment>
        <translation>トランプ;カード;21;ディーラー;</translation>
    </message>
    <message>
        <source>Twenty-one against the dealer with play money</source>
        <extracomment>The software centre&apos;s one line about the game.</extracomment>
        <translation>ゲーム用のお金でディーラーと遊ぶ21</translation>
    </message>
    <message>
        <source>Tallyvine is a single-player card game of twenty-one. Sit at the green table against the dealer with a bankroll of play money, place a bid before every hand, then draw cards with &quot;Hit Me&quot; or stand with &quot;Hold&quot;. The dealer plays out its own hand by a fixed rule: it draws to 17.</source>
        <extracomment>The software centre&apos;s description, first paragraph; the buttons as the table names them.</extracomment>
        <translation>Tallyvine は一人で遊ぶ21のトランプゲームです。ゲーム用のお金を持って緑のテーブルにつき、ディーラーと対戦します。毎回の勝負の前にベットし、「ヒット」でカードを引くか、「スタンド」でカードを引くのをやめます。ディーラーは決まったルールで自分の手を進め、合計が17以上になるまでカードを引きます。</translation>
    </message>
    <message>
        <source>Every result is announced and the next hand is dealt at once. The player&apos;s name and bankroll can be kept between games in small saved-game files.</source>
        <extracomment>The software centre&apos;s description, second paragraph.</extracomment>
        <translation>勝負の結果はその都度知らされ、すぐに次の手札が配られます。プレイヤーの名前と所持金は、小さなセーブファイルに保存して次のゲームに持ち越せます。</translation>
    </message>
    <message>
        <source>The first release.</source>
        <extracomment>The note of the release 1.0 in the software centre.</extracomment>
        <translation>最初のリリースです。</translation>
    </message>
    <message>
        <source>Tallyvine saved game</source>
        <extracomment>The file type&apos;s name, as a file manager shows it for a .sve file.</extracomment>
        <translation>Tallyvine のセーブデータ</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>Writing the file failed: %1</source>
        <translation>ファイルを書き込めませんでした：%1</translation>
    </message>
    <message>
        <source>Reading the file failed: %1</source>
        <translation>ファイルを読み込めませんでした：%1</translation>
    </message>
    <message>
        <source>This is not an ordinary file, so it cannot hold a saved game.</source>
        <translation>通常のファイルではないため、セーブデータを格納できません。</translation>
    </message>
    <message>
        <source>The file ends before the value of record %1, so it is too short to be a saved game.</source>
        <translation>ファイルがレコード %1 の値より前で終わっています。セーブデータとしては短すぎます。</translation>
    </message>
    <message>
        <source>Moving to record %1 failed: %2</source>
        <translation>レコード %1 に移動できませんでした：%2</translation>
    </message>
    <message>
        <source>The player&apos;s name is too long. %1</source>
        <translation>プレイヤーの名前が長すぎます。%1</translation>
    </message>
    <message>
        <source>The money is too long. %1</source>
        <translation>所持金の文字数が多すぎます。%1</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1</source>
        <translation>ファイルを開けません：%1</translation>
    </message>
    <message>
        <source>The file cannot be replaced, since its folder cannot be written to: %1</source>
        <translation>フォルダーに書き込めないため、ファイルを置き換えられません：%1</translation>
    </message>
    <message>
        <source>The file&apos;s permissions cannot be kept: %1</source>
        <translation>ファイルのアクセス権を保持できません：%1</translation>
    </message>
    <message numerus="yes">
        <source>It has %n characters, and a saved game holds at most %1.</source>
        <translation>
            <numerusform>%n 文字ありますが、セーブデータに入るのは %1 文字までです。</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving to the end of the file failed: %1</source>
        <translation>ファイルの末尾に移動できませんでした：%1</translation>
    </message>
    <message numerus="yes">
        <source>Record %1 of the file gives a text length of %n bytes, which runs past the record, so it is not a saved game.</source>
        <translation>
            <numerusform>ファイルのレコード %1 が示すテキストの長さ（%n バイト）はレコードを超えています。セーブデータではありません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Record %1 of the file holds a value of an unknown kind (tag %2), so it is not a saved game.</source>
        <translation>ファイルのレコード %1 に不明な種類の値（タグ %2）があります。セーブデータではありません。</translation>
    </message>
    <message>
        <source>There is no saved game of this name: the file does not exist.</source>
        <translation>この名前のセーブデータはありません。ファイルが存在しません。</translation>
    </message>
    <message>
        <source>The file is a symbolic link that leads round in a loop, so it leads to no file.</source>
        <translation>このファイルは循環するシンボリックリンクのため、どのファイルにもたどり着きません。</translation>
    </message>
    <message>
        <source>The name is longer than the system allows: a file&apos;s name holds at most %1 bytes, a whole path %2.</source>
        <translation>名前がシステムの上限を超えています。ファイル名は最大 %1 バイト、パス全体は最大 %2 バイトです。</translation>
    </message>
    <message>
        <source>Record %1 of the file holds no amount of money, so it is not a saved game.</source>
        <translation>ファイルのレコード %1 に金額がありません。セーブデータではありません。</translation>
    </message>
</context>
<context>
    <name>TableMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新しいゲーム(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Save Game</source>
        <translation>ゲームをセーブ(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Load Game</source>
        <translation>ゲームをロード(&amp;L)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>Default &amp;Bid</source>
        <translation>既定のベット額(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
</context>
<context>
    <name>TableText</name>
    <message>
        <source>Dealer&apos;s Hand</source>
        <translation>ディーラー</translation>
    </message>
    <message>
        <source>Player&apos;s Hand</source>
        <translation>プレイヤーの手札</translation>
    </message>
    <message>
        <source> Dealer&apos;s Total  </source>
        <translation>ディーラー
合計</translation>
    </message>
    <message>
        <source>Player&apos;s Total </source>
        <translation>あなたの
合計</translation>
    </message>
    <message>
        <source>POT</source>
        <translation>ポット</translation>
    </message>
    <message>
        <source>Money Left  $</source>
        <translation>所持金  $</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>スタンド</translation>
    </message>
    <message>
        <source>Hit Me</source>
        <translation>ヒット</translation>
    </message>
    <message>
        <source>BID</source>
        <translation>ベット</translation>
    </message>
    <message>
        <source>Enter Your Name</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <source>Tallyvine You Win</source>
        <translation>Tallyvine！あなたの勝ち</translation>
    </message>
    <message>
        <source>You Bust. Dealer Wins</source>
        <translation>バースト。ディーラーの勝ち</translation>
    </message>
    <message>
        <source>You Lose</source>
        <translation>あなたの負け</translation>
    </message>
    <message>
        <source>Dealer Bust. You Win</source>
        <translation>ディーラーがバースト。あなたの勝ち</translation>
    </message>
    <message>
        <source>You Win</source>
        <translation>あなたの勝ち</translation>
    </message>
    <message>
        <source>PUSH</source>
        <translation>引き分け</translation>
    </message>
    <message>
        <source>Dealer&apos;s total</source>
        <translation>ディーラーの合計</translation>
    </message>
    <message>
        <source>Player&apos;s total</source>
        <translation>プレイヤーの合計</translation>
    </message>
    <message>
        <source>Pot</source>
        <translation>ポット</translation>
    </message>
    <message>
        <source>Money left</source>
        <translation>所持金</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <extracomment>The caption over the player&apos;s cards; %1 the player&apos;s name.</extracomment>
        <translation>%1の手札</translation>
    </message>
    <message numerus="yes">
        <source>You have %n dollars left. Minimum Bid $%1. Place your Bid</source>
        <extracomment>%1 the minimum bid.</extracomment>
        <translation>
            <numerusform>所持金は残り%nドルです。最低ベット額は%1ドルです。ベット額を入力してください。</numerusform>
        </translation>
    </message>
    <message>
        <source>You have %1 dollars left. Minimum Bid $%2. Place your Bid</source>
        <extracomment>%1 an amount with a fraction of a dollar (&quot;484.5&quot;); %2 the minimum bid.</extracomment>
        <translation>所持金は残り%1ドルです。最低ベット額は%2ドルです。ベット額を入力してください。</translation>
    </message>
    <message>
        <source>Welcome back %1</source>
        <translation>おかえりなさい、%1さん</translation>
    </message>
    <message>
        <source>The saved game could not be updated.
%1</source>
        <extracomment>%1 the reason, on lines of its own.</extracomment>
        <translation>セーブデータを更新できませんでした。
%1</translation>
    </message>
    <message>
        <source>You do not have enouph money to continue playing.  Do you wish to start a new game???</source>
        <translation>所持金が足りないため、続けられません。新しいゲームを始めますか？</translation>
    </message>
    <message>
        <source>%1; total %2.</source>
        <extracomment>%1 the card as its slot says it (&quot;Your card 3: king of hearts&quot;), %2 the new total.</extracomment>
        <translation>%1、合計%2。</translation>
    </message>
    <message>
        <source>%1. %2.</source>
        <extracomment>Two figures as the table says them: &quot;Money left: 510 dollars&quot;, &quot;Pot: 20 dollars&quot;.</extracomment>
        <translation>%1。%2。</translation>
    </message>
    <message>
        <source>Default bid</source>
        <translation>既定のベット額</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letters %1: it writes names in the Western European letters of Windows. The nearest name it can keep is offered instead.</source>
        <extracomment>%1 the letters of the name a saved game cannot keep, listed as the language lists things: &quot;Ł, ż and ć&quot;.</extracomment>
        <translation>次の文字はセーブデータに保存できません：%1。名前は Windows の西ヨーロッパ言語用の文字コードで保存されるためです。代わりに、保存できる最も近い名前を提案します。</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>before a vowel</comment>
        <extracomment>The caption over the player&apos;s cards when the name starts with a vowel (&quot;Ana&quot;); %1 the player&apos;s name. Where the language says it as before any other name, the same.</extracomment>
        <translation>%1の手札</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>before a vowel, after s, x or z</comment>
        <extracomment>The caption over the player&apos;s cards when the name starts with a vowel and ends in s, x or z (&quot;Anders&quot;, &quot;Inez&quot;); %1 the player&apos;s name. Where the language says it as for any other name, the same.</extracomment>
        <translation>%1の手札</translation>
    </message>
    <message>
        <source>%1&apos;s Hand</source>
        <comment>after s, x or z</comment>
        <extracomment>The caption over the player&apos;s cards when the name ends in s, x or z (&quot;Lars&quot;, &quot;Max&quot;); %1 the player&apos;s name. Where the language says it as after any other name, the same.</extracomment>
        <translation>%1の手札</translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation>ハート</translation>
    </message>
    <message>
        <source>Clubs</source>
        <translation>クラブ</translation>
    </message>
    <message>
        <source>Spades</source>
        <translation>スペード</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>ダイヤ</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>エース</translation>
    </message>
    <message>
        <source>two</source>
        <translation>2</translation>
    </message>
    <message>
        <source>three</source>
        <translation>3</translation>
    </message>
    <message>
        <source>four</source>
        <translation>4</translation>
    </message>
    <message>
        <source>five</source>
        <translation>5</translation>
    </message>
    <message>
        <source>six</source>
        <translation>6</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>7</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>8</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>9</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>10</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>ジャック</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>クイーン</translation>
    </message>
    <message>
        <source>king</source>
        <translation>キング</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>裏向き</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Dealer&apos;s card %1: %2</source>
        <extracomment>%1 the slot from 1 to 5, %2 the card, &quot;face down&quot; or &quot;empty&quot;.</extracomment>
        <translation>ディーラーのカード%1：%2</translation>
    </message>
    <message>
        <source>Your card %1: %2</source>
        <translation>あなたのカード%1：%2</translation>
    </message>
    <message>
        <source>%1 dollar</source>
        <extracomment>One dollar, or minus one; %1 the amount as the game writes it.</extracomment>
        <translation>%1ドル</translation>
    </message>
    <message>
        <source>%1 dollars</source>
        <extracomment>An amount with a fraction of a dollar (&quot;484.5&quot;, &quot;1.0&quot;).</extracomment>
        <translation>%1ドル</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A caption and its figure: &quot;Pot: 20 dollars&quot;, &quot;Player&apos;s total: 18&quot;.</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Your cards: %1; total %2.</source>
        <translation>あなたの手札は%1、合計%2。</translation>
    </message>
    <message>
        <source>Dealer shows %1.</source>
        <translation>ディーラーの表向きのカードは%1。</translation>
    </message>
    <message>
        <source>Dealer&apos;s cards: %1; total %2.</source>
        <translation>ディーラーの手札は%1、合計%2。</translation>
    </message>
    <message numerus="yes">
        <source>%1 dollars</source>
        <comment>whole</comment>
        <extracomment>A whole amount, negative or beyond any count too (&quot;-5&quot;, &quot;12345678901234&quot;); %1 the amount as the game writes it. The form follows the amount as a count would.</extracomment>
        <translation>
            <numerusform>%1ドル</numerusform>
        </translation>
    </message>
    <message>
        <source>ace of hearts</source>
        <extracomment>A card&apos;s name as a player says it. Each card has a text of its own, so that the suit can agree with the rank where the language wants it to (&quot;srdcová sedmička&quot;).</extracomment>
        <translation>ハートのエース</translation>
    </message>
    <message>
        <source>two of hearts</source>
        <translation>ハートの2</translation>
    </message>
    <message>
        <source>three of hearts</source>
        <translation>ハートの3</translation>
    </message>
    <message>
        <source>four of hearts</source>
        <translation>ハートの4</translation>
    </message>
    <message>
        <source>five of hearts</source>
        <translation>ハートの5</translation>
    </message>
    <message>
        <source>six of hearts</source>
        <translation>ハートの6</translation>
    </message>
    <message>
        <source>seven of hearts</source>
        <translation>ハートの7</translation>
    </message>
    <message>
        <source>eight of hearts</source>
        <translation>ハートの8</translation>
    </message>
    <message>
        <source>nine of hearts</source>
        <translation>ハートの9</translation>
    </message>
    <message>
        <source>ten of hearts</source>
        <translation>ハートの10</translation>
    </message>
    <message>
        <source>jack of hearts</source>
        <translation>ハートのジャック</translation>
    </message>
    <message>
        <source>queen of hearts</source>
        <translation>ハートのクイーン</translation>
    </message>
    <message>
        <source>king of hearts</source>
        <translation>ハートのキング</translation>
    </message>
    <message>
        <source>ace of clubs</source>
        <translation>クラブのエース</translation>
    </message>
    <message>
        <source>two of clubs</source>
        <translation>クラブの2</translation>
    </message>
    <message>
        <source>three of clubs</source>
        <translation>クラブの3</translation>
    </message>
    <message>
        <source>four of clubs</source>
        <translation>クラブの4</translation>
    </message>
    <message>
        <source>five of clubs</source>
        <translation>クラブの5</translation>
    </message>
    <message>
        <source>six of clubs</source>
        <translation>クラブの6</translation>
    </message>
    <message>
        <source>seven of clubs</source>
        <translation>クラブの7</translation>
    </message>
    <message>
        <source>eight of clubs</source>
        <translation>クラブの8</translation>
    </message>
    <message>
        <source>nine of clubs</source>
        <translation>クラブの9</translation>
    </message>
    <message>
        <source>ten of clubs</source>
        <translation>クラブの10</translation>
    </message>
    <message>
        <source>jack of clubs</source>
        <translation>クラブのジャック</translation>
    </message>
    <message>
        <source>queen of clubs</source>
        <translation>クラブのクイーン</translation>
    </message>
    <message>
        <source>king of clubs</source>
        <translation>クラブのキング</translation>
    </message>
    <message>
        <source>ace of spades</source>
        <translation>スペードのエース</translation>
    </message>
    <message>
        <source>two of spades</source>
        <translation>スペードの2</translation>
    </message>
    <message>
        <source>three of spades</source>
        <translation>スペードの3</translation>
    </message>
    <message>
        <source>four of spades</source>
        <translation>スペードの4</translation>
    </message>
    <message>
        <source>five of spades</source>
        <translation>スペードの5</translation>
    </message>
    <message>
        <source>six of spades</source>
        <translation>スペードの6</translation>
    </message>
    <message>
        <source>seven of spades</source>
        <translation>スペードの7</translation>
    </message>
    <message>
        <source>eight of spades</source>
        <translation>スペードの8</translation>
    </message>
    <message>
        <source>nine of spades</source>
        <translation>スペードの9</translation>
    </message>
    <message>
        <source>ten of spades</source>
        <translation>スペードの10</translation>
    </message>
    <message>
        <source>jack of spades</source>
        <translation>スペードのジャック</translation>
    </message>
    <message>
        <source>queen of spades</source>
        <translation>スペードのクイーン</translation>
    </message>
    <message>
        <source>king of spades</source>
        <translation>スペードのキング</translation>
    </message>
    <message>
        <source>ace of diamonds</source>
        <translation>ダイヤのエース</translation>
    </message>
    <message>
        <source>two of diamonds</source>
        <translation>ダイヤの2</translation>
    </message>
    <message>
        <source>three of diamonds</source>
        <translation>ダイヤの3</translation>
    </message>
    <message>
        <source>four of diamonds</source>
        <translation>ダイヤの4</translation>
    </message>
    <message>
        <source>five of diamonds</source>
        <translation>ダイヤの5</translation>
    </message>
    <message>
        <source>six of diamonds</source>
        <translation>ダイヤの6</translation>
    </message>
    <message>
        <source>seven of diamonds</source>
        <translation>ダイヤの7</translation>
    </message>
    <message>
        <source>eight of diamonds</source>
        <translation>ダイヤの8</translation>
    </message>
    <message>
        <source>nine of diamonds</source>
        <translation>ダイヤの9</translation>
    </message>
    <message>
        <source>ten of diamonds</source>
        <translation>ダイヤの10</translation>
    </message>
    <message>
        <source>jack of diamonds</source>
        <translation>ダイヤのジャック</translation>
    </message>
    <message>
        <source>queen of diamonds</source>
        <translation>ダイヤのクイーン</translation>
    </message>
    <message>
        <source>king of diamonds</source>
        <translation>ダイヤのキング</translation>
    </message>
    <message numerus="yes">
        <source>%n more</source>
        <comment>letters</comment>
        <extracomment>The last item of a list of letters, for those left out of it: &quot;Ж, Щ, Ю, Я, Ь, Ы and 12 more&quot;.</extracomment>
        <translation>
            <numerusform>ほか%n文字</numerusform>
        </translation>
    </message>
    <message>
        <source>A saved game cannot keep the letter %1: it writes names in the Western European letters of Windows. The nearest name it can keep is offered instead.</source>
        <extracomment>%1 the one letter of the name a saved game cannot keep, such as &quot;Ł&quot;.</extracomment>
        <translation>次の文字はセーブデータに保存できません：%1。名前は Windows の西ヨーロッパ言語用の文字コードで保存されるためです。代わりに、保存できる最も近い名前を提案します。</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letter %1: it writes names in the Western European letters of Windows. Please enter the name in Latin letters.</source>
        <extracomment>%1 the one letter of the name a saved game cannot keep, which has no spelling in Latin letters the game could offer, such as &quot;山&quot;.</extracomment>
        <translation>次の文字はセーブデータに保存できません：%1。名前は Windows の西ヨーロッパ言語用の文字コードで保存されるためです。名前をラテン文字（ローマ字）で入力してください。</translation>
    </message>
    <message>
        <source>A saved game cannot keep the letters %1: it writes names in the Western European letters of Windows. Please enter the name in Latin letters.</source>
        <extracomment>%1 the letters of the name a saved game cannot keep, listed as the language lists things (&quot;山, 田, 太 and 郎&quot;); the game has no spelling of them in Latin letters to offer.</extracomment>
        <translation>次の文字はセーブデータに保存できません：%1。名前は Windows の西ヨーロッパ言語用の文字コードで保存されるためです。名前をラテン文字（ローマ字）で入力してください。</translation>
    </message>
    <message numerus="yes">
        <source>You have %1 dollars left. Minimum Bid $%2. Place your Bid</source>
        <comment>whole</comment>
        <extracomment>%1 a whole amount too large to count (&quot;12345678901&quot;), %2 the minimum bid. The form follows the amount as a count would.</extracomment>
        <translation>
            <numerusform>所持金は残り%1ドルです。最低ベット額は%2ドルです。ベット額を入力してください</numerusform>
        </translation>
    </message>
    <message>
        <source>Player</source>
        <comment>unnamed</comment>
        <extracomment>The name of a player who gave none, as the welcome back says it: &quot;Welcome back Player&quot;.</extracomment>
        <translation>プレイヤー</translation>
    </message>
</context>
<context>
    <name>TitleWindow</name>
    <message>
        <source>Presents</source>
        <translation>提供</translation>
    </message>
    <message>
        <source>Created By:</source>
        <translation>制作：</translation>
    </message>
    <message>
        <source>Created By: %1</source>
        <translation>制作：%1</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>はじめから</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>つづきから</translation>
    </message>
    <message>
        <source>Press Escape to skip the title, Tab to reach New Game and Load Game, Space to choose.</source>
        <translation>Esc キーでタイトルを飛ばし、Tab キーで「はじめから」と「つづきから」に移動し、Space キーで選びます。</translation>
    </message>
</context>
</TS>
