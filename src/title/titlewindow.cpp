// SPDX-License-Identifier: GPL-3.0-or-later
#include "title/titlewindow.h"

#include "core/titlesuits.h"
#include "platform/accessibility.h"
#include "platform/appearance.h"
#include "platform/controls.h"
#include "platform/periodictimer.h"
#include "platform/pictures.h"
#include "platform/services.h"
#include "table/tablewindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace tv {

namespace {

using namespace colours;

constexpr int PictureSize = 32;
constexpr char16_t Escape = 27;
constexpr char16_t Space = 32;

QString indexed(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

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
    setWindowTitle(QStringLiteral("Tallyvine 1.0"));
    setGeometry(twipsRect(-75, 705, 9075, 5985));
    setOpaqueBackground(this, DarkRed);
    setWindowIcon(builtInSuitPicture(Suit::Heart));
    createLabels();
    createPictures();
    createButtons();
    createTimers();
    load();
}

TitleWindow::~TitleWindow() = default;

void TitleWindow::createLabels()
{
    struct Design
    {
        const char *text;
        QRect place;
        QColor colour; // invalid: the standard text colour
        QFont font;
        Qt::Alignment alignment;
    };
    const QFont title = windowFont(TimesNewRoman, 48);
    const Design designs[] = {
        {"ZENTROVA", twipsRect(960, 480, 7695, 1215), Cyan,
         windowFont(TimesNewRoman, 48, FontStyle::Italic), Qt::AlignHCenter},
        {"Presents", twipsRect(3240, 1800, 3135, 495), White, windowFont(MsSansSerif, 24),
         Qt::AlignHCenter},
        {"Tally", twipsRect(3000, 2400, 2175, 975), QColor(), title, Qt::AlignLeft},
        {"v", twipsRect(5160, 2400, 255, 1215), Blue, title, Qt::AlignLeft},
        {"i", twipsRect(5400, 2400, 495, 975), Red, title, Qt::AlignLeft},
        {"n", twipsRect(5880, 2400, 495, 975), Green, title, Qt::AlignLeft},
        {"e", twipsRect(6360, 2400, 495, 975), Yellow, title, Qt::AlignLeft},
        {"Created By:", twipsRect(3240, 3960, 1575, 375), Blue, windowFont(MsSansSerif, 13.5),
         Qt::AlignLeft},
        {"Velloquin", twipsRect(4800, 3960, 2415, 495), White,
         windowFont(BrushScript, 18, FontStyle::Italic), Qt::AlignLeft},
    };
    for (int i = 0; i < static_cast<int>(Label.size()); ++i) {
        const Design &design = designs[i];
        Label[i] = makeLabel(this, indexed("Label", i), QLatin1String(design.text), design.place,
                             design.font, design.alignment | Qt::AlignTop);
        if (design.colour.isValid())
            setTextColour(Label[i], design.colour);
        keepClicks(Label[i]);
        Label[i]->hide();
    }
    // The last letter of the title is opaque, in the window's own colour.
    setOpaqueBackground(Label[6], DarkRed);
    // The title is drawn in coloured pieces but read as the one word it is.
    Label[2]->setAccessibleName(QStringLiteral("Tallyvine"));
    for (int i = 3; i <= 6; ++i)
        readWithin(Label[i]);
    // The credit, drawn in two faces, is read as the one line it is.
    Label[7]->setAccessibleName(QStringLiteral("Created By: Velloquin"));
    readWithin(Label[8]);
}

void TitleWindow::createPictures()
{
    static constexpr QPoint Places[] = {{720, 1920}, {720, 3840}, {8280, 1920}, {8280, 3840}};
    static constexpr Suit Suits[] = {Suit::Heart, Suit::Club, Suit::Spade, Suit::Diamond};
    for (int i = 0; i < static_cast<int>(iconpic.size()); ++i) {
        auto *box = new QLabel(this);
        box->setObjectName(indexed("iconpic", i));
        box->setGeometry(twipsRect(Places[i].x(), Places[i].y(), 480, 480));
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setOpaqueBackground(box, DarkRed);
        showPicture(box, builtInSuitPicture(Suits[i]));
        nameSuitPicture(box, suitPictureFile(Suits[i]));
        keepClicks(box);
        box->hide();
        iconpic[i] = box;
    }
}

void TitleWindow::createButtons()
{
    // Created in tab order: "New Game" before "Load Game"; both hidden until the credit.
    Command1 = makeButton(this, QStringLiteral("Command1"), QStringLiteral("New Game"),
                          twipsRect(3600, 5160, 1095, 495));
    Command2 = makeButton(this, QStringLiteral("Command2"), QStringLiteral("Load Game"),
                          twipsRect(5280, 5160, 1095, 495));
    Command1->hide();
    Command2->hide();
    connect(Command1, &QPushButton::clicked, this, &TitleWindow::newGame);
    connect(Command2, &QPushButton::clicked, this, &TitleWindow::loadGame);
}

void TitleWindow::createTimers()
{
    Timer3 = new PeriodicTimer(QStringLiteral("Timer3"), 800, this);
    Timer2 = new PeriodicTimer(QStringLiteral("Timer2"), 3150, this);
    Timer1 = new PeriodicTimer(QStringLiteral("Timer1"), 400, this);
    connect(Timer3, &PeriodicTimer::tick, this, &TitleWindow::letterTimer);
    connect(Timer2, &PeriodicTimer::tick, this, &TitleWindow::creditTimer);
    connect(Timer1, &PeriodicTimer::tick, this, &TitleWindow::pictureTimer);
}

void TitleWindow::load()
{
    onnum = StoredValue::whole(0);
    // The letter and credit timers are enabled from the start and count from the load.
    Timer3->setEnabled(true);
    Timer2->setEnabled(true);
}

void TitleWindow::showTitle()
{
    showMaximized();
    activateWindow();
}

// The reveal --------------------------------------------------------------------------------------

void TitleWindow::letterTimer()
{
    const int index = onnum.wholeNumber();
    if (index >= 0 && index < static_cast<int>(Label.size()))
        Label[index]->show();
    if (index == 2) {
        for (int i = 3; i <= 6; ++i)
            Label[i]->show();
        Timer3->setEnabled(false);
    }
    onnum = StoredValue::whole(static_cast<qint16>(index + 1));
}

void TitleWindow::creditTimer()
{
    Label[7]->show();
    Label[8]->show();
    Timer2->setEnabled(false);
    Timer1->setEnabled(true);
    for (QLabel *box : iconpic)
        box->show();
    Command1->show();
    Command2->show();
}

void TitleWindow::pictureTimer()
{
    m_services.reseed();
    // Each picture in turn is made the window's icon and then shown in its box; only the last
    // icon can be seen, so the window's icon is set once, to the picture of iconpic(3).
    QIcon picture;
    for (QLabel *box : iconpic) {
        const QString file = titleSuitFile(m_services.drawWhole(4));
        picture = m_services.picture(file);
        showPicture(box, picture);
        nameSuitPicture(box, file);
    }
    setWindowIcon(picture);
}

void TitleWindow::skip()
{
    for (QLabel *label : Label)
        label->show();
    Command1->show();
    Command2->show();
    Timer3->setEnabled(false);
    Timer2->setEnabled(false);
    // Already on after the reveal: it goes on with its interval as it was.
    Timer1->setEnabled(true);
    for (QLabel *box : iconpic)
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
    Timer1->setEnabled(false);
    // The table's own New Game; once the player is named the table is shown and the title
    // leaves, before the first bid is asked for.
    TableWindow &form = m_table();
    form.newGame([this, &form] {
        form.showTable();
        leaveForGood();
    });
}

void TitleWindow::loadGame()
{
    Timer1->setEnabled(false);
    m_table().showTable();
    leaveForGood();
    m_showLoadDialog();
}

void TitleWindow::leaveForGood()
{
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
