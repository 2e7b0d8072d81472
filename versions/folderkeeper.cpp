// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "versions/folderkeeper.h"

#include "files/statefolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Writes what `read` gives (a piece into the buffer at each call, 0 at the end, -1
// on an error) into a new file that takes the name `name` in `folder` once it is
// whole. Closes `folder`.
template<typename Read>
void writeInto(int folder, const QByteArray &name, Read read)
{
    const QByteArray part = '.' + name + ".part";
    const int to = ::openat(folder, part.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool whole = to >= 0;
    char block[64 * 1024];
    while (whole) {
        const ssize_t got = read(block, sizeof block);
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
    }
    whole = whole && ::fdatasync(to) == 0 && ::renameat(folder, part.constData(), folder, name.constData()) == 0;
    if (to >= 0)
        ::close(to);
    if (!whole)
        (void)::unlinkat(folder, part.constData(), 0);
    ::close(folder);
}

// The file open as `from`, from its start whatever its offset; closes it.
void copyInto(int from, int folder, const QByteArray &name)
{
    off_t at = 0;
    writeInto(folder, name, [from, &at](char *block, size_t size) {
        ssize_t got;
        while ((got = ::pread(from, block, size, at)) < 0 && errno == EINTR) { }
        at += std::max<ssize_t>(got, 0);
        return got;
    });
    ::close(from);
}

void bytesInto(const QByteArray &bytes, int folder, const QByteArray &name)
{
    qsizetype at = 0;
    writeInto(folder, name, [&bytes, &at](char *block, size_t size) {
        const qsizetype got = std::min(qsizetype(size), bytes.size() - at);
        std::copy_n(bytes.constData() + at, got, block);
        at += got;
        return ssize_t(got);
    });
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
    for (Copy &copy : m_copies)
        copy.thread.join();
    m_copies.clear();
}

void FolderKeeper::start(std::function<void()> copy)
{
    std::erase_if(m_copies, [](Copy &earlier) {
        if (!earlier.done->load())
            return false;
        earlier.thread.join();
        return true;
    });
    auto done = std::make_shared<std::atomic<bool>>(false);
    m_copies.push_back({std::thread([copy = std::move(copy), done] {
                            copy();
                            done->store(true);
                        }),
                        done});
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

int FolderKeeper::openFolder(const FileVersion &version, QString &path, QByteArray &name) const
{
    if (m_folder.isEmpty() || version.kind() != FileVersion::Regular || !StateFolder::make(m_folder))
        return -1;
    path = QDir(m_folder).filePath(nameFor(version.modifiedNs()));
    name = QFile::encodeName(QFileInfo(path).fileName());
    return ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

QString FolderKeeper::keep(int fd, const FileVersion &version)
{
    QString path;
    QByteArray name;
    const int folder = fd < 0 ? -1 : openFolder(version, path, name);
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
    start([from, folder, name] { copyInto(from, folder, name); });
    return path;
}

QString FolderKeeper::keepBytes(const QByteArray &bytes, const FileVersion &version)
{
    QString path;
    QByteArray name;
    const int folder = openFolder(version, path, name);
    if (folder < 0)
        return QString();
    start([bytes, folder, name] { bytesInto(bytes, folder, name); });
    return path;
}
