// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/tablewindow.h"

#include "core/amount.h"
#include "platform/accessibility.h"
#include "platform/appearance.h"
#include "platform/controls.h"
#include "platform/periodictimer.h"
#include "platform/services.h"
#include "table/tablespeech.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

namespace tv {

namespace {

using namespace colours;

QString indexed(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

} // namespace

TableWindow::TableWindow(Services &services, QWidget *parent)
    : QMainWindow(parent), m_services(services)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tallyvine 1.0"));
    // A fixed single-line border: system menu and close box, no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setGeometry(twipsRect(-105, 525, 9210, 6330));
    createControls();
    createCardSlots();
    createTimers();
    prepareTableSpeech(*this);
    load();
}

TableWindow::~TableWindow() = default;

void TableWindow::createControls()
{
    auto *table = new QWidget(this);
    table->setObjectName(QStringLiteral("table"));
    setOpaqueBackground(table, Green);
    setCentralWidget(table);

    const auto label = [table](const char *name, const char *text, QRect place, QFont font,
                               Qt::Alignment alignment) {
        return makeLabel(table, QLatin1String(name), QString::fromUtf8(text), place, font,
                         alignment | Qt::AlignTop);
    };
    const QFont caption = windowFont(TimesNewRoman, 18, FontStyle::Bold);
    const QFont small = windowFont(MsSansSerif, 9.75);
    const QFont smallBold = windowFont(MsSansSerif, 9.75, FontStyle::Bold);

    Label1 =
        label("Label1", "Dealer's Hand", twipsRect(3720, 0, 2415, 375), caption, Qt::AlignLeft);
    label2 = label("label2", "Player's Hand", twipsRect(1200, 3120, 7335, 375), caption,
                   Qt::AlignHCenter);
    Label3 = label("Label3", " Dealer's Total  ", twipsRect(360, 480, 975, 495), smallBold,
                   Qt::AlignHCenter);
    dtotal = label("dtotal", "", twipsRect(600, 1080, 375, 255), small, Qt::AlignHCenter);
    setOpaqueBackground(dtotal, Cyan);
    Label4 = label("Label4", "Player's Total ", twipsRect(360, 3960, 855, 495), smallBold,
                   Qt::AlignHCenter);
    ptotal = label("ptotal", "", twipsRect(600, 4560, 375, 255), small, Qt::AlignHCenter);
    setOpaqueBackground(ptotal, Cyan);
    Label24 = label("Label24", "POT", twipsRect(4440, 2280, 735, 255), smallBold, Qt::AlignHCenter);
    setTextColour(Label24, Red);
    pot = label("pot", "", twipsRect(4200, 2640, 1215, 255), small, Qt::AlignHCenter);
    setOpaqueBackground(pot, Yellow);
    Label23 =
        label("Label23", "Money Left  $", twipsRect(3840, 3600, 1215, 255), small, Qt::AlignLeft);
    setOpaqueBackground(Label23, Blue);
    setTextColour(Label23, White);
    money = label("money", "100", twipsRect(5040, 3600, 855, 255), small, Qt::AlignRight);
    setOpaqueBackground(money, Blue);
    setTextColour(money, Yellow);
    tvlabel = label("tvlabel", "Tally               vine", twipsRect(960, 2280, 7935, 1215),
                    windowFont(TimesNewRoman, 48), Qt::AlignLeft);
    setTextColour(tvlabel, Magenta);
    tvlabel->hide();

    // Created in tab order: "Hold" before "Hit Me".
    const QFont buttonFont = windowFont(MsSansSerif, 12, FontStyle::Bold);
    Command1 = makeButton(table, QStringLiteral("Command1"), QStringLiteral("Hold"),
                          twipsRect(3600, 5760, 1095, 375));
    Command1->setFont(buttonFont);
    Command2 = makeButton(table, QStringLiteral("Command2"), QStringLiteral("Hit Me"),
                          twipsRect(4920, 5760, 1095, 375));
    Command2->setFont(buttonFont);
    connect(Command1, &QPushButton::clicked, this, &TableWindow::hold);
    connect(Command2, &QPushButton::clicked, this, &TableWindow::hit);
}

void TableWindow::createCardSlots()
{
    static constexpr int Left[] = {0, 1560, 2880, 4200, 5520, 6840};
    const QFont rankFont = windowFont(MsSansSerif, 12);
    QWidget *table = centralWidget();

    const auto slot = [&](const char *frameName, const char *topName, const char *bottomName,
                          const char *pictureName, int i, int top, QFrame *&frame, QLabel *&topRank,
                          QLabel *&bottomRank, QLabel *&picture) {
        frame = new QFrame(table);
        frame->setObjectName(indexed(frameName, i));
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setGeometry(twipsRect(Left[i], top, 1215, 1575));
        setOpaqueBackground(frame, White);
        topRank = makeLabel(frame, indexed(topName, i), {}, twipsRect(0, 0, 375, 375), rankFont,
                            Qt::AlignCenter);
        bottomRank = makeLabel(frame, indexed(bottomName, i), {}, twipsRect(840, 1200, 375, 375),
                               rankFont, Qt::AlignCenter);
        picture = new QLabel(frame);
        picture->setObjectName(indexed(pictureName, i));
        picture->setGeometry(twipsRect(360, 600, 495, 495));
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setOpaqueBackground(picture, White);
        if (i >= 3)
            frame->hide();
    };
    for (int i = 1; i <= SlotCount; ++i) {
        slot("dealercard", "dealer1", "dealer2", "dealpic", i, 480, dealercard[i], dealer1[i],
             dealer2[i], dealpic[i]);
        slot("playercard", "player1", "player2", "playpic", i, 3960, playercard[i], player1[i],
             player2[i], playpic[i]);
    }
    // The hole card lies face down.
    setOpaqueBackground(dealercard[1], CardBack);
    dealer1[1]->hide();
    dealer2[1]->hide();
    dealpic[1]->hide();
}

void TableWindow::createTimers()
{
    Timer2 = new PeriodicTimer(QStringLiteral("Timer2"), 5, this, PeriodicTimer::Pace::OnChange);
    Timer1 = new PeriodicTimer(QStringLiteral("Timer1"), 5, this, PeriodicTimer::Pace::OnChange);
    connect(Timer2, &PeriodicTimer::tick, this, &TableWindow::refresh);
    connect(Timer1, &PeriodicTimer::tick, this, &TableWindow::bustWatch);
    Timer2->setEnabled(true);
}

void TableWindow::load()
{
    bidd = StoredValue::whole(10);
}

void TableWindow::showTable()
{
    if (isVisible()) {
        showWindow(this);
        return;
    }
    showMaximized();
    activateWindow();
}

void TableWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Once the window manager has given the shown table its maximized size, the table keeps it:
    // it fills the screen and cannot be made smaller. (A maximum size as well would make some
    // window managers put the window back at its normal place, half off the screen.)
    const QSize designed = twipsRect(0, 0, 9210, 6330).size();
    if (!m_sizeHeld && isVisible() && isMaximized() && event->size().width() > designed.width() &&
        event->size().height() > designed.height()) {
        m_sizeHeld = true;
        setMinimumSize(event->size());
    }
}

void TableWindow::closeEvent(QCloseEvent *event)
{
    // Closing the table ends the program, every other window with it.
    event->accept();
    m_services.endProgram();
}

QString TableWindow::moneyText() const
{
    return money->text();
}

bool TableWindow::isEnding() const
{
    return m_services.isEnding();
}

bool TableWindow::tell(const QString &text)
{
    return unlessEnding(m_services.message(text)).has_value();
}

// Writing the table -----------------------------------------------------------------------------

void TableWindow::writeText(QLabel *label, const QString &text)
{
    if (label->text() == text)
        return;
    label->setText(text);
    speakChange(label);
    Timer1->wake();
    Timer2->wake();
}

void TableWindow::setShown(QWidget *control, bool shown)
{
    if (isShown(control) == shown)
        return;
    control->setVisible(shown);
    speakChange(control);
    Timer1->wake();
    Timer2->wake();
}

void TableWindow::setBackColour(QWidget *control, const QColor &colour)
{
    if (backColour(control) == colour)
        return;
    setOpaqueBackground(control, colour);
    speakChange(control);
    Timer1->wake();
    Timer2->wake();
}

void TableWindow::speakChange(QWidget *control)
{
    if (!m_dealing)
        speakTableChange(*this, control);
}

bool TableWindow::isShown(const QWidget *control)
{
    return !control->isHidden();
}

QColor TableWindow::backColour(const QWidget *control)
{
    return control->palette().color(QPalette::Window);
}

// Reading the table -----------------------------------------------------------------------------

Side TableWindow::playerSide() const
{
    Side side;
    for (int i = 1; i <= SlotCount; ++i) {
        side.ranks[i - 1] = player1[i]->text();
        side.counted[i - 1] = i <= 2 || isShown(playercard[i]);
    }
    return side;
}

Side TableWindow::dealerSide() const
{
    Side side;
    for (int i = 1; i <= SlotCount; ++i) {
        side.ranks[i - 1] = dealer1[i]->text();
        if (i == 1)
            side.counted[0] = backColour(dealercard[1]) == White;
        else
            side.counted[i - 1] = i == 2 || isShown(dealercard[i]);
    }
    return side;
}

// The hand --------------------------------------------------------------------------------------

void TableWindow::firstcards()
{
    if (readAmount(money->text()) < MinimumBid) {
        lose();
        return;
    }
    m_services.reseed();
    turnHoleCardDown();
    writeText(dtotal, QStringLiteral("0"));
    writeText(ptotal, QStringLiteral("0"));
    for (int i = 3; i <= SlotCount; ++i) {
        setShown(playercard[i], false);
        setShown(dealercard[i], false);
    }
    if (!askForBid())
        return;
    writeText(money, writeAmount(readAmount(money->text()) - bid.toNumber()));
    writeText(pot, writeAmount(bid.toNumber() * 2));
    deal();
}

bool TableWindow::askForBid()
{
    const QString text = QStringLiteral("You have ") + money->text() +
                         QStringLiteral(" dollars left. Minimum Bid $10. Place your Bid");
    for (;;) {
        const std::optional<QString> answer =
            unlessEnding(m_services.prompt(text, QStringLiteral("BID"), bidd.toText()));
        if (!answer)
            return false;
        bid = StoredValue::text(*answer);
        if (answer->isEmpty())
            bid = StoredValue::whole(MinimumBid);
        if (bid.toNumber() < MinimumBid)
            bid = StoredValue::whole(MinimumBid);
        if (!(bid.toNumber() > readAmount(money->text())))
            return true;
    }
}

void TableWindow::deal()
{
    // All ten cards are drawn again until the deal passes the redeal rule. Only the deal that
    // stands can be seen, so the slots and pictures are written once, for it.
    const Deal cards = dealHand([this](int n) { return m_services.drawWhole(n); });

    std::array<QIcon, 5> pictures;
    const auto pictureOf = [&](Suit suit) -> const QIcon & {
        QIcon &picture = pictures[suitDrawNumber(suit)];
        if (picture.isNull())
            picture = m_services.picture(suitFile(suit));
        return picture;
    };
    m_dealing = true;
    for (int i = 1; i <= SlotCount; ++i) {
        pictureOf(cards.dealer[i - 1].suit);
        pictureOf(cards.player[i - 1].suit);
        writeCard(i, cards.dealer[i - 1], cards.player[i - 1], pictures);
    }
    m_dealing = false;
    speakWholeTable(*this);
    // The window's icon ends on the picture loaded last, that of the player's slot 5 card.
    setWindowIcon(pictures[suitDrawNumber(cards.player[SlotCount - 1].suit)]);
}

void TableWindow::writeCard(int slot, const Card &dealerCard, const Card &playerCard,
                            const std::array<QIcon, 5> &pictures)
{
    // The picture is taken at the box's own device pixel ratio, so that a dense screen shows the
    // finer image of the picture where it has one; at one device pixel to a pixel it is the 32 by
    // 32 image.
    const auto setPicture = [&pictures](QLabel *box, Suit suit) {
        box->setPixmap(
            pictures[suitDrawNumber(suit)].pixmap(QSize(32, 32), box->devicePixelRatioF()));
        nameSuitPicture(box, suitFile(suit));
    };
    setPicture(dealpic[slot], dealerCard.suit);
    setPicture(playpic[slot], playerCard.suit);
    writeText(dealer1[slot], rankText(dealerCard.rank));
    writeText(player1[slot], rankText(playerCard.rank));
    writeText(dealer2[slot], dealer1[slot]->text());
    writeText(player2[slot], player1[slot]->text());
}

void TableWindow::turnHoleCardDown()
{
    setBackColour(dealercard[1], CardBack);
    setShown(dealer1[1], false);
    setShown(dealer2[1], false);
    setShown(dealpic[1], false);
}

void TableWindow::turnHoleCardUp()
{
    setBackColour(dealercard[1], White);
    setShown(dealer1[1], true);
    setShown(dealer2[1], true);
    setShown(dealpic[1], true);
}

void TableWindow::refresh()
{
    const HandTotal player = handTotal(playerSide());
    writeText(ptotal, QString::number(player.total));
    const HandTotal dealer = handTotal(dealerSide());
    writeText(dtotal, QString::number(dealer.total));
    if (!isNatural(player))
        return;
    setShown(tvlabel, true);
    if (tell(QStringLiteral("Tallyvine You Win")))
        win();
}

void TableWindow::win()
{
    writeText(money, writeAmount(readAmount(money->text()) + readAmount(pot->text())));
    setShown(tvlabel, false);
    firstcards();
}

void TableWindow::hit()
{
    if (!isShown(playercard[3]))
        setShown(playercard[3], true);
    else if (!isShown(playercard[4]))
        setShown(playercard[4], true);
    else
        setShown(playercard[5], true);
    Timer1->setEnabled(true);
}

void TableWindow::bustWatch()
{
    if (readAmount(ptotal->text()) <= 21)
        return;
    if (tell(QStringLiteral("You Bust. Dealer Wins")))
        firstcards();
}

void TableWindow::hold()
{
    const int playerTotal = handTotal(playerSide()).total;
    writeText(ptotal, QString::number(playerTotal));
    turnHoleCardUp();
    settle(playerTotal, playDealer());
}

int TableWindow::playDealer()
{
    // The dealer shows its next hidden slot until it stands on 17 or has shown all five.
    for (;;) {
        const int dealerTotal = handTotal(dealerSide()).total;
        writeText(dtotal, QString::number(dealerTotal));
        if (dealerTotal >= DealerStandsOn)
            return dealerTotal;
        int next = 3;
        while (next <= SlotCount && isShown(dealercard[next]))
            ++next;
        if (next > SlotCount)
            return dealerTotal;
        setShown(dealercard[next], true);
    }
}

void TableWindow::settle(int playerTotal, int dealerTotal)
{
    switch (settlement(playerTotal, dealerTotal)) {
    case Outcome::DealerShort:
    case Outcome::DealerHigher:
        if (tell(QStringLiteral("You Lose")))
            firstcards();
        return;
    case Outcome::DealerBust:
        if (tell(QStringLiteral("Dealer Bust. You Win")))
            win();
        return;
    case Outcome::PlayerHigher:
        if (tell(QStringLiteral("You Win")))
            win();
        return;
    case Outcome::Push:
        if (!tell(QStringLiteral("PUSH")))
            return;
        writeText(money, writeAmount(readAmount(money->text()) + bid.toNumber()));
        firstcards();
        return;
    }
}

// New games -------------------------------------------------------------------------------------

std::optional<QString> TableWindow::askForName(NameAnswer rule)
{
    for (;;) {
        const std::optional<QString> name =
            unlessEnding(m_services.prompt(QStringLiteral("Enter Your Name")));
        if (!name || rule == NameAnswer::MayBeEmpty || !name->isEmpty())
            return name;
    }
}

bool TableWindow::startGame(NameAnswer rule)
{
    writeText(money, QString::number(StartingBankroll));
    const std::optional<QString> name = askForName(rule);
    if (!name)
        return false;
    // Only a name that may be empty can come back empty.
    playername = StoredValue::text(name->isEmpty() ? QStringLiteral("Player") : *name);
    captionHand();
    return true;
}

void TableWindow::captionHand()
{
    writeText(label2, playername.toText() + QStringLiteral("'s Hand"));
}

void TableWindow::newGame(const std::function<void()> &beforeFirstHand)
{
    if (!startGame(NameAnswer::MayBeEmpty))
        return;
    if (beforeFirstHand)
        beforeFirstHand();
    firstcards();
}

void TableWindow::setDefaultBid(qint16 amount)
{
    bidd = StoredValue::whole(amount);
}

void TableWindow::loadGame(const QString &path, const StoredValue &name, const QString &moneyText)
{
    thefile = StoredValue::text(path);
    writeText(money, moneyText);
    playername = name;
    restart();
}

void TableWindow::restart()
{
    if (!tell(QStringLiteral("Welcome back ") + playername.toText()))
        return;
    captionHand();
    firstcards();
}

void TableWindow::lose()
{
    const QString path = thefile.toText();
    if (!path.isEmpty() && rewriteBankroll) {
        const QString error = rewriteBankroll(path);
        if (!error.isEmpty() &&
            !tell(QStringLiteral("The saved game could not be updated.\n") + error))
            return;
    }
    const std::optional<MessageAnswer> answer = unlessEnding(m_services.message(
        QStringLiteral("You do not have enouph money to continue playing.  Do you wish to start a "
                       "new game???"),
        MessageButtons::YesNo));
    if (!answer)
        return;
    if (*answer != MessageAnswer::Yes) {
        m_services.endProgram();
        return;
    }
    if (startGame(NameAnswer::Required))
        firstcards();
}

} // namespace tv
