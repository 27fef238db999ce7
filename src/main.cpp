// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/commandline.h"
#include "core/version.h"
#include "platform/translations.h"
#include "program.h"

#include <QApplication>
#include <cstdio>

namespace {

void writeTo(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

int main(int argc, char *argv[])
{
    // The command line is read before the application object exists, since that one connects to
    // the display: --help, --version and a refused option need none.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const tv::CommandLine line = tv::readCommandLine(arguments, QStringLiteral(TALLYVINE_VERSION));
    switch (line.action) {
    case tv::CommandLine::Action::Print:
        writeTo(stdout, line.text);
        return 0;
    case tv::CommandLine::Action::Refuse:
        writeTo(stderr, line.text);
        return line.exitStatus;
    case tv::CommandLine::Action::Play:
        break;
    }

    // The desktop matches the windows to the menu entry by this name (the app id on Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("com.zentrova.tallyvine"));
    QApplication app(argc, argv);
    // Before any window, so that every window, message and prompt is made in the player's
    // language.
    tv::installTranslations();
    tv::Program program;
    program.start(line.savedGame);
    // A saved game opens before the event loop runs; the player may end the program at its
    // welcome or first bid, and no loop is there to leave yet.
    if (program.services().isEnding())
        return 0;
    return app.exec();
}
