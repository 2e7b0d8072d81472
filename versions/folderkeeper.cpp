// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "versions/folderkeeper.h"

#include "files/statefolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Reads `from` from its start, whatever its offset, into a new file that takes the
// name `name` in `folder` once it is whole. Owns and closes `from` and `folder`.
void copyInto(int from, int folder, const QByteArray &name)
{
    const QByteArray part = '.' + name + ".part";
    const int to = ::openat(folder, part.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool whole = to >= 0;
    char block[64 * 1024];
    for (off_t at = 0; whole;) {
        const ssize_t got = ::pread(from, block, sizeof block, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            whole = got == 0;
            break;
        }
        for (ssize_t done = 0; whole && done < got;) {
            const ssize_t put = ::write(to, block + done, size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            whole = put > 0;
            done += put;
        }
        at += got;
    }
    whole = whole && ::fdatasync(to) == 0 && ::renameat(folder, part.constData(), folder, name.constData()) == 0;
    if (to >= 0)
        ::close(to);
    if (!whole)
        (void)::unlinkat(folder, part.constData(), 0);
    ::close(from);
    ::close(folder);
}

} // namespace

FolderKeeper::FolderKeeper(const QString &folder, const QString &noteName) : m_folder(folder), m_noteName(noteName)
{
}

FolderKeeper::~FolderKeeper()
{
    finishCopies();
}

void FolderKeeper::finishCopies()
{
    for (std::thread &copy : m_copies)
        copy.join();
    m_copies.clear();
}

QString FolderKeeper::nameFor(qint64 modifiedNs) const
{
    const QFileInfo note(m_noteName);
    const QString suffix = note.suffix().isEmpty() ? QString() : u'.' + note.suffix();
    const QDateTime written = QDateTime::fromMSecsSinceEpoch(modifiedNs / 1'000'000);
    return note.completeBaseName() + u'-' + written.toString(QStringLiteral("yyyyMMdd-HHmmss")) + u'.'
           + QStringLiteral("%1").arg(modifiedNs % 1'000'000'000, 9, 10, QLatin1Char('0')) + suffix;
}

QString FolderKeeper::keptAt(qint64 modifiedNs) const
{
    const QString path = QDir(m_folder).filePath(nameFor(modifiedNs));
    return QFileInfo::exists(path) ? path : QString();
}

QString FolderKeeper::keep(int fd, const FileVersion &version)
{
    if (m_folder.isEmpty() || fd < 0 || version.kind() != FileVersion::Regular || !StateFolder::make(m_folder))
        return QString();
    const QString path = QDir(m_folder).filePath(nameFor(version.modifiedNs()));
    const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
    const int folder = ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return QString();
    // The file itself under a second name. A file with no name left cannot be given
    // one, nor one on another file system; nor can any without /proc.
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, proc.constData(), folder, name.constData(), AT_SYMLINK_FOLLOW) == 0 || errno == EEXIST) {
        ::close(folder);
        return path;
    }
    const int from = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (from < 0) {
        ::close(folder);
        return QString();
    }
    m_copies.emplace_back(copyInto, from, folder, name);
    return path;
}
