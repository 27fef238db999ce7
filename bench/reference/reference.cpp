// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the whole-program measurements: the least a Qt Widgets program does to put
// one window on the screen, shown maximized like the game's windows.
//
// With --prompt it also opens one standard text prompt over that window and leaves it open, as
// the game does for every name and bid: the least a program that asks anything costs.
#include <QApplication>
#include <QInputDialog>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare reference window"));
    window.showMaximized();
    if (QCoreApplication::arguments().contains(QStringLiteral("--prompt"))) {
        QTimer::singleShot(0, &window, [&window] {
            QInputDialog::getText(&window, QStringLiteral("Reference"),
                                  QStringLiteral("Enter Your Name"));
        });
    }
    return app.exec();
}
