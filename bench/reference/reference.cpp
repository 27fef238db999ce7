// The yardstick for the whole-program measurements: the least a Qt Widgets program does to put
// one window on the screen, shown maximized like the game's windows.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare reference window"));
    window.showMaximized();
    return app.exec();
}
