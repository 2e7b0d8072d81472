// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/startup.h"

#include "conventions/toolkittimer.h"
#include "conventions/viewdocument.h"
#include "feedback/clockdisplay.h"
#include "files/apppath.h"
#include "notes/notemigration.h"

#include <QLabel>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcMigration, "quillet.migration")
}

StartUp::StartUp(ToolkitTimer &clockTimer, QLabel &clockLabel, const AppPath &appPath, ViewDocument &view)
    : m_clockTimer(clockTimer), m_clockLabel(clockLabel), m_appPath(appPath), m_view(view)
{
}

void StartUp::onLoad()
{
    m_clockTimer.setInterval(ClockDisplay::Interval);
    m_clockLabel.setText(QString());
    if (!NoteMigration::bringOlderNote(m_appPath))
        qCWarning(lcMigration, "The note beside the program could not be copied to %s",
                  qUtf8Printable(m_appPath.notesPath()));
    const QString notesPath = m_appPath.notesPath();
    m_view.navigate(notesPath);
}
