// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "drafts/draftstore.h"

#include "drafts/rawpieces.h"
#include "files/notekey.h"
#include "files/statefolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTextDocument>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file at `path` opened for reading when it is a regular file of the user's own,
// not through a link: another user's file is not this user's unsaved text, however
// it got here. Closed when the last copy goes.
std::shared_ptr<int> openOwn(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return nullptr;
    auto held = std::shared_ptr<int>(new int(fd), [](int *opened) {
        ::close(*opened);
        delete opened;
    });
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
        return nullptr;
    return held;
}

} // namespace

DraftStore::DraftStore(const QString &folder, const QString &notesPath) : m_folder(folder), m_notesPath(notesPath)
{
    m_prefix = NoteKey::of(notesPath) + u'.';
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
    return keepAside([&raw](const std::function<void(QStringView)> &take) { take(raw); }, raw.size(), lineBreak);
}

QString DraftStore::keepAside(const QTextDocument &document, const QString &lineBreak) const
{
    // A piece at a time, on top of the text area's own text and its replacement's.
    return keepAside(rawPiecesOf(document, Piece), document.characterCount() - 1, lineBreak);
}

QString DraftStore::keepAside(const std::function<void(const std::function<void(QStringView)> &)> &give,
                              qsizetype length, const QString &lineBreak) const
{
    QString path = newDraftPath();
    if (path.isEmpty() || !StateFolder::make(m_folder))
        return QString();
    DraftFormat::MadeOver unknown;
    unknown.kind = FileVersion::Unknown; // a save of it asks first
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return QString();
    bool written = true;
    quint32 checksum = 0;
    const auto write = [&](QByteArrayView bytes) {
        checksum = DraftFormat::checksum(bytes, checksum);
        written = written && file.write(bytes.data(), bytes.size()) == bytes.size();
    };
    write(DraftFormat::header(m_notesPath, unknown, {}, true));
    // The text must be as the first pass found it.
    written = DraftFormat::writeTextRecord(give, length, write) && written;
    const QByteArray mark = DraftFormat::markRecord(QDateTime::currentMSecsSinceEpoch(), length, lineBreak, checksum);
    written = written && file.write(mark) == mark.size();
    if (!written || !file.commit())
        return QString();
    return path;
}

QList<DraftStore::Orphan> DraftStore::orphans(const QString &own) const
{
    QList<Orphan> found;
    if (m_folder.isEmpty() || m_notesPath.isEmpty())
        return found;
    const QDir folder(m_folder);
    // Matched by hand, as a name filter would (without regard to case): a filter
    // compiles a regular expression, and this runs as the window first shows.
    for (const QString &name : folder.entryList(QDir::Files)) {
        if (!name.startsWith(m_prefix, Qt::CaseInsensitive) || !name.endsWith(u".draft", Qt::CaseInsensitive)
            || name.size() < m_prefix.size() + 6)
            continue;
        const QString path = folder.filePath(name);
        if (path == own)
            continue;
        std::shared_ptr<int> lock = openOwn(path);
        if (!lock)
            continue;
        if (::flock(*lock, LOCK_EX | LOCK_NB) != 0)
            continue; // its Quillet is still running
        QFile file;
        if (!file.open(*lock, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
            continue;
        std::optional<DraftFormat::Draft> draft = DraftFormat::read(file);
        if (draft && draft->notesPath != m_notesPath)
            continue; // another note whose name begins the same
        found.append({path, std::move(draft), lock});
    }
    return found;
}

std::optional<DraftFormat::Draft> DraftStore::readSetAside(const QString &path) const
{
    const std::shared_ptr<int> opened = openOwn(path);
    QFile file;
    if (!opened || !file.open(*opened, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return std::nullopt;
    return DraftFormat::read(file);
}
