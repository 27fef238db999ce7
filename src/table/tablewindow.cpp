// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/tablewindow.h"

#include "core/amount.h"
#include "core/bidrule.h"
#include "core/nearestname.h"
#include "core/tablewords.h"
#include "core/windows1252.h"
#include "platform/accessibility.h"
#include "platform/appearance.h"
#include "platform/controls.h"
#include "platform/periodictimer.h"
#include "platform/services.h"
#include "platform/translations.h"
#include "table/tablespeech.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

namespace tv {

namespace {

using namespace colours;

// The money on view before any game is started or loaded.
constexpr int MoneyBeforeAnyGame = 100;

} // namespace

TableWindow::TableWindow(Services &services, RewriteBankroll rewriteBankroll, QWidget *parent)
    : QMainWindow(parent), m_services(services), m_rewriteBankroll(std::move(rewriteBankroll))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(TableText::windowTitle());
    // A fixed single-line border: system menu and close box, no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setGeometry(twipsRect(-105, 525, 9210, 6330));
    createControls();
    createCardSlots();
    createTimers();
    prepareSpeech();
}

TableWindow::~TableWindow() = default;

void TableWindow::createControls()
{
    auto *table = new QWidget(this);
    table->setObjectName(QStringLiteral("table"));
    setOwnGround(table, Green);
    // The ground keeps its designed size under the menu bar, so that a window the desktop does
    // not maximize (there is no window manager, say) still holds Hold and Hit Me whole.
    table->setMinimumSize(twipsRect(0, 0, 9210, 6330).size());
    setCentralWidget(table);

    const auto label = [table](const char *name, const QString &text, QRect place, QFont font,
                               Qt::Alignment alignment) {
        return makeLabel(table, QLatin1String(name), text, place, font, alignment | Qt::AlignTop);
    };
    const QFont caption = windowFont(TimesNewRoman, 18, FontStyle::Bold);
    const QFont small = windowFont(MsSansSerif, 9.75);
    const QFont smallBold = windowFont(MsSansSerif, 9.75, FontStyle::Bold);

    // A figure the game writes, on a background of its own.
    const auto figure = [&label, &small](const char *name, const QString &text, QRect place,
                                         const QColor &background, Qt::Alignment alignment) {
        QLabel *shown = label(name, text, place, small, alignment);
        setOpaqueBackground(shown, background);
        return shown;
    };

    m_view.dealerHandCaption = label("Label1", TableText::dealerHandCaption(),
                                     twipsRect(3720, 0, 2415, 375), caption, Qt::AlignLeft);
    m_view.playerHandCaption = label("label2", TableText::playerHandCaption(),
                                     twipsRect(1200, 3120, 7335, 375), caption, Qt::AlignHCenter);
    m_view.dealerTotalCaption = label("Label3", TableText::dealerTotalCaption(),
                                      twipsRect(360, 480, 975, 495), smallBold, Qt::AlignHCenter);
    m_view.dealerTotal =
        figure("dtotal", {}, twipsRect(600, 1080, 375, 255), Cyan, Qt::AlignHCenter);
    m_view.playerTotalCaption = label("Label4", TableText::playerTotalCaption(),
                                      twipsRect(360, 3960, 855, 495), smallBold, Qt::AlignHCenter);
    m_view.playerTotal =
        figure("ptotal", {}, twipsRect(600, 4560, 375, 255), Cyan, Qt::AlignHCenter);
    QLabel *potCaption = label("Label24", TableText::potCaption(), twipsRect(4440, 2280, 735, 255),
                               smallBold, Qt::AlignHCenter);
    setTextColour(potCaption, Red);
    m_view.potCaption = potCaption;
    m_view.potLabel = figure("pot", {}, twipsRect(4200, 2640, 1215, 255), Yellow, Qt::AlignHCenter);
    m_view.potLabel.edit()->setMinimumWidth(m_view.potLabel->width());
    QLabel *moneyCaption = figure("Label23", TableText::moneyCaption(),
                                  twipsRect(3840, 3600, 1215, 255), Blue, Qt::AlignLeft);
    setTextColour(moneyCaption, White);
    m_view.moneyCaption = moneyCaption;
    QLabel *money = figure("money", QString::number(MoneyBeforeAnyGame),
                           twipsRect(5040, 3600, 855, 255), Blue, Qt::AlignRight);
    setTextColour(money, Yellow);
    // The designed width, which fitFigure() never goes below.
    money->setMinimumWidth(money->width());
    m_view.moneyLabel = money;
    QLabel *banner = label("tvlabel", TableText::naturalBanner(), twipsRect(960, 2280, 7935, 1215),
                           windowFont(TimesNewRoman, 48), Qt::AlignLeft);
    setTextColour(banner, Magenta);
    banner->hide();
    m_view.naturalBanner = banner;

    // Created in tab order: "Hold" before "Hit Me".
    const QFont buttonFont = windowFont(MsSansSerif, 12, FontStyle::Bold);
    QPushButton *holdButton = makeButton(table, QStringLiteral("Command1"), TableText::holdButton(),
                                         twipsRect(3600, 5760, 1095, 375));
    holdButton->setFont(buttonFont);
    QPushButton *hitButton = makeButton(table, QStringLiteral("Command2"), TableText::hitButton(),
                                        twipsRect(4920, 5760, 1095, 375));
    hitButton->setFont(buttonFont);
    connect(holdButton, &QPushButton::clicked, this, &TableWindow::hold);
    connect(hitButton, &QPushButton::clicked, this, &TableWindow::hit);
    m_view.holdButton = holdButton;
    m_view.hitButton = hitButton;
}

void TableWindow::createCardSlots()
{
    static constexpr int Left[] = {0, 1560, 2880, 4200, 5520, 6840};
    const QFont rankFont = windowFont(MsSansSerif, 12);
    QWidget *table = centralWidget();

    const auto slot = [&](const char *frameName, const char *topName, const char *bottomName,
                          const char *pictureName, int i, int top, TableControl<QFrame> &frameSlot,
                          TableView::Label &topRank, TableView::Label &bottomRank,
                          TableView::Label &pictureSlot) {
        auto *frame = new QFrame(table);
        frame->setObjectName(indexed(frameName, i));
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
        frame->setGeometry(twipsRect(Left[i], top, 1215, 1575));
        setOpaqueBackground(frame, White);
        topRank = makeLabel(frame, indexed(topName, i), {}, twipsRect(0, 0, 375, 375), rankFont,
                            Qt::AlignCenter);
        bottomRank = makeLabel(frame, indexed(bottomName, i), {}, twipsRect(840, 1200, 375, 375),
                               rankFont, Qt::AlignCenter);
        auto *picture = new QLabel(frame);
        picture->setObjectName(indexed(pictureName, i));
        picture->setGeometry(twipsRect(360, 600, 495, 495));
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setOpaqueBackground(picture, White);
        if (i >= 3)
            frame->hide();
        frameSlot = frame;
        pictureSlot = picture;
    };
    for (int i = 1; i <= SlotCount; ++i) {
        slot("dealercard", "dealer1", "dealer2", "dealpic", i, 480, m_view.dealerSlot[i],
             m_view.dealerRank[i], m_view.dealerRankBelow[i], m_view.dealerPicture[i]);
        slot("playercard", "player1", "player2", "playpic", i, 3960, m_view.playerSlot[i],
             m_view.playerRank[i], m_view.playerRankBelow[i], m_view.playerPicture[i]);
    }
    // The hole card lies face down.
    setOpaqueBackground(m_view.dealerSlot[1].edit(), CardBack);
    m_view.dealerRank[1].edit()->hide();
    m_view.dealerRankBelow[1].edit()->hide();
    m_view.dealerPicture[1].edit()->hide();
}

void TableWindow::createTimers()
{
    m_refreshTimer =
        new PeriodicTimer(QStringLiteral("Timer2"), 5, this, PeriodicTimer::Pace::OnChange);
    m_bustWatchTimer =
        new PeriodicTimer(QStringLiteral("Timer1"), 5, this, PeriodicTimer::Pace::OnChange);
    connect(m_refreshTimer, &PeriodicTimer::tick, this, &TableWindow::refresh);
    connect(m_bustWatchTimer, &PeriodicTimer::tick, this, &TableWindow::bustWatch);
    m_refreshTimer->setEnabled(true);
    m_view.refreshTimer = m_refreshTimer;
    m_view.bustWatchTimer = m_bustWatchTimer;
}

void TableWindow::prepareSpeech()
{
    for (const TableView::Label &caption : {m_view.dealerTotalCaption, m_view.playerTotalCaption,
                                            m_view.potCaption, m_view.moneyCaption})
        readWithin(caption.edit());
    readAsFigure(m_view.dealerTotal.edit(), TableText::dealerTotalSpoken(), FigureUnit::None);
    readAsFigure(m_view.playerTotal.edit(), TableText::playerTotalSpoken(), FigureUnit::None);
    readAsFigure(m_view.potLabel.edit(), TableText::potSpoken(), FigureUnit::Dollars);
    readAsFigure(m_view.moneyLabel.edit(), TableText::moneySpoken(), FigureUnit::Dollars);
    updateAccessibleName(m_view.naturalBanner.edit(), TableText::naturalBannerSpoken());
    for (int i = 1; i <= SlotCount; ++i) {
        readAsOneObject(m_view.dealerSlot[i].edit());
        readAsOneObject(m_view.playerSlot[i].edit());
    }
    speakWholeTable();
}

void TableWindow::showTable()
{
    if (isVisible()) {
        showWindow(this);
        return;
    }
    showMaximized();
    activate(this);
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
    return m_view.moneyLabel->text();
}

double TableWindow::money() const
{
    return readAmount(m_view.moneyLabel->text());
}

void TableWindow::setMoney(double amount)
{
    writeText(m_view.moneyLabel, writeAmount(amount));
}

double TableWindow::pot() const
{
    return readAmount(m_view.potLabel->text());
}

void TableWindow::setPot(double amount)
{
    writeText(m_view.potLabel, writeAmount(amount));
}

void TableWindow::setPlayerName(const StoredValue &name)
{
    m_playerName = name;
    captionHand();
}

bool TableWindow::tell(const QString &text)
{
    return unlessEnding(m_services.message(text)).has_value();
}

bool TableWindow::tellResult(const QString &text)
{
    // Both hands as they end, behind the message, are said with it.
    m_services.speakWithNextDialog(handSpeech(m_view));
    return tell(text);
}

// Writing the table -----------------------------------------------------------------------------

void TableWindow::writeText(const TableControl<QLabel> &label, const QString &text)
{
    if (label->text() == text)
        return;
    label.edit()->setText(text);
    if (label == m_view.moneyLabel || label == m_view.potLabel)
        fitFigure(label.edit());
    changed(label.edit());
}

void TableWindow::fitFigure(QLabel *figure)
{
    // An amount wider than its box would be cut at the box's left edge, under the caption beside
    // it: the box grows to the right, as far as the table reaches, and is back to its designed
    // width (its minimum width) for an amount that fits.
    const int needed = figure->fontMetrics().horizontalAdvance(figure->text()) + 2;
    // Before the table is first shown its ground is not laid out yet, and the window has its
    // designed size.
    const int room = std::max(figure->parentWidget()->width(), width()) - figure->x();
    figure->resize(
        std::clamp(needed, figure->minimumWidth(), std::max(room, figure->minimumWidth())),
        figure->height());
}

void TableWindow::setShown(QWidget *control, bool shown)
{
    if (isShown(control) == shown)
        return;
    control->setVisible(shown);
    changed(control);
}

void TableWindow::setBackColour(const TableControl<QFrame> &control, const QColor &colour)
{
    if (backColour(control) == colour)
        return;
    setOpaqueBackground(control.edit(), colour);
    changed(control.edit());
}

void TableWindow::setPicture(const TableControl<QLabel> &box, const QIcon &picture, Suit suit)
{
    // The picture is taken at the box's own device pixel ratio, so that a dense screen shows the
    // finer image of the picture where it has one; at one device pixel to a pixel it is the 32 by
    // 32 image.
    box.edit()->setPixmap(picture.pixmap(QSize(32, 32), box->devicePixelRatioF()));
    nameSuitPicture(box.edit(), suitFile(suit));
    changed(box.edit());
}

void TableWindow::changed(QWidget *control)
{
    speakChange(control);
    m_bustWatchTimer->wake();
    m_refreshTimer->wake();
}

// What a screen reader hears --------------------------------------------------------------------

void TableWindow::speakChange(QWidget *control)
{
    if (m_writingSlots)
        return;
    const SpokenChange change = spokenChange(m_view, control);
    switch (change.kind) {
    case SpokenChange::Kind::Nothing:
        return;
    case SpokenChange::Kind::Figure:
        // A figure's name follows its text; its value is told here.
        announceValueChange(static_cast<QLabel *>(control));
        return;
    case SpokenChange::Kind::Slot:
        speakSlot(change.side, change.slot);
        speakHand();
        return;
    }
}

void TableWindow::speakSlot(TableSide side, int slot)
{
    const TableControl<QFrame> &frame =
        side == TableSide::Dealer ? m_view.dealerSlot[slot] : m_view.playerSlot[slot];
    updateAccessibleName(frame.edit(), slotSpeech(m_view, side, slot));
}

void TableWindow::speakHand()
{
    // Both buttons carry it, so it is heard whichever the focus lands on.
    const QString summary = handSpeech(m_view);
    updateAccessibleDescription(m_view.holdButton.edit(), summary);
    updateAccessibleDescription(m_view.hitButton.edit(), summary);
}

void TableWindow::speakWholeTable()
{
    for (int i = 1; i <= SlotCount; ++i) {
        speakSlot(TableSide::Dealer, i);
        speakSlot(TableSide::Player, i);
    }
    speakHand();
}

// The hand --------------------------------------------------------------------------------------

void TableWindow::startHand()
{
    if (money() < MinimumBid) {
        lose();
        return;
    }
    m_services.reseed();
    // Every hand starts on Hold, whichever button ended the last one, so that a player who
    // presses Space or Return at once holds; the deal is heard as the focus lands there.
    m_view.holdButton.edit()->setFocus(Qt::OtherFocusReason);
    m_writingSlots = true;
    turnHoleCardDown();
    for (int i = 3; i <= SlotCount; ++i) {
        setShown(m_view.playerSlot[i], false);
        setShown(m_view.dealerSlot[i], false);
    }
    m_writingSlots = false;
    speakWholeTable();
    writeText(m_view.dealerTotal, QStringLiteral("0"));
    writeText(m_view.playerTotal, QStringLiteral("0"));
    if (!askForBid())
        return;
    setMoney(subtractAmounts(moneyText(), m_bid.toText()));
    setPot(m_bid.toNumber() * 2);
    deal();
}

bool TableWindow::askForBid()
{
    const QString text = TableText::bidPrompt(moneyText());
    for (;;) {
        // The money and the pot as the hand before left them, after its payment.
        m_services.speakWithNextDialog(
            TableText::moneyAndPot(moneyText(), m_view.potLabel->text()));
        const std::optional<QString> answer = unlessEnding(
            m_services.prompt(text, TableText::bidPromptTitle(), m_defaultBid.toText()));
        if (!answer)
            return false;
        if (const std::optional<StoredValue> bid =
                bidFromAnswer(*answer, money(), installedLanguage())) {
            m_bid = *bid;
            return true;
        }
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
    m_writingSlots = true;
    for (int i = 1; i <= SlotCount; ++i) {
        pictureOf(cards.dealer[i - 1].suit);
        pictureOf(cards.player[i - 1].suit);
        writeCard(i, cards.dealer[i - 1], cards.player[i - 1], pictures);
    }
    m_writingSlots = false;
    speakWholeTable();
    // The window's icon ends on the picture loaded last, that of the player's slot 5 card.
    setWindowIcon(pictures[suitDrawNumber(cards.player[SlotCount - 1].suit)]);
}

void TableWindow::writeCard(int slot, const Card &dealerCard, const Card &playerCard,
                            const std::array<QIcon, 5> &pictures)
{
    setPicture(m_view.dealerPicture[slot], pictures[suitDrawNumber(dealerCard.suit)],
               dealerCard.suit);
    setPicture(m_view.playerPicture[slot], pictures[suitDrawNumber(playerCard.suit)],
               playerCard.suit);
    writeText(m_view.dealerRank[slot], rankText(dealerCard.rank));
    writeText(m_view.playerRank[slot], rankText(playerCard.rank));
    writeText(m_view.dealerRankBelow[slot], m_view.dealerRank[slot]->text());
    writeText(m_view.playerRankBelow[slot], m_view.playerRank[slot]->text());
}

void TableWindow::turnHoleCardDown()
{
    setBackColour(m_view.dealerSlot[1], CardBack);
    setShown(m_view.dealerRank[1], false);
    setShown(m_view.dealerRankBelow[1], false);
    setShown(m_view.dealerPicture[1], false);
}

void TableWindow::turnHoleCardUp()
{
    setBackColour(m_view.dealerSlot[1], White);
    setShown(m_view.dealerRank[1], true);
    setShown(m_view.dealerRankBelow[1], true);
    setShown(m_view.dealerPicture[1], true);
}

HandTotal TableWindow::writeTotals()
{
    const HandTotal player = handTotal(playerSide());
    writeText(m_view.playerTotal, QString::number(player.total));
    writeText(m_view.dealerTotal, QString::number(handTotal(dealerSide()).total));
    return player;
}

void TableWindow::refresh()
{
    if (handStanding(writeTotals()) == HandStanding::Natural)
        payNatural();
}

void TableWindow::payNatural()
{
    setShown(m_view.naturalBanner, true);
    if (tellResult(TableText::naturalMessage()))
        win();
}

void TableWindow::win()
{
    setMoney(addAmounts(moneyText(), m_view.potLabel->text()));
    setShown(m_view.naturalBanner, false);
    startHand();
}

bool TableWindow::isDecided() const
{
    return handStanding(handTotal(playerSide())) != HandStanding::Open;
}

void TableWindow::hit()
{
    // A click the window system handed over after a message or prompt closed, while the step
    // that opened it is still going on, belongs to no hand on the table. Nor does one on a hand
    // its cards have ended already, a natural or a bust the timers have not yet told: its
    // message follows, on the cards as they were dealt or drawn.
    if (!m_services.acceptsInput() || isDecided())
        return;
    // With all five cards on view there is none left to draw; the bust watch has been on since
    // the first of them.
    const std::optional<int> slot = nextHiddenSlot(m_view.playerSlot);
    if (!slot)
        return;
    setShown(m_view.playerSlot[*slot], true);
    m_bustWatchTimer->setEnabled(true);
    // The card and the total the refresh is about to write, said at once; a bust's message
    // follows.
    announce(this, TableText::drawnCard(slotSpeech(m_view, TableSide::Player, *slot),
                                        QString::number(handTotal(playerSide()).total)));
}

void TableWindow::bustWatch()
{
    // The totals are written first, as the refresh would write them, so that the bust is told
    // over the total that makes it, whichever of the two timers ticks first.
    if (handStanding(writeTotals()) == HandStanding::Bust)
        tellBust();
}

void TableWindow::tellBust()
{
    if (tellResult(TableText::bustMessage()))
        startHand();
}

void TableWindow::hold()
{
    if (!m_services.acceptsInput())
        return;
    // The hand is judged from its cards, whatever the timers have seen of them yet: a natural
    // the refresh has not yet paid is paid, and a total over 21 the bust watch has not yet
    // found is the bust it is, with the table as those timers would have left it.
    const HandTotal player = writeTotals();
    switch (handStanding(player)) {
    case HandStanding::Natural:
        payNatural();
        return;
    case HandStanding::Bust:
        tellBust();
        return;
    case HandStanding::Open:
        break;
    }
    turnHoleCardUp();
    settle(player.total, playDealer());
}

int TableWindow::playDealer()
{
    // The dealer shows its next hidden slot until it stands on 17 or has shown all five.
    for (;;) {
        const int dealerTotal = handTotal(dealerSide()).total;
        writeText(m_view.dealerTotal, QString::number(dealerTotal));
        if (dealerTotal >= DealerStandsOn)
            return dealerTotal;
        const std::optional<int> next = nextHiddenSlot(m_view.dealerSlot);
        if (!next)
            return dealerTotal;
        setShown(m_view.dealerSlot[*next], true);
    }
}

void TableWindow::settle(int playerTotal, int dealerTotal)
{
    switch (settlement(playerTotal, dealerTotal)) {
    case Outcome::DealerShort:
    case Outcome::DealerHigher:
        if (tellResult(TableText::loseMessage()))
            startHand();
        return;
    case Outcome::DealerBust:
        if (tellResult(TableText::dealerBustMessage()))
            win();
        return;
    case Outcome::PlayerHigher:
        if (tellResult(TableText::winMessage()))
            win();
        return;
    case Outcome::Push:
        if (!tellResult(TableText::pushMessage()))
            return;
        setMoney(addAmounts(moneyText(), m_bid.toText()));
        startHand();
        return;
    }
}

// New games -------------------------------------------------------------------------------------

std::optional<QString> TableWindow::askForName(NameAnswer rule)
{
    QString offered;
    for (;;) {
        const std::optional<QString> name =
            unlessEnding(m_services.prompt(TableText::namePrompt(), {}, offered));
        if (!name)
            return name;
        // A saved game keeps the name in the Windows code page, so a name with letters it lacks
        // would come back changed. The player hears which letters, and is asked again with the
        // nearest name the file can keep, or for Latin letters where there is none to offer.
        if (const QString lacking = charactersNotInWindows1252(*name); !lacking.isEmpty()) {
            offered = nearestWindows1252Name(*name, installedLanguage());
            const auto offer =
                offered.isEmpty() ? TableText::NameOffer::None : TableText::NameOffer::Nearest;
            if (!tell(TableText::nameLettersRefused(lacking, offer, installedLanguage())))
                return std::nullopt;
            continue;
        }
        if (rule == NameAnswer::MayBeEmpty || !name->isEmpty())
            return name;
    }
}

bool TableWindow::startGame(NameAnswer rule)
{
    setMoney(StartingBankroll);
    const std::optional<QString> name = askForName(rule);
    if (!name)
        return false;
    // Only a name that may be empty can come back empty.
    setPlayerName(StoredValue::text(name->isEmpty() ? TableText::unnamedPlayer() : *name));
    return true;
}

void TableWindow::captionHand()
{
    // A player who gave no name is stored as "Player"; the table calls their hand as it does
    // before anyone is named, in the player's language.
    const QString name = m_playerName.toText();
    writeText(m_view.playerHandCaption, name == TableText::unnamedPlayer()
                                            ? TableText::playerHandCaption()
                                            : TableText::handCaption(name));
}

void TableWindow::newGame(const std::function<void()> &beforeFirstHand)
{
    // A New Game handed over behind the click that closed a message or prompt would start a
    // game inside the step still going on.
    if (!m_services.acceptsInput())
        return;
    if (!startGame(NameAnswer::MayBeEmpty))
        return;
    if (beforeFirstHand)
        beforeFirstHand();
    startHand();
}

void TableWindow::setDefaultBid(qint16 amount)
{
    m_defaultBid = StoredValue::whole(amount);
    announce(this, TableText::defaultBid(m_defaultBid.toText()));
}

void TableWindow::loadGame(const QString &path, const StoredValue &name, const QString &moneyText)
{
    m_savedGameFile = StoredValue::text(path);
    writeText(m_view.moneyLabel, moneyText);
    m_playerName = name;
    welcomeBack();
}

void TableWindow::welcomeBack()
{
    if (!tell(TableText::welcomeBack(m_playerName.toText())))
        return;
    captionHand();
    startHand();
}

void TableWindow::lose()
{
    const QString path = m_savedGameFile.toText();
    if (!path.isEmpty() && m_rewriteBankroll) {
        const SavedGameResult error = m_rewriteBankroll(path);
        if (error && !tell(TableText::savedGameNotUpdated(error->message)))
            return;
    }
    const std::optional<MessageAnswer> answer =
        unlessEnding(m_services.message(TableText::outOfMoneyQuestion(), MessageButtons::YesNo));
    if (!answer)
        return;
    if (*answer != MessageAnswer::Yes) {
        m_services.endProgram();
        return;
    }
    if (startGame(NameAnswer::Required))
        startHand();
}

} // namespace tv
