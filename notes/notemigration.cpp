// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "notes/notemigration.h"

#include "files/apppath.h"
#include "files/fileversion.h"
#include "files/regularfile.h"
#include "files/statefolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace NoteMigration {

bool bringOlderNote(const AppPath &appPath)
{
    const QString notesPath = appPath.notesPath();
    if (!appPath.isInstalled() || notesPath.isEmpty() || FileVersion::of(notesPath).kind() != FileVersion::Missing)
        return true;
    QFile older;
    FileVersion version;
    QString problem;
    if (!RegularFile::openForReading(appPath.notesBesideProgram(), older, version, problem))
        return true; // none, or one nobody could have been shown
    const QByteArray bytes = older.readAll();
    if (older.error() != QFileDevice::NoError)
        return false;
    // Whole or not at all, like a save.
    QSaveFile copy(notesPath);
    return StateFolder::make(QFileInfo(notesPath).path()) && copy.open(QIODevice::WriteOnly)
           && copy.write(bytes) == bytes.size() && copy.commit();
}

} // namespace NoteMigration
