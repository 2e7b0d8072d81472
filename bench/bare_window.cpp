// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
// A bare Qt Widgets window of Quillet's size and title, to compare start-up with.
// With --text it also draws one line of text, which is what makes Qt load its fonts.
// With --note FILE it shows the file in a stock text area where Quillet has its
// own, as plain Qt would: read whole, decoded, set as the text area's text.
#include "app/version.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral(QUILLET_WINDOW_TITLE));
    window.setFixedSize(438, 414);
    const QStringList arguments = app.arguments();
    if (arguments.contains(QStringLiteral("--text")))
        new QLabel(QStringLiteral("A small note"), &window);
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--note")); at > 0 && at + 1 < arguments.size()) {
        auto *notes = new QPlainTextEdit(&window);
        notes->setGeometry(16, 24, 410, 321);
        QFile file(arguments.at(at + 1));
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        notes->setPlainText(QString::fromUtf8(file.readAll()));
    }
    window.show();
    return app.exec();
}
