// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/application.h"

#include "translations/translations.h"

#include "app/version.h"
#include "conventions/ui/toolkitfont.h"

#include <csignal>

Application::Application(int &argc, char **argv, Translations &translations) : QApplication(argc, argv)
{
    setIdentity();
    translations.install(*this);
    ToolkitFont::useDefaultFont();
    connect(&m_quitSignals, &QuitSignals::received, this, [](int signal) { QCoreApplication::exit(128 + signal); });
#ifdef SIGXFSZ
    // Under a file-size limit a write past it must fail, so that the save reports
    // it, rather than end the program with the note unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void Application::setIdentity()
{
    setApplicationName(QStringLiteral("Quillet"));
    setApplicationVersion(QStringLiteral(QUILLET_VERSION));
}
