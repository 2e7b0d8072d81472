// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "platform/apppath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

AppPath::AppPath(const QString &folder)
    : m_fixed(folder)
{
}

QString AppPath::path() const
{
    QString folder = m_fixed;
    if (folder.isEmpty()) {
        const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
        folder = QFileInfo(executable).path();
    }
    folder = QDir::toNativeSeparators(folder);
    while (folder.size() > 1 && folder.endsWith(QDir::separator()))
        folder.chop(1);
    return folder;
}

QString AppPath::notesPath() const
{
    return path() + QDir::separator() + QStringLiteral("Notes.txt");
}

QString AppPath::chimePath() const
{
    return path() + QStringLiteral("/tada.wav");
}
