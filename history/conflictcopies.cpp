// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "history/conflictcopies.h"

#include "files/contenthash.h"
#include "files/fileversion.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <unistd.h>

namespace ConflictCopies {

QStringList beside(const QString &path)
{
    const QFileInfo file(path);
    const QString suffix = file.suffix().isEmpty() ? QString() : u'.' + file.suffix();
    const QRegularExpression name(u'^' + QRegularExpression::escape(file.completeBaseName())
                                  + QStringLiteral(R"(\.sync-conflict-\d{8}-\d{6}-[A-Z0-9]{7})")
                                  + QRegularExpression::escape(suffix) + u'$');
    QStringList copies;
    const QDir folder = file.dir();
    // The date and time in the name sort them.
    for (const QString &entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (name.match(entry).hasMatch())
            copies << folder.filePath(entry);
    return copies;
}

QString holding(const QString &path, qint64 size, quint64 hash, quint64 key)
{
    for (const QString &copy : beside(path)) {
        const FileVersion version = FileVersion::of(copy);
        if (version.kind() != FileVersion::Regular || version.owner() != ::geteuid() || version.size() != size)
            continue;
        if (ContentHash::ofFile(copy, key) == hash)
            return copy;
    }
    return QString();
}

} // namespace ConflictCopies
