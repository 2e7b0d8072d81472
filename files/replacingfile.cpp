// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/replacingfile.h"

#include "files/filewriteerror.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray randomName(const QByteArray &name)
{
    return '.' + name + '.' + QByteArray::number(QRandomGenerator::system()->generate64(), 16) + ".new";
}

bool unsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP || error == EISDIR;
}

// Swaps the two names in one step; false, with errno, when the file system cannot.
bool exchange(int folder, const char *a, const char *b)
{
#ifdef RENAME_EXCHANGE
    return ::renameat2(folder, a, folder, b, RENAME_EXCHANGE) == 0;
#else
    errno = ENOSYS;
    return false;
#endif
}

// Renames without replacing what may have taken the new name meanwhile (EEXIST then).
bool moveNoReplace(int folder, const char *from, const char *to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(folder, from, folder, to, RENAME_NOREPLACE) == 0)
        return true;
    if (!unsupported(errno))
        return false;
#endif
    return ::linkat(folder, from, folder, to, 0) == 0 && ::unlinkat(folder, from, 0) == 0;
}

} // namespace

ReplacingFile::ReplacingFile(const QString &path) : m_path(path), m_name(QFile::encodeName(QFileInfo(path).fileName()))
{
}

ReplacingFile::~ReplacingFile()
{
    discard();
}

void ReplacingFile::open()
{
    const QByteArray folder = QFile::encodeName(QFileInfo(m_path).path());
    m_folder = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0)
        fail(errno);
#ifdef O_PATH
    m_target = ::openat(m_folder, m_name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
#else
    m_target = ::openat(m_folder, m_name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
#endif
    if (m_target < 0 && errno != ENOENT)
        fail(errno == ELOOP ? QCoreApplication::translate("ReplacingFile", "A symbolic link took its place")
                            : QString::fromLocal8Bit(std::strerror(errno)));
    m_expected = m_target < 0 ? FileVersion() : FileVersion::ofOpenFile(m_target);
    if (m_target >= 0 && m_expected.kind() != FileVersion::Regular)
        fail(m_expected.problem());

    // Readable by the user alone while it is written; a new note then gets the mode
    // any new file gets.
    const mode_t mask = ::umask(077);
    ::umask(mask);
    m_newMode = 0666 & ~mask;
#ifdef O_TMPFILE
    m_new = ::openat(m_folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (m_new < 0 && !unsupported(errno))
        fail(errno);
#endif
    while (m_new < 0) {
        m_newName = randomName(m_name);
        m_new = ::openat(m_folder, m_newName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_new < 0 && errno != EEXIST) {
            m_newName.clear();
            fail(errno);
        }
    }
}

void ReplacingFile::write(const char *data, qsizetype size)
{
    for (qsizetype done = 0; done < size;) {
        const ssize_t written = ::write(m_new, data + done, size_t(size - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            fail(written < 0 ? QString::fromLocal8Bit(std::strerror(errno))
                             : QCoreApplication::translate("TextStream", "The file could not be written in full."));
        done += written;
    }
}

FileVersion ReplacingFile::targetNow()
{
    m_expected = FileVersion::ofEntry(m_folder, m_name.constData());
    if (m_seen >= 0)
        ::close(m_seen);
#ifdef O_PATH
    m_seen = ::openat(m_folder, m_name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
#endif
    return m_expected;
}

bool ReplacingFile::linkNewAs(const QByteArray &name)
{
    if (!m_newName.isEmpty())
        return moveNoReplace(m_folder, m_newName.constData(), name.constData());
#ifdef AT_EMPTY_PATH
    // Root may link the descriptor itself; anyone may link it through /proc.
    if (::linkat(m_new, "", m_folder, name.constData(), AT_EMPTY_PATH) == 0)
        return true;
    if (errno == EEXIST)
        return false;
#endif
    const QByteArray proc = "/proc/self/fd/" + QByteArray::number(m_new);
    return ::linkat(AT_FDCWD, proc.constData(), m_folder, name.constData(), AT_SYMLINK_FOLLOW) == 0;
}

QString ReplacingFile::commit()
{
    if (m_target >= 0) {
        // The owner first: changing it clears the set-id bits, which the mode then
        // puts back. Either may be refused to an ordinary user, who keeps the note
        // as their own; the note is saved all the same.
        const FileVersion replaced = FileVersion::ofOpenFile(m_target);
        // (Kept in a variable for glibc's check: a cast to void does not pass.)
        const bool chowned = ::fchown(m_new, replaced.owner(), replaced.group()) == 0
                             || ::fchown(m_new, uid_t(-1), replaced.group()) == 0;
        Q_UNUSED(chowned)
        (void)::fchmod(m_new, mode_t(replaced.mode()));
    } else {
        (void)::fchmod(m_new, m_newMode);
    }
    if (::fdatasync(m_new) != 0 && errno != EINVAL)
        fail(errno);

    // Nothing there: the new version takes the name unless something else just did.
    if (m_expected.kind() == FileVersion::Missing) {
        if (linkNewAs(m_name)) {
            m_newName.clear();
            m_written = FileVersion::ofOpenFile(m_new);
            closeAll();
            return QString();
        }
        if (errno != EEXIST)
            fail(errno);
    }
    if (m_newName.isEmpty()) {
        const QByteArray name = randomName(m_name);
        if (!linkNewAs(name))
            fail(errno);
        m_newName = name;
    }
    // Swapped in one step, the version replaced keeps a name of its own until it is
    // known to be the one expected. A file system that cannot swap names gets a link
    // to it first: a version put in place between the two steps is then lost.
    QByteArray old = m_newName;
    if (!exchange(m_folder, m_newName.constData(), m_name.constData())) {
        if (!unsupported(errno) && errno != ENOENT)
            fail(errno);
        old = m_newName + ".old";
        if (::linkat(m_folder, m_name.constData(), m_folder, old.constData(), 0) != 0)
            old.clear();
        if (::renameat(m_folder, m_newName.constData(), m_folder, m_name.constData()) != 0) {
            const int error = errno;
            if (!old.isEmpty())
                (void)::unlinkat(m_folder, old.constData(), 0);
            fail(error);
        }
    }
    m_newName.clear();
    m_written = FileVersion::ofOpenFile(m_new);

    QString kept;
    if (!old.isEmpty()) {
        const FileVersion replaced = FileVersion::ofEntry(m_folder, old.constData());
        if (replaced.kind() == FileVersion::Missing || replaced.unwrittenSince(m_expected))
            (void)::unlinkat(m_folder, old.constData(), 0);
        else
            kept = keepAside(old);
    }
    closeAll();
    return kept;
}

// Under a name that says what it is, never over another file.
QString ReplacingFile::keepAside(const QByteArray &entry)
{
    const QByteArray stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toLatin1();
    for (int attempt = 1; attempt < 100; ++attempt) {
        QByteArray name = m_name + ".conflict-" + stamp;
        if (attempt > 1)
            name += '-' + QByteArray::number(attempt);
        if (moveNoReplace(m_folder, entry.constData(), name.constData()))
            return QFileInfo(m_path).dir().filePath(QFile::decodeName(name));
        if (errno != EEXIST)
            break;
    }
    // It keeps the hidden name it has.
    return QFileInfo(m_path).dir().filePath(QFile::decodeName(entry));
}

void ReplacingFile::discard()
{
    if (m_folder >= 0 && !m_newName.isEmpty())
        (void)::unlinkat(m_folder, m_newName.constData(), 0);
    m_newName.clear();
    closeAll();
}

void ReplacingFile::closeAll()
{
    for (int *fd : {&m_new, &m_seen, &m_target, &m_folder}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void ReplacingFile::fail(int error)
{
    fail(QString::fromLocal8Bit(std::strerror(error)));
}

void ReplacingFile::fail(const QString &reason)
{
    discard();
    throw FileWriteError(m_path, reason);
}
