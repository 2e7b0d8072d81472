// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "app/quitsignals.h"

class Translations;

#include <QApplication>

// The Qt application with the program's name and the controls' default font face.
class Application : public QApplication
{
    Q_OBJECT
public:
    // The translations are installed for as long as the application lives.
    Application(int &argc, char **argv, Translations &translations);

    // The program's name and version, which Qt shows in --help and --version; set
    // before any application object exists.
    static void setIdentity();

private:
    // SIGTERM, SIGHUP and SIGINT end the event loop, as closing the window does.
    QuitSignals m_quitSignals;
};
