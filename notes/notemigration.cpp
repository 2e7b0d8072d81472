// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "notes/notemigration.h"

#include "files/apppath.h"
#include "files/fileversion.h"
#include "files/statefolder.h"
#include "files/trustedpath.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <unistd.h>

namespace NoteMigration {

bool bringOlderNote(const AppPath &appPath)
{
    const QString notesPath = appPath.notesPath();
    if (!appPath.isInstalled() || notesPath.isEmpty() || FileVersion::of(notesPath).kind() != FileVersion::Missing)
        return true;
    // Only a note that no other user could have put there or written: another's
    // text must not become the user's own note.
    QString problem;
    const int fd
        = TrustedPath::open(appPath.path(), QFileInfo(appPath.notesBesideProgram()).fileName(), ::geteuid(), problem);
    QFile older;
    if (fd < 0 || !older.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        return true; // none, or one that is not the user's to bring
    }
    const QByteArray bytes = older.readAll();
    if (older.error() != QFileDevice::NoError)
        return false;
    // Whole or not at all, like a save.
    QSaveFile copy(notesPath);
    return StateFolder::make(QFileInfo(notesPath).path()) && copy.open(QIODevice::WriteOnly)
           && copy.write(bytes) == bytes.size() && copy.commit();
}

} // namespace NoteMigration
