// SPDX-License-Identifier: GPL-3.0-or-later
#include "title/titlewindow.h"

#include "core/suit.h"
#include "core/version.h"
#include "platform/accessibility.h"
#include "platform/appearance.h"
#include "platform/controls.h"
#include "platform/periodictimer.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "table/tablewindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tv {

namespace {

using namespace colours;

// Every word the title window shows or says, in one place. The labels' texts stand in the order of
// the labels; the title is drawn in coloured pieces and the credit in two faces, and each is read
// by a screen reader as the one line it is.
// The studio's and the game's names, the title's letters and the maker's name are not in the
// catalogues: translated, they come back as they are.
namespace words {
constexpr const char *Caption = "Tallyvine " TALLYVINE_VERSION;
constexpr const char *Labels[] = {
    "ZENTROVA", QT_TRANSLATE_NOOP("TitleWindow", "Presents"),    "Tally",    "v", "i", "n",
    "e",        QT_TRANSLATE_NOOP("TitleWindow", "Created By:"), "Velloquin"};
constexpr const char *SpokenTitle = "Tallyvine";
// The credit's caption with the maker's name, which stays as it is.
constexpr const char *SpokenCredit = QT_TRANSLATE_NOOP("TitleWindow", "Created By: %1");
constexpr const char *NewGame = QT_TRANSLATE_NOOP("TitleWindow", "New Game");
constexpr const char *LoadGame = QT_TRANSLATE_NOOP("TitleWindow", "Load Game");
// What a screen reader says as the title opens, for the reader alone: how to start.
QString howToStart()
{
    return QCoreApplication::translate(
        "TitleWindow",
        "Press Escape to skip the title, Tab to reach New Game and Load Game, Space to choose.");
}
} // namespace words

constexpr int PictureSize = 32;
constexpr char16_t Escape = 27;
constexpr char16_t Space = 32;

// A shown label or picture box keeps a click to itself, so that only a click on the window's own
// surface skips the reveal; a QLabel would otherwise hand the click on to the window.
void keepClicks(QWidget *control)
{
    control->setAttribute(Qt::WA_NoMousePropagation);
}

// A picture box shows its picture 32 by 32 pixels large and takes that size. The image is taken at
// the box's device pixel ratio, so a dense screen shows the finer image where the picture has one.
void showPicture(QLabel *box, const QIcon &picture)
{
    const QPixmap pixmap =
        picture.pixmap(QSize(PictureSize, PictureSize), box->devicePixelRatioF());
    box->setPixmap(pixmap);
    box->resize(pixmap.isNull() ? QSize(PictureSize, PictureSize)
                                : pixmap.deviceIndependentSize().toSize());
}

// The character code of a typed key: its text, or for a key that brings none the code of
// Escape, which some platforms deliver without a text.
char16_t characterCode(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.size() == 1)
        return text.front().unicode();
    if (text.isEmpty() && event->key() == Qt::Key_Escape)
        return Escape;
    return 0;
}

} // namespace

TitleWindow::TitleWindow(Services &services, std::function<TableWindow &()> table,
                         std::function<void()> showLoadDialog, QWidget *parent)
    : QWidget(parent), m_services(services), m_table(std::move(table)),
      m_showLoadDialog(std::move(showLoadDialog))
{
    setObjectName(QStringLiteral("intro"));
    setWindowTitle(QLatin1String(words::Caption));
    // A screen reader says a window's description as the window opens.
    setAccessibleDescription(words::howToStart());
    sayDescriptionAsItOpens(this);
    setGeometry(twipsRect(-75, 705, 9075, 5985));
    setOwnGround(this, DarkRed);
    setWindowIcon(builtInSuitPicture(Suit::Heart));
    createLabels();
    createPictures();
    createButtons();
    createTimers();
    startReveal();
}

TitleWindow::~TitleWindow() = default;

void TitleWindow::createLabels()
{
    struct Design
    {
        QRect place;
        QColor colour; // invalid: the standard text colour
        QFont font;
        Qt::Alignment alignment;
    };
    const QFont title = windowFont(TimesNewRoman, 48);
    const Design designs[] = {
        {twipsRect(960, 480, 7695, 1215), Cyan, windowFont(TimesNewRoman, 48, FontStyle::Italic),
         Qt::AlignHCenter},
        {twipsRect(3240, 1800, 3135, 495), White, windowFont(MsSansSerif, 24), Qt::AlignHCenter},
        {twipsRect(3000, 2400, 2175, 975), QColor(), title, Qt::AlignLeft},
        {twipsRect(5160, 2400, 255, 1215), Blue, title, Qt::AlignLeft},
        {twipsRect(5400, 2400, 495, 975), Red, title, Qt::AlignLeft},
        {twipsRect(5880, 2400, 495, 975), Green, title, Qt::AlignLeft},
        {twipsRect(6360, 2400, 495, 975), Yellow, title, Qt::AlignLeft},
        {twipsRect(3240, 3960, 1575, 375), Blue, windowFont(MsSansSerif, 13.5), Qt::AlignLeft},
        {twipsRect(4800, 3960, 2415, 495), White, windowFont(BrushScript, 18, FontStyle::Italic),
         Qt::AlignLeft},
    };
    for (int i = 0; i < static_cast<int>(m_labels.size()); ++i) {
        const Design &design = designs[i];
        m_labels[i] = makeLabel(this, indexed("Label", i),
                                QCoreApplication::translate("TitleWindow", words::Labels[i]),
                                design.place, design.font, design.alignment | Qt::AlignTop);
        if (design.colour.isValid())
            setTextColour(m_labels[i], design.colour);
        keepClicks(m_labels[i]);
        m_labels[i]->hide();
    }
    // The last letter of the title is opaque, in the window's own colour.
    setOpaqueBackground(m_labels[6], DarkRed);
    // The title is drawn in coloured pieces but read as the one word it is.
    m_labels[2]->setAccessibleName(QLatin1String(words::SpokenTitle));
    for (int i = 3; i <= 6; ++i)
        readWithin(m_labels[i]);
    // The credit, drawn in two faces, is read as the one line it is.
    m_labels[7]->setAccessibleName(QCoreApplication::translate("TitleWindow", words::SpokenCredit)
                                       .arg(QLatin1String(words::Labels[8])));
    readWithin(m_labels[8]);
}

void TitleWindow::createPictures()
{
    static constexpr QPoint Places[] = {{720, 1920}, {720, 3840}, {8280, 1920}, {8280, 3840}};
    for (int i = 0; i < static_cast<int>(m_suitPictures.size()); ++i) {
        auto *box = new QLabel(this);
        box->setObjectName(indexed("iconpic", i));
        box->setGeometry(twipsRect(Places[i].x(), Places[i].y(), 480, 480));
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setOpaqueBackground(box, DarkRed);
        showPicture(box, builtInSuitPicture(AllSuits[i]));
        nameSuitPicture(box, suitFile(AllSuits[i]));
        keepClicks(box);
        box->hide();
        m_suitPictures[i] = box;
    }
}

void TitleWindow::createButtons()
{
    // Created in tab order: "New Game" before "Load Game"; both hidden until the credit.
    m_newGameButton = makeButton(this, QStringLiteral("Command1"),
                                 QCoreApplication::translate("TitleWindow", words::NewGame),
                                 twipsRect(3600, 5160, 1095, 495));
    m_loadGameButton = makeButton(this, QStringLiteral("Command2"),
                                  QCoreApplication::translate("TitleWindow", words::LoadGame),
                                  twipsRect(5280, 5160, 1095, 495));
    // A language may set a caption on two lines to fit the button; it is read as one.
    for (QPushButton *button : {m_newGameButton, m_loadGameButton}) {
        button->setFont(platformDefaultFont());
        if (button->text().contains(QLatin1Char('\n')))
            button->setAccessibleName(button->text().replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    m_newGameButton->hide();
    m_loadGameButton->hide();
    connect(m_newGameButton, &QPushButton::clicked, this, &TitleWindow::newGame);
    connect(m_loadGameButton, &QPushButton::clicked, this, &TitleWindow::loadGame);
}

void TitleWindow::createTimers()
{
    m_letterTimer = new PeriodicTimer(QStringLiteral("Timer3"), 800, this);
    m_creditTimer = new PeriodicTimer(QStringLiteral("Timer2"), 3150, this);
    m_pictureTimer = new PeriodicTimer(QStringLiteral("Timer1"), 400, this);
    connect(m_letterTimer, &PeriodicTimer::tick, this, &TitleWindow::revealNextLabel);
    connect(m_creditTimer, &PeriodicTimer::tick, this, &TitleWindow::revealCredit);
    connect(m_pictureTimer, &PeriodicTimer::tick, this, &TitleWindow::changePictures);
}

void TitleWindow::startReveal()
{
    m_nextLabel = StoredValue::whole(0);
    // The letter and credit timers are enabled from the start and count from the load.
    m_letterTimer->setEnabled(true);
    m_creditTimer->setEnabled(true);
}

void TitleWindow::showTitle()
{
    showMaximized();
    activate(this);
}

// The reveal --------------------------------------------------------------------------------------

void TitleWindow::revealNextLabel()
{
    const int index = m_nextLabel.wholeNumber();
    if (index >= 0 && index < static_cast<int>(m_labels.size()))
        m_labels[index]->show();
    if (index == 2) {
        for (int i = 3; i <= 6; ++i)
            m_labels[i]->show();
        m_letterTimer->setEnabled(false);
    }
    m_nextLabel = StoredValue::whole(static_cast<qint16>(index + 1));
}

void TitleWindow::revealCredit()
{
    m_labels[7]->show();
    m_labels[8]->show();
    m_creditTimer->setEnabled(false);
    m_pictureTimer->setEnabled(true);
    for (QLabel *box : m_suitPictures)
        box->show();
    m_newGameButton->show();
    m_loadGameButton->show();
}

void TitleWindow::changePictures()
{
    m_services.reseed();
    // Each picture in turn is made the window's icon and then shown in its box; only the last
    // icon can be seen, so the window's icon is set once, to the picture of iconpic(3).
    QIcon picture;
    for (QLabel *box : m_suitPictures) {
        const QString file = titleSuitFile(m_services.drawWhole(4));
        picture = m_services.picture(file);
        showPicture(box, picture);
        nameSuitPicture(box, file);
    }
    setWindowIcon(picture);
}

void TitleWindow::skip()
{
    for (QLabel *label : m_labels)
        label->show();
    m_newGameButton->show();
    m_loadGameButton->show();
    m_letterTimer->setEnabled(false);
    m_creditTimer->setEnabled(false);
    // Already on after the reveal: it goes on with its interval as it was.
    m_pictureTimer->setEnabled(true);
    for (QLabel *box : m_suitPictures)
        box->show();
}

void TitleWindow::keyPressEvent(QKeyEvent *event)
{
    const char16_t code = characterCode(event);
    if (code == Escape || code == Space) {
        skip();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TitleWindow::mouseReleaseEvent(QMouseEvent *event)
{
    // Shown labels, pictures and buttons keep their clicks; this is the window's own surface.
    event->accept();
    skip();
}

// Leaving the title -----------------------------------------------------------------------------

void TitleWindow::newGame()
{
    m_pictureTimer->setEnabled(false);
    // The table's own New Game; once the player is named the title leaves and the table is
    // shown, before the first bid is asked for.
    TableWindow &form = m_table();
    form.newGame([this, &form] {
        leaveForGood();
        form.showTable();
    });
}

void TitleWindow::loadGame()
{
    m_pictureTimer->setEnabled(false);
    leaveForGood();
    m_table().showTable();
    m_showLoadDialog();
}

void TitleWindow::leaveForGood()
{
    // The title goes before the table shows: a desktop that finds two windows of the same
    // caption at once numbers the second ("Tallyvine 1.0 <2>") for as long as it lives.
    hide();
    // Nothing shows the title again: its native window and the screen-sized buffer behind it
    // are given back, while the window itself, its controls and timers stay as they are.
    destroy();
}

void TitleWindow::closeEvent(QCloseEvent *event)
{
    // While the title is shown no other window exists yet, so closing it ends the program. Once
    // a button has hidden it, the table is the program.
    event->accept();
    if (isVisible())
        m_services.endProgram();
}

} // namespace tv
