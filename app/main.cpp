// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/application.h"
#include "app/commandline.h"
#include "app/displaycheck.h"
#include "app/onewindow.h"
#include "app/pluginsearch.h"
#include "app/seams.h"
#include "app/windowparts.h"
#include "translations/translations.h"

int main(int argc, char *argv[])
{
    Application::setIdentity();
    Translations translations;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const std::optional<int> status = CommandLine::handle(arguments, translations))
        return *status;
    if (const std::optional<int> status = DisplayCheck::beforeConnecting(arguments, translations))
        return *status;

    PluginSearch::beforeApplication();
    const DisplayCheck::Guard noDisplay(translations);
    Application app(argc, argv, translations);
    noDisplay.connected();
    // A note already open in another window: that window comes forward instead.
    OneWindow oneWindow(OneWindow::sessionBusAddress(), AppPath().notesPath());
    if (oneWindow.claim() == OneWindow::Start::Forwarded)
        return 0;
    if (oneWindow.busStopped())
        OneWindow::forgetSessionBus();
    WindowParts parts(Seams::system());
    MainWindow &window = parts.window();
    oneWindow.setBringForward([&window] { return OneWindow::bringForward(window); });
    window.show();
    const int status = app.exec();
    // Before the drafts are written out: a start from here on opens a window of its own.
    oneWindow.release();
    return status;
}
