// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every window fits its control in every language, at the scale this program is
// built for (TALLYVINE_TEST_SCALE): the windows are brought into every state the screenshot tests
// grab, with each catalogue in turn, and every label, button, name box and menu caption on view
// is measured with its own font against its own rectangle. The messages and prompts of those
// states are opened as the real standard dialogs and measured the same way. Each menu keeps its
// mnemonics apart.

#include "platform/translations.h"
#include "program.h"
#include "screenshots/windowstates.h"
#include "support/contrast.h"
#include "support/runtests.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <cmath>

namespace tv::tests {
namespace {

constexpr double Scale = TALLYVINE_TEST_SCALE;
constexpr int Air = 1;

// What did not fit, one line each, named by state, control and text.
using Misfits = QStringList;

QString describe(const QString &state, const QWidget *control, const QString &text)
{
    return state + QStringLiteral(": ") + control->objectName() + QStringLiteral(" (") +
           QLatin1String(control->metaObject()->className()) + QStringLiteral(") \"") + text +
           QStringLiteral("\"");
}

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// A label's text in its contents rectangle, with the label's own alignment and wrapping. A text
// may take as many lines as the rectangle has room for; a rectangle lower than one line (as the
// table's captions are drawn) still holds one.
void checkLabel(const QString &state, const QLabel *label, Misfits &misfits)
{
    const QString text = label->text();
    if (text.isEmpty() || !label->pixmap().isNull())
        return;
    const QRect room = label->contentsRect();
    const QFontMetrics metrics(label->font());
    int flags = int(label->alignment());
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    const QRect needed =
        metrics.boundingRect(QRect(room.topLeft(), QSize(room.width(), 100000)), flags, text);
    const int lines =
        std::max(1, int(std::lround(double(needed.height()) / metrics.lineSpacing())));
    const int roomLines =
        std::max(1, (room.height() - metrics.height()) / metrics.lineSpacing() + 1);
    if (needed.width() > room.width() || lines > roomLines) {
        misfits << describe(state, label, text) + QStringLiteral(" needs %1 in %2, %3 lines of %4")
                                                      .arg(sizeText(needed.size()))
                                                      .arg(sizeText(room.size()))
                                                      .arg(lines)
                                                      .arg(roomLines);
    }
}

// A button's caption within the part of the button its style leaves for it, with a pixel of air on
// every side, as the English captions have at the least: a caption that touches the bevel reads
// as cut, and a second line whose descenders reach the frame as crowded.
void checkButton(const QString &state, const QPushButton *button, Misfits &misfits)
{
    const QString text = button->text();
    if (text.isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QRect needed =
        QFontMetrics(button->font())
            .boundingRect(QRect(0, 0, 100000, 100000),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, text);
    if (needed.width() > room.width() - 2 * Air || needed.height() > room.height() - 2 * Air) {
        misfits << describe(state, button, text) + QStringLiteral(" needs %1 in %2")
                                                       .arg(sizeText(needed.size()))
                                                       .arg(sizeText(room.size()));
    }
}

void checkLineEdit(const QString &state, const QLineEdit *box, Misfits &misfits)
{
    const QString text = box->text();
    if (text.isEmpty())
        return;
    QStyleOptionFrame option;
    option.initFrom(box);
    const QRect room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const int needed = QFontMetrics(box->font()).horizontalAdvance(text);
    if (needed > room.width())
        misfits << describe(state, box, text) +
                       QStringLiteral(" needs %1 of %2").arg(needed).arg(room.width());
}

// The letters after '&' in the captions of one menu or bar, which must differ.
void checkMnemonics(const QString &state, const QWidget *menu, Misfits &misfits)
{
    QHash<QChar, QString> taken;
    for (const QAction *action : menu->actions()) {
        const QString text = action->text();
        for (qsizetype i = text.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < text.size();
             i = text.indexOf(QLatin1Char('&'), i + 2)) {
            const QChar letter = text.at(i + 1).toLower();
            if (letter == QLatin1Char('&'))
                continue;
            if (taken.contains(letter)) {
                misfits
                    << describe(state, menu, text) +
                           QStringLiteral(" shares its mnemonic with \"%1\"").arg(taken[letter]);
            }
            taken.insert(letter, text);
        }
    }
}

// Every menu caption of the bar lies on the bar's one row, within the window.
void checkMenuBar(const QString &state, QMenuBar *bar, Misfits &misfits)
{
    checkMnemonics(state, bar, misfits);
    for (QAction *action : bar->actions()) {
        const QRect place = bar->actionGeometry(action);
        if (place.isEmpty() || place.right() >= bar->width() || place.top() > 2)
            misfits << describe(state, bar, action->text()) + QStringLiteral(" lies off the bar");
        if (QMenu *menu = action->menu()) {
            checkMnemonics(state, menu, misfits);
            for (QAction *item : menu->actions()) {
                if (item->menu())
                    checkMnemonics(state, item->menu(), misfits);
            }
        }
    }
}

// The title's name is drawn in coloured letters that overlap by design ("v" is narrower than its
// box's text); it is the game's name, the same in every language.
bool isTitleLetter(const QWidget *window, const QWidget *control)
{
    static const QStringList Letters = {QStringLiteral("Label(2)"), QStringLiteral("Label(3)"),
                                        QStringLiteral("Label(4)"), QStringLiteral("Label(5)"),
                                        QStringLiteral("Label(6)")};
    return window->objectName() == QLatin1String("intro") &&
           Letters.contains(control->objectName());
}

Misfits misfitsOf(const QString &state, QWidget *window)
{
    Misfits misfits;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(window) || isTitleLetter(window, control))
            continue;
        if (auto *label = qobject_cast<QLabel *>(control))
            checkLabel(state, label, misfits);
        else if (auto *button = qobject_cast<QPushButton *>(control))
            checkButton(state, button, misfits);
        else if (auto *box = qobject_cast<QLineEdit *>(control))
            checkLineEdit(state, box, misfits);
        else if (auto *bar = qobject_cast<QMenuBar *>(control))
            checkMenuBar(state, bar, misfits);
    }
    return misfits;
}

// Shows each message and prompt as the real standard dialog, to `see`.
void showDialogs(const std::vector<ScriptedServices::Dialog> &dialogs,
                 const std::function<void(const QString &state, QWidget *dialog)> &see)
{
    for (const ScriptedServices::Dialog &dialog : dialogs) {
        if (dialog.kind == ScriptedServices::Kind::Prompt) {
            QInputDialog prompt;
            prompt.setWindowTitle(dialog.title);
            prompt.setLabelText(dialog.text);
            prompt.setTextValue(dialog.defaultAnswer);
            prompt.show();
            EXPECT_TRUE(shownInFull(prompt));
            see(QStringLiteral("prompt"), &prompt);
        } else {
            QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tallyvine"), dialog.text,
                            dialog.kind == ScriptedServices::Kind::Question
                                ? QMessageBox::Yes | QMessageBox::No
                                : QMessageBox::Ok);
            box.show();
            EXPECT_TRUE(shownInFull(box));
            see(QStringLiteral("message"), &box);
        }
    }
}

class Fit : public WindowStates, public ::testing::WithParamInterface<QString>
{
protected:
    void SetUp() override
    {
        WindowStates::SetUp();
        // English is measured too: it is the yardstick every rule here must pass.
        const QString language = GetParam();
        ASSERT_EQ(installTranslations({language}),
                  language == QLatin1String("en") ? QString() : language);
        whenGrabbed = [this](const QString &state, QWidget *window) {
            m_misfits << misfitsOf(state, window);
        };
    }

    void TearDown() override
    {
        whenGrabbed = nullptr;
        installTranslations({QStringLiteral("en")});
        WindowStates::TearDown();
    }

    // Brings the windows into the states of one screenshot test, keeping the messages and
    // prompts they opened.
    template <typename States> void run(States states)
    {
        states();
        m_dialogs.insert(m_dialogs.end(), services.log().begin(), services.log().end());
        services.clearLog();
        // A state ends where the next prompt finds no answer, which ends the program; the next
        // state starts afresh, as its screenshot test does.
        services.resume();
    }

    // The messages and prompts the states opened, as the real dialogs show them.
    void measureDialogs()
    {
        showDialogs(m_dialogs, [this](const QString &state, QWidget *dialog) {
            m_misfits << misfitsOf(state, dialog);
        });
    }

    Misfits m_misfits;
    std::vector<ScriptedServices::Dialog> m_dialogs;
};

TEST_P(Fit, EveryTextFitsItsControl)
{
    ASSERT_EQ(qApp->devicePixelRatio(), Scale);
    run([this] { titleShots(); });
    run([this] { tableAtLoadShots(); });
    run([this] { tableMidHandShots(); });
    run([this] { tableAfterHoldShots(); });
    run([this] { tableNaturalShots(); });
    run([this] { saveAndLoadShots(); });
    run([this] { aboutShots(); });
    ASSERT_FALSE(m_dialogs.empty());
    measureDialogs();
    EXPECT_TRUE(m_misfits.isEmpty()) << m_misfits.join(QLatin1Char('\n')).toStdString();
}

QStringList languagesWithEnglish()
{
    return QStringList{QStringLiteral("en")} + catalogueLanguages();
}

INSTANTIATE_TEST_SUITE_P(Languages, Fit, ::testing::ValuesIn(languagesWithEnglish()),
                         [](const ::testing::TestParamInfo<QString> &info) {
                             return info.param.toStdString();
                         });

// The windows on desktops of other looks: a dark and a high-contrast theme, with a desktop font
// of 11 and of 16 points. Where the game paints the ground (the table, its cards and figures, the
// title, the About box, Load's white name box), every text and card border reads at least as well
// as in the default look; on the theme's own ground (buttons, lists, name boxes, Qt's dialogs) the
// theme's colours stand and read at 4.5 to 1. Every text still fits its control, and each file
// list shows as many rows as in the default look.

QPalette paletteOf(const QColor &window, const QColor &text, const QColor &base,
                   const QColor &button, const QColor &highlight, const QColor &highlighted)
{
    QPalette palette(button, window);
    for (const auto &[role, colour] : {std::pair{QPalette::Window, window},
                                       {QPalette::WindowText, text},
                                       {QPalette::Base, base},
                                       {QPalette::AlternateBase, base},
                                       {QPalette::Text, text},
                                       {QPalette::Button, button},
                                       {QPalette::ButtonText, text},
                                       {QPalette::ToolTipBase, base},
                                       {QPalette::ToolTipText, text},
                                       {QPalette::Highlight, highlight},
                                       {QPalette::HighlightedText, highlighted},
                                       {QPalette::PlaceholderText, text}})
        palette.setColor(role, colour);
    return palette;
}

struct Look
{
    const char *name;
    QPalette palette;
};

// Adwaita's dark colours, and a high-contrast theme's white on black.
const Look OtherLooks[] = {
    {"dark", paletteOf({53, 53, 53}, {238, 238, 236}, {45, 45, 45}, {60, 60, 60}, {21, 83, 158},
                       {255, 255, 255})},
    {"high contrast",
     paletteOf({0, 0, 0}, {255, 255, 255}, {0, 0, 0}, {0, 0, 0}, {0, 255, 255}, {0, 0, 0})},
};

// How each text of a state reads, by state, place among the window's controls and name.
struct Reading
{
    double contrast = 0;
    bool themeGround = false;
    int rows = -1; // for a list: the rows on view
};
using Readings = QMap<QString, Reading>;

void read(const QString &state, QWidget *window, Readings &readings)
{
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QWidget *control = controls[i];
        if (!control->isVisibleTo(window))
            continue;
        const std::optional<TextOnGround> seen = textOnGround(control);
        if (!seen)
            continue;
        Reading reading{contrastRatio(seen->text, seen->ground), seen->themeGround};
        auto *view = qobject_cast<QAbstractItemView *>(control);
        if (view && view->model()->rowCount() > 0)
            reading.rows = view->viewport()->height() / std::max(1, view->sizeHintForRow(0));
        readings.insert(describe(state + QStringLiteral(" #%1").arg(i), control, {}), reading);
    }
}

class DesktopLook : public WindowStates, public ::testing::WithParamInterface<int>
{
protected:
    void TearDown() override
    {
        whenGrabbed = nullptr;
        QApplication::setPalette(m_palette);
        QApplication::setFont(m_font);
        WindowStates::TearDown();
    }

    // Every window in every state the screenshot tests grab, and the messages and prompts they
    // open, each shown to `see`.
    void runStates(const std::function<void(const QString &, QWidget *)> &see)
    {
        whenGrabbed = see;
        std::vector<ScriptedServices::Dialog> dialogs;
        for (const auto &states : std::initializer_list<std::function<void()>>{
                 [this] { titleShots(); }, [this] { tableAtLoadShots(); },
                 [this] { tableMidHandShots(); }, [this] { tableAfterHoldShots(); },
                 [this] { tableNaturalShots(); }, [this] { saveAndLoadShots(); },
                 [this] { aboutShots(); }}) {
            states();
            dialogs.insert(dialogs.end(), services.log().begin(), services.log().end());
            services.clearLog();
            services.resume();
        }
        whenGrabbed = nullptr;
        showDialogs(dialogs, see);
    }

    const QPalette m_palette = QApplication::palette();
    const QFont m_font = QApplication::font();
};

TEST_P(DesktopLook, EveryTextReadsOnItsGroundAndFitsUnderDarkThemesAndLargerFonts)
{
    Readings yardstick;
    runStates([&](const QString &state, QWidget *window) { read(state, window, yardstick); });
    ASSERT_FALSE(yardstick.isEmpty());

    QFont desktopFont = m_font;
    desktopFont.setPointSize(GetParam());
    QApplication::setFont(desktopFont);
    for (const Look &look : OtherLooks) {
        SCOPED_TRACE(look.name);
        QApplication::setPalette(look.palette);
        Readings readings;
        Misfits misfits;
        runStates([&](const QString &state, QWidget *window) {
            read(state, window, readings);
            misfits << misfitsOf(state, window);
        });
        QStringList faults = misfits;
        for (auto seen = readings.cbegin(); seen != readings.cend(); ++seen) {
            const Reading &reading = seen.value();
            const Reading before = yardstick.value(seen.key());
            const double least = reading.themeGround ? 4.5 : before.contrast - 0.01;
            if (reading.contrast < least)
                faults << seen.key() + QStringLiteral(" reads at %1 to 1, less than %2")
                                           .arg(reading.contrast, 0, 'f', 2)
                                           .arg(least, 0, 'f', 2);
            if (reading.rows >= 0 && reading.rows < before.rows)
                faults << seen.key() + QStringLiteral(" shows %1 rows of %2")
                                           .arg(reading.rows)
                                           .arg(before.rows);
        }
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(DesktopFonts, DesktopLook, ::testing::Values(11, 16),
                         [](const ::testing::TestParamInfo<int> &info) {
                             return std::to_string(info.param) + "pt";
                         });

} // namespace
} // namespace tv::tests

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", QByteArray::number(TALLYVINE_TEST_SCALE));
    return tv::tests::runAllTests(argc, argv);
}
