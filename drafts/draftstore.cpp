// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "drafts/draftstore.h"

#include "files/statefolder.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

DraftStore::DraftStore(const QString &folder, const QString &notesPath) : m_folder(folder), m_notesPath(notesPath)
{
    const QByteArray digest = QCryptographicHash::hash(notesPath.toUtf8(), QCryptographicHash::Sha256);
    m_prefix = QString::fromLatin1(digest.toHex().left(32)) + u'.';
}

QString DraftStore::newDraftPath() const
{
    if (m_folder.isEmpty() || m_notesPath.isEmpty())
        return QString();
    const quint64 run = QRandomGenerator::system()->generate64();
    return QDir(m_folder).filePath(m_prefix + QString::number(run, 16) + QStringLiteral(".draft"));
}

QString DraftStore::keepAside(const QString &raw, const QString &lineBreak) const
{
    QString path = newDraftPath();
    if (path.isEmpty() || !StateFolder::make(m_folder))
        return QString();
    DraftFormat::MadeOver unknown;
    unknown.kind = FileVersion::Unknown; // a save of it asks first
    QByteArray bytes = DraftFormat::header(m_notesPath, unknown, {}, true) + DraftFormat::textRecord(raw);
    bytes += DraftFormat::markRecord(QDateTime::currentMSecsSinceEpoch(), raw.size(), lineBreak,
                                     DraftFormat::checksum(bytes));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(bytes) != bytes.size() || !file.commit())
        return QString();
    return path;
}

QList<DraftStore::Orphan> DraftStore::orphans(const QString &own) const
{
    QList<Orphan> found;
    if (m_folder.isEmpty() || m_notesPath.isEmpty())
        return found;
    const QDir folder(m_folder);
    for (const QString &name : folder.entryList({m_prefix + QStringLiteral("*.draft")}, QDir::Files)) {
        const QString path = folder.filePath(name);
        if (path == own)
            continue;
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        auto lock = std::shared_ptr<int>(new int(fd), [](int *held) {
            ::close(*held);
            delete held;
        });
        // Another user's file is not this user's unsaved text, however it got here.
        struct stat info = {};
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
            continue; // its Quillet is still running
        QFile file;
        if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
            continue;
        std::optional<DraftFormat::Draft> draft = DraftFormat::read(file);
        if (draft && draft->notesPath != m_notesPath)
            continue; // another note whose name begins the same
        found.append({path, std::move(draft), lock});
    }
    return found;
}
