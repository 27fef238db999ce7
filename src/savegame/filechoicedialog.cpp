// SPDX-License-Identifier: GPL-3.0-or-later
#include "savegame/filechoicedialog.h"

#include "core/namecheck.h"
#include "core/savedgame.h"
#include "platform/accessibility.h"
#include "platform/appearance.h"
#include "platform/controls.h"
#include "platform/services.h"
#include "savegame/directorylist.h"
#include "savegame/filelist.h"
#include "savegame/opengame.h"
#include "table/tablewindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace tv {

namespace {

// Every word the dialogs show or say, in one place.
namespace words {
constexpr const char *SaveTitle = QT_TRANSLATE_NOOP("FileChoiceDialog", "Save");
constexpr const char *LoadTitle = QT_TRANSLATE_NOOP("FileChoiceDialog", "Load");
constexpr const char *SaveButton = QT_TRANSLATE_NOOP("FileChoiceDialog", "Save");
constexpr const char *LoadButton = QT_TRANSLATE_NOOP("FileChoiceDialog", "Load");
constexpr const char *CancelButton = QT_TRANSLATE_NOOP("FileChoiceDialog", "Cancel");
// What a screen reader calls the name box and the lists, which have no caption beside them.
constexpr const char *NameBoxName = QT_TRANSLATE_NOOP("FileChoiceDialog", "File name");
constexpr const char *DirectoryListName = QT_TRANSLATE_NOOP("FileChoiceDialog", "Folders");
constexpr const char *FileListName = QT_TRANSLATE_NOOP("FileChoiceDialog", "Files");
constexpr const char *InvalidFileName = QT_TRANSLATE_NOOP("FileChoiceDialog", "Invalid File Name");
// Followed by the reason, on a line of its own.
constexpr const char *NotSaved =
    QT_TRANSLATE_NOOP("FileChoiceDialog", "The game was not saved.\n%1");
// What a screen reader says as a dialog opens, for the reader alone: the way through it.
QString wayThrough(bool saving)
{
    return saving ? QCoreApplication::translate(
                        "FileChoiceDialog",
                        "Tab moves through the folders, the files, the file name, Save and "
                        "Cancel. Enter opens a folder or takes a file's name; Enter in the file "
                        "name saves.")
                  : QCoreApplication::translate(
                        "FileChoiceDialog",
                        "Tab moves through the folders, the files, the file name, Load and "
                        "Cancel. Enter opens a folder or takes a file's name; Enter in the file "
                        "name loads.");
}
// Said to a screen reader once the game is saved, for the reader alone.
QString saved(const QString &fileName, const QString &folder)
{
    //: %1 the file's name, %2 its folder.
    return QCoreApplication::translate("FileChoiceDialog", "Saved %1 in %2.").arg(fileName, folder);
}
} // namespace words

// The text the name box and the file list's pattern start with.
constexpr const char *StartPattern = "*.sve";

// What the Save and the Load dialog do differently; places in twips. Everything else they share.
struct Design
{
    const char *objectName;
    const char *title;
    // Save is a fixed tool window: a small caption with a close box, no task-bar entry. Load has
    // an ordinary frame, with minimize and maximize buttons. Neither can be resized, and both
    // stand over the table as its dialogs, so a message over either keeps it above the table.
    bool fixedToolWindow;
    QRect geometry;
    int directoryListHeight;
    int fileListHeight;
    const char *nameBoxObjectName;
    int nameBoxTop;
    const char *actionObjectName;
    const char *actionText;
    int buttonTop;
    int buttonWidth;
    int actionLeft;
    int cancelLeft;
    // Load sets its name box and buttons in MS Sans Serif (the buttons bold) on a white box;
    // Save keeps the platform's default font and the theme's colours.
    bool ownFontsAndWhiteBox;
};

const Design &designOf(FileChoiceDialog::Mode mode)
{
    static const Design Save{
        .objectName = "saveit",
        .title = words::SaveTitle,
        .fixedToolWindow = true,
        .geometry = twipsRect(1440, 750, 4620, 4050),
        .directoryListHeight = 1830,
        .fileListHeight = 1815,
        .nameBoxObjectName = "savefile",
        .nameBoxTop = 360,
        .actionObjectName = "command",
        .actionText = words::SaveButton,
        .buttonTop = 3240,
        .buttonWidth = 1215,
        .actionLeft = 600,
        .cancelLeft = 2760,
        .ownFontsAndWhiteBox = false,
    };
    static const Design Load{
        .objectName = "loadit",
        .title = words::LoadTitle,
        .fixedToolWindow = false,
        .geometry = twipsRect(1500, 1050, 4665, 4125),
        .directoryListHeight = 2055,
        .fileListHeight = 2010,
        .nameBoxObjectName = "loadfile",
        .nameBoxTop = 480,
        .actionObjectName = "Command1",
        .actionText = words::LoadButton,
        .buttonTop = 3480,
        .buttonWidth = 975,
        .actionLeft = 720,
        .cancelLeft = 2880,
        .ownFontsAndWhiteBox = true,
    };
    return mode == FileChoiceDialog::Mode::Save ? Save : Load;
}

// The dialogs stand on dark green, while their lists, name box and buttons keep the theme's own
// colours. A list without the focus reads as well as one with it: Adwaita-Dark, for one, draws
// the items of a view without the focus in its dimmed inactive text, and the file names would
// read at 3.8 to 1 beside the folder names' 10.3 while the folders have the focus. Called once
// the controls exist.
void paintDialogBackground(QWidget *dialog)
{
    for (QWidget *control : dialog->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QPalette own = QApplication::palette(control);
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
            own.setColor(QPalette::Inactive, role, own.color(QPalette::Active, role));
        control->setPalette(own);
    }
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, colours::DialogGreen);
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);
}

} // namespace

FileChoiceDialog::FileChoiceDialog(Mode mode, TableWindow &table, Services &services,
                                   QWidget *parent)
    : QWidget(parent), m_mode(mode), m_table(table), m_services(services)
{
    const Design &design = designOf(mode);
    setObjectName(QLatin1String(design.objectName));
    setWindowTitle(QCoreApplication::translate("FileChoiceDialog", design.title));
    if (design.fixedToolWindow) {
        setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    } else {
        // A dialog of the table's to the window manager (on X11 only a dialog's or a tool
        // window's parent is told to it), with the buttons of an ordinary window.
        setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    }
    setGeometry(design.geometry);
    // Both keep their size: a tiling compositor would otherwise stretch Load over half the
    // screen, with its controls in one corner.
    setFixedSize(size());
    createControls();
    connectControls();
}

void FileChoiceDialog::createControls()
{
    const Design &design = designOf(m_mode);
    // Created in the tab order: directory list, file list, name box, action, Cancel.
    m_directoryList = new DirectoryList(this);
    m_directoryList->setObjectName(QStringLiteral("Dir1"));
    m_directoryList->setGeometry(twipsRect(240, 1080, 1935, design.directoryListHeight));

    m_fileList = new FileList(this);
    m_fileList->setObjectName(QStringLiteral("File1"));
    m_fileList->setGeometry(twipsRect(2400, 1080, 1935, design.fileListHeight));

    m_nameBox = new QLineEdit(QLatin1String(StartPattern), this);
    m_nameBox->setObjectName(QLatin1String(design.nameBoxObjectName));
    m_nameBox->setGeometry(twipsRect(240, design.nameBoxTop, 4095, 375));

    m_actionButton =
        makeButton(this, QLatin1String(design.actionObjectName),
                   QCoreApplication::translate("FileChoiceDialog", design.actionText),
                   twipsRect(design.actionLeft, design.buttonTop, design.buttonWidth, 495));
    m_cancelButton =
        makeButton(this, QStringLiteral("Command2"),
                   QCoreApplication::translate("FileChoiceDialog", words::CancelButton),
                   twipsRect(design.cancelLeft, design.buttonTop, design.buttonWidth, 495));

    // The lists, and Save's name box and buttons, are in the platform's default font: the size of
    // every control is fixed, and a desktop's larger font would cut their words.
    m_directoryList->setFont(platformDefaultFont());
    m_fileList->setFont(platformDefaultFont());
    if (design.ownFontsAndWhiteBox) {
        m_nameBox->setFont(windowFont(MsSansSerif, 9.75));
        const QFont buttonFont = windowFont(MsSansSerif, 9.75, FontStyle::Bold);
        m_actionButton->setFont(buttonFont);
        m_cancelButton->setFont(buttonFont);
    } else {
        for (QWidget *control :
             std::initializer_list<QWidget *>{m_nameBox, m_actionButton, m_cancelButton})
            control->setFont(platformDefaultFont());
    }
    paintDialogBackground(this);
    if (design.ownFontsAndWhiteBox) {
        // The white box is the game's own ground, so its text keeps the standard black.
        QPalette white = m_nameBox->palette();
        white.setColor(QPalette::Base, colours::White);
        white.setColor(QPalette::Text, colours::Black);
        m_nameBox->setPalette(white);
    }

    // Both lists start at the program's working directory.
    m_fileList->setDirectory(QDir::currentPath());
    m_directoryList->setPath(QDir::currentPath());

    m_nameBox->setAccessibleName(
        QCoreApplication::translate("FileChoiceDialog", words::NameBoxName));
    m_directoryList->setAccessibleName(
        QCoreApplication::translate("FileChoiceDialog", words::DirectoryListName));
    m_fileList->setAccessibleName(
        QCoreApplication::translate("FileChoiceDialog", words::FileListName));
    // A screen reader says a window's description as the window opens.
    setAccessibleDescription(words::wayThrough(m_mode == Mode::Save));
}

void FileChoiceDialog::connectControls()
{
    // The file list follows the directory list, and a file clicked in it is named in the name
    // box.
    connect(m_directoryList, &DirectoryList::pathChanged, m_fileList, &FileList::setDirectory);
    connect(m_fileList, &FileList::fileClicked, m_nameBox, &QLineEdit::setText);
    connect(m_nameBox, &QLineEdit::returnPressed, this, &FileChoiceDialog::act);
    connect(m_actionButton, &QPushButton::clicked, this, &FileChoiceDialog::act);
    connect(m_cancelButton, &QPushButton::clicked, this, &FileChoiceDialog::cancel);
}

void FileChoiceDialog::showEvent(QShowEvent *event)
{
    // A game saved by the other dialog or another program since the last showing is listed.
    m_directoryList->refresh();
    m_fileList->refresh();
    QWidget::showEvent(event);
}

std::optional<QString> FileChoiceDialog::checkedTarget()
{
    const NameCheck check = checkName(m_nameBox->text(), m_fileList->directory());
    switch (check.outcome) {
    case NameCheck::Outcome::Pattern:
        m_fileList->setPattern(check.boxText);
        return std::nullopt;
    case NameCheck::Outcome::Invalid:
        m_services.message(QCoreApplication::translate("FileChoiceDialog", words::InvalidFileName));
        return std::nullopt;
    case NameCheck::Outcome::Target:
        if (m_nameBox->text() != check.boxText)
            m_nameBox->setText(check.boxText);
        return check.target;
    }
    return std::nullopt;
}

void FileChoiceDialog::act()
{
    // A Load handed over behind the click that closed a message or prompt would start a hand
    // inside the step still going on; it does nothing, and the dialog stays as it is.
    if (m_mode == Mode::Load && !m_services.acceptsInput())
        return;
    const std::optional<QString> target = checkedTarget();
    if (!target)
        return;
    if (m_mode == Mode::Save ? save(*target) : load(*target))
        hide();
}

bool FileChoiceDialog::save(const QString &target)
{
    if (const SavedGameResult error =
            writeSavedGameFile(target, m_table.playerName(), m_table.moneyText())) {
        // The dialog stays open, so the player can pick another name or folder.
        m_services.message(
            QCoreApplication::translate("FileChoiceDialog", words::NotSaved).arg(error->message));
        return false;
    }
    // Said before the dialog hides, so that the table's focus is heard after it.
    const QFileInfo file(target);
    announce(this, words::saved(file.fileName(), QDir::toNativeSeparators(file.absolutePath())));
    return true;
}

bool FileChoiceDialog::load(const QString &target)
{
    if (!openSavedGame(m_table, m_services, target))
        return false;
    // The dialog stays on view behind the welcome and the first bid until the first hand of the
    // loaded game is dealt; a program that ended meanwhile has nothing left to hide.
    return !m_services.isEnding();
}

void FileChoiceDialog::cancel()
{
    hide();
}

} // namespace tv
