// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
// A bare Qt Widgets window of Quillet's size and title, to compare start-up with.
// With --text it also draws one line of text, which is what makes Qt load its fonts.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quillet v1.0 By: Dravik"));
    window.setFixedSize(438, 414);
    if (app.arguments().contains(QStringLiteral("--text")))
        new QLabel(QStringLiteral("A small note"), &window);
    window.show();
    return app.exec();
}
