// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/application.h"
#include "app/commandline.h"
#include "app/displaycheck.h"
#include "app/mainwindow.h"
#include "app/seams.h"

int main(int argc, char *argv[])
{
    Application::setIdentity();
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const std::optional<int> status = CommandLine::handle(arguments))
        return *status;
    if (const std::optional<int> status = DisplayCheck::beforeConnecting(arguments))
        return *status;

    const DisplayCheck::Guard noDisplay;
    Application app(argc, argv);
    noDisplay.connected();
    MainWindow window(Seams::system());
    window.show();
    return app.exec();
}
