// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/accessibility.h"
#include "platform/controls.h"
#include "support/accessibletree.h"

#include <QAccessibleEditableTextInterface>
#include <QInputDialog>
#include <QIntValidator>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace tv::tests {
namespace {

// The test main has installed the game's accessibility layer, as the program does.
class ScreenReaderTest : public ::testing::Test
{
};

// The bounds of one run of text attributes, the end being one past its last character. Both begin
// at -2, which is no offset in a text, so a call that writes nothing cannot pass for a run from 0
// to the length.
struct TextRun
{
    int start = -2;
    int end = -2;
};

// Asks the field's accessible text interface for the run around the offset and drops the
// attributes themselves. Without such an interface the run keeps its -2 bounds, and the caller's
// comparison fails instead of the test crashing.
TextRun attributeRun(QLineEdit *edit, int offset)
{
    TextRun run;
    QAccessibleTextInterface *text = accessible(edit)->textInterface();
    if (text)
        text->attributes(offset, &run.start, &run.end);
    return run;
}

// A screen reader builds the line it speaks from the runs of text attributes: every offset of a
// field lies in one run over its whole text, in the game's boxes and in Qt's own input dialog.
TEST_F(ScreenReaderTest, ALineEditIsOneRunOfTextAtEveryOffset)
{
    QWidget window;
    auto *nameBox = new QLineEdit(&window);
    QInputDialog prompt;
    prompt.setTextValue(QStringLiteral("10"));
    // The dialog makes this field itself, so it is looked up by type among its children.
    auto *promptBox = prompt.findChild<QLineEdit *>();
    ASSERT_NE(promptBox, nullptr);
    const struct
    {
        QLineEdit *edit;
        // The same field takes several texts in turn, so the run must follow the present text: 3
        // long for "Ann", then 5 for "*.sve", then 0.
        QString text;
    } cases[] = {{nameBox, QStringLiteral("Ann")},
                 {nameBox, QStringLiteral("*.sve")},
                 {nameBox, QString()},
                 {promptBox, QStringLiteral("10")},
                 {promptBox, QStringLiteral("30")}};
    for (const auto &row : cases) {
        SCOPED_TRACE(row.text.toStdString());
        row.edit->setText(row.text);
        row.edit->selectAll();
        QAccessibleInterface *field = accessible(row.edit);
        ASSERT_NE(field->textInterface(), nullptr);
        EXPECT_EQ(field->role(), QAccessible::EditableText);
        EXPECT_TRUE(field->state().editable);
        const int length = static_cast<int>(row.text.size());
        EXPECT_EQ(field->textInterface()->characterCount(), length);
        EXPECT_EQ(field->textInterface()->text(0, length), row.text);
        EXPECT_EQ(field->text(QAccessible::Value), row.text);
        // For "Ann" the offsets 0, 1 and 2 must each give the run 0 to 3. An empty text has no
        // offset to ask about, so the loop is skipped.
        for (int offset = 0; offset < length; ++offset) {
            const TextRun run = attributeRun(row.edit, offset);
            EXPECT_EQ(run.start, 0) << "at " << offset;
            EXPECT_EQ(run.end, length) << "at " << offset;
        }
        // Both start at the same value, so an empty field still gives a difference of 0 if the
        // call leaves them unwritten.
        int start = -1;
        int end = -1;
        field->textInterface()->selection(0, &start, &end);
        EXPECT_EQ(field->textInterface()->selectionCount(), length > 0 ? 1 : 0);
        EXPECT_EQ(end - start, length);
    }
}

TEST_F(ScreenReaderTest, TextWrittenThroughTheReaderPassesTheFieldsValidator)
{
    QWidget window;
    auto *bid = new QLineEdit(QStringLiteral("10"), &window);
    // The parent owns the validator, as setValidator does not take ownership.
    bid->setValidator(new QIntValidator(0, 999, bid));
    QAccessibleInterface *field = accessible(bid);
    ASSERT_NE(field->editableTextInterface(), nullptr);
    // The end offset is exclusive, so 0 to 2 covers both digits of "10".
    field->editableTextInterface()->replaceText(0, 2, QStringLiteral("25"));
    EXPECT_EQ(bid->text(), QStringLiteral("25"));
    field->editableTextInterface()->insertText(1, QStringLiteral("x"));
    EXPECT_EQ(bid->text(), QStringLiteral("25")) << "the validator refuses 2x5";
    field->setText(QAccessible::Value, QStringLiteral("40"));
    EXPECT_EQ(bid->text(), QStringLiteral("40"));
    // Removing the "4" of "40" leaves "0", the lowest value the validator accepts, so this edit
    // goes through.
    field->editableTextInterface()->deleteText(0, 1);
    EXPECT_EQ(bid->text(), QStringLiteral("0"));
}

// Return and Enter press the focused button as Space does; Enter elsewhere in the window and
// Return with a modifier press nothing, as the buttons are no default buttons.
TEST_F(ScreenReaderTest, ReturnPressesTheFocusedButtonOnly)
{
    auto window = std::make_unique<QWidget>();
    QPushButton *hold = makeButton(window.get(), QStringLiteral("Command1"), QStringLiteral("Hold"),
                                   QRect(0, 0, 80, 24));
    QPushButton *hit = makeButton(window.get(), QStringLiteral("Command2"),
                                  QStringLiteral("Hit Me"), QRect(0, 30, 80, 24));
    auto *box = new QLineEdit(window.get());
    box->setGeometry(0, 60, 80, 24);
    // The spies are emptied before each row, so the counts in the table are for that row's key
    // alone.
    QSignalSpy holds(hold, &QPushButton::clicked);
    QSignalSpy hits(hit, &QPushButton::clicked);
    const struct
    {
        const char *what;
        QWidget *target;
        Qt::Key key;
        // Enter on the keypad arrives with KeypadModifier and must still press the button, so a
        // test for no modifiers at all would be too strict; Shift must stop the press.
        Qt::KeyboardModifiers modifiers;
        int holds;
        int hits;
    } cases[] = {
        {"Return on Hold", hold, Qt::Key_Return, Qt::NoModifier, 1, 0},
        {"Enter on Hit Me", hit, Qt::Key_Enter, Qt::KeypadModifier, 0, 1},
        {"Space on Hit Me", hit, Qt::Key_Space, Qt::NoModifier, 0, 1},
        {"Shift+Return on Hold", hold, Qt::Key_Return, Qt::ShiftModifier, 0, 0},
        {"Return in the box", box, Qt::Key_Return, Qt::NoModifier, 0, 0},
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.what);
        holds.clear();
        hits.clear();
        // The key goes straight to the named widget, so the window needs to be neither shown nor
        // active.
        QTest::keyClick(row.target, row.key, row.modifiers);
        EXPECT_EQ(holds.size(), row.holds);
        EXPECT_EQ(hits.size(), row.hits);
    }
    // Return pressed this same button in the first row, so only its disabled state can account for
    // the 0 here.
    hold->setEnabled(false);
    holds.clear();
    QTest::keyClick(hold, Qt::Key_Return);
    EXPECT_EQ(holds.size(), 0) << "a disabled button stays unpressed";
}

TEST_F(ScreenReaderTest, F10OpensTheFirstMenu)
{
    QMainWindow window;
    QMenu *file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&New Game"));
    // The second menu lets the test tell the first one from just any menu.
    window.menuBar()->addMenu(QStringLiteral("&Options"))->addAction(QStringLiteral("10"));
    openMenusWithF10(window.menuBar());
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_F10);
    EXPECT_EQ(window.menuBar()->activeAction(), file->menuAction());
    // The popup may appear a little after the key is handled, so its visibility is polled.
    EXPECT_TRUE(QTest::qWaitFor([&] { return file->isVisible(); }));
    // Closed here so that the popup does not still hold the keyboard when the window is destroyed.
    file->hide();
}

} // namespace
} // namespace tv::tests
