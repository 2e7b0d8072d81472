// A bare Qt Widgets window of Quillet's size and title, to compare start-up with.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quillet v1.0 By: Dravik"));
    window.setFixedSize(438, 414);
    window.show();
    return app.exec();
}
