// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "history/notehistory.h"

#include "files/contenthash.h"
#include "files/notekey.h"
#include "files/textdecoding.h"
#include "files/trustedfolder.h"
#include "files/trustedpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QTimeZone>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <map>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcHistory, "quillet.history")

namespace {

constexpr qint64 Day = qint64(24) * 60 * 60 * 1000;
const QString NameTime = QStringLiteral("yyyyMMdd-HHmmss-zzz");
constexpr qsizetype NameTimeLength = 19;

QByteArray procPath(int fd)
{
    return "/proc/self/fd/" + QByteArray::number(fd);
}

void closeFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Whether the link failed for a reason a copy can get past (another file system,
// hard links not allowed here); otherwise the history folder itself is at fault.
bool linkCannotServe(int error)
{
    return error == EXDEV || error == EPERM || error == EMLINK || error == ENOENT || error == EINVAL
           || error == EOPNOTSUPP || error == ENOSYS;
}

// A fresh file in the folder open as `folderFd`, unnamed until it is whole where the
// system allows.
int newFile(int folderFd, QByteArray &named, int &error)
{
    named.clear();
#ifdef O_TMPFILE
    const int fd = ::openat(folderFd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) {
        error = errno;
        return fd;
    }
#endif
    named = ".partial-" + QByteArray::number(qint64(::getpid())) + '-'
            + QByteArray::number(QDateTime::currentMSecsSinceEpoch());
    const int fd2 = ::openat(folderFd, named.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    error = errno;
    if (fd2 < 0)
        named.clear();
    return fd2;
}

bool copyAll(int from, int to)
{
    off_t offset = 0;
    for (;;) {
        const ssize_t got = ::copy_file_range(from, &offset, to, nullptr, size_t(1) << 30, 0);
        if (got == 0)
            return true;
        if (got > 0)
            continue;
        if (errno == EINTR)
            continue;
        if (errno != EXDEV && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
            return false;
        break;
    }
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::pread(from, block.data(), size_t(block.size()), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(to, block.constData() + done, size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return false;
            done += put;
        }
        offset += got;
    }
}

// What a write into a new version says when the bytes it had were not the version's.
constexpr int NotTheVersion = -1;

// A descriptor closed once the last of its holders goes.
std::shared_ptr<const int> owned(int fd)
{
    return std::shared_ptr<const int>(new int(fd), [](const int *held) {
        ::close(*held);
        delete held;
    });
}

int errorOr(int fallback)
{
    return errno != 0 ? errno : fallback;
}

bool writeAll(int to, const char *bytes, qsizetype size)
{
    for (qsizetype done = 0; done < size;) {
        const ssize_t put = ::write(to, bytes + done, size_t(size - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += put;
    }
    return true;
}

// The bytes of `from` copied into `to` and hashed as they are copied, so that the
// hash is that of exactly the bytes the copy holds.
int copyHashed(int from, int to, quint64 hash, quint64 key)
{
    ContentHash copied(key);
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (off_t offset = 0;;) {
        errno = 0;
        const ssize_t got = ::pread(from, block.data(), size_t(block.size()), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errorOr(EIO);
        if (got == 0)
            break;
        copied.addData(QByteArrayView(block.constData(), got));
        if (!writeAll(to, block.constData(), got))
            return errorOr(EIO);
        offset += got;
    }
    return copied.result() == hash ? 0 : NotTheVersion;
}

// A version in the folder open as `folderFd`, opened for reading; no link followed.
int openVersion(int folderFd, const QString &name)
{
    return ::openat(folderFd, QFile::encodeName(name).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
}

QString nameOf(const QString &path)
{
    return path.section(u'/', -1);
}

bool sameBytes(int folderFd, const QString &a, const QString &b)
{
    QFile first;
    QFile second;
    const int firstFd = openVersion(folderFd, a);
    const int secondFd = openVersion(folderFd, b);
    const bool opened = first.open(firstFd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    if (!opened && firstFd >= 0)
        ::close(firstFd);
    if (!second.open(secondFd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle) && secondFd >= 0)
        ::close(secondFd);
    if (!first.isOpen() || !second.isOpen() || first.size() != second.size())
        return false;
    constexpr qint64 Block = qint64(1) << 20;
    while (!first.atEnd()) {
        const QByteArray x = first.read(Block);
        if (x.isEmpty() || x != second.read(Block))
            return false;
    }
    return true;
}

// Only the history's own link to a version is closed to others: a file that keeps
// other names (a note with links of its own) keeps its mode there too.
void closeToOthers(int folderFd, const QString &name)
{
    const int fd = ::openat(folderFd, QFile::encodeName(name).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    struct stat info = {};
    if (fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1
        && (info.st_mode & 07777) != 0600)
        (void)::chmod(procPath(fd).constData(), 0600);
    if (fd >= 0)
        ::close(fd);
}

std::optional<NoteHistory::Version> versionOf(const QString &folder, const char *name, int dirFd)
{
    const QString text = QFile::decodeName(name);
    if (!text.endsWith(QStringLiteral(".txt")) || text.size() < NameTimeLength + 4)
        return std::nullopt;
    QDateTime at = QDateTime::fromString(text.left(NameTimeLength), NameTime);
    if (!at.isValid())
        return std::nullopt;
    at.setTimeZone(QTimeZone::utc());
    struct stat info = {};
    // Only a file of the user's own (or root's): no one else's is shown as theirs.
    if (::fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)
        || !TrustedPath::ownedByUserOrRoot(info, ::geteuid()))
        return std::nullopt;
    return NoteHistory::Version{folder + u'/' + text, at, qint64(info.st_size)};
}

// The counter after the time (`-2` in `...-123-2.txt`), so that versions of one
// millisecond keep their order.
int attemptOf(const QString &path)
{
    const QString name = path.section(u'/', -1);
    const QStringView rest = QStringView(name).mid(NameTimeLength).chopped(4);
    return rest.startsWith(u'-') ? rest.mid(1).toInt() : 1;
}

bool newerFirst(const NoteHistory::Version &a, const NoteHistory::Version &b)
{
    if (a.replaced != b.replaced)
        return a.replaced > b.replaced;
    return attemptOf(a.path) > attemptOf(b.path);
}

// The versions in `folder`, open as `folderFd`.
QList<NoteHistory::Version> listFolder(int folderFd, const QString &folder)
{
    QList<NoteHistory::Version> found;
    const int readFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = readFd >= 0 ? ::fdopendir(readFd) : nullptr;
    if (!dir) {
        if (readFd >= 0)
            ::close(readFd);
        return found;
    }
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        if (std::optional<NoteHistory::Version> version = versionOf(folder, entry->d_name, readFd))
            found.append(*version);
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end(), newerFirst);
    return found;
}

bool removeVersion(int folderFd, const QString &path)
{
    return ::unlinkat(folderFd, QFile::encodeName(nameOf(path)).constData(), 0) == 0;
}

// After the version at `justKept` is kept in `folder`, open as `folderFd`: the same
// bytes as the one kept before it (the newest of the others, wherever a clock set
// back put this one) are not kept twice, and the history is thinned.
void tidy(int folderFd, const QString &folder, const QString &justKept)
{
    QList<NoteHistory::Version> versions = listFolder(folderFd, folder);
    qsizetype newest = 0;
    for (qsizetype i = 0; i < versions.size(); ++i) {
        if (versions[i].path == justKept)
            newest = i;
    }
    const qsizetype before = newest == 0 ? 1 : 0;
    if (before < versions.size() && versions[newest].size == versions[before].size) {
        const QString a = nameOf(versions[newest].path);
        const QString b = nameOf(versions[before].path);
        struct stat first = {};
        struct stat second = {};
        const bool sameFile
            = ::fstatat(folderFd, QFile::encodeName(a).constData(), &first, AT_SYMLINK_NOFOLLOW) == 0
              && ::fstatat(folderFd, QFile::encodeName(b).constData(), &second, AT_SYMLINK_NOFOLLOW) == 0
              && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
        if (sameFile || sameBytes(folderFd, a, b)) {
            removeVersion(folderFd, versions[newest].path);
            versions.removeAt(newest);
            newest = -1;
        }
    }
    if (versions.isEmpty())
        return;
    const QString kept = newest >= 0 ? versions[newest].path : QString();
    const QList<NoteHistory::Version> staying
        = NoteHistory::thinned(versions, NoteHistory::boundFor(versions[std::max(newest, qsizetype(0))].size), kept);
    for (const NoteHistory::Version &version : std::as_const(versions)) {
        const bool stays = std::any_of(staying.cbegin(), staying.cend(),
                                       [&](const NoteHistory::Version &k) { return k.path == version.path; });
        if (!stays && !removeVersion(folderFd, version.path))
            qCWarning(lcHistory, "An old version could not be removed: %s", qPrintable(version.path));
    }
}

QString versionName(const QDateTime &at, int attempt)
{
    QString name = at.toUTC().toString(NameTime);
    if (attempt > 1)
        name += u'-' + QString::number(attempt);
    return name + QStringLiteral(".txt");
}

} // namespace

NoteHistory::NoteHistory(const QString &root, const QString &notesPath, Now now) : m_root(root), m_now(std::move(now))
{
    if (!m_now)
        m_now = [] { return QDateTime::currentDateTimeUtc(); };
    if (!root.isEmpty() && !notesPath.isEmpty())
        m_folder = QDir::cleanPath(root + u'/' + NoteKey::of(notesPath));
    m_thread.setMaxThreadCount(1);
}

NoteHistory::~NoteHistory()
{
    waitForDone();
}

QString NoteHistory::standardRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/quillet/history");
}

void NoteHistory::waitForDone()
{
    m_thread.waitForDone();
}

// The note's folder, made where missing, opened by descriptor from / so that no
// other user can have chosen it or swap it afterwards (see TrustedFolder), and
// closed to others; -1, told through failed(), when it cannot be.
int NoteHistory::openFolder()
{
    if (m_folder.isEmpty())
        return -1;
    QString problem;
    const int fd = TrustedFolder::open(m_folder, ::geteuid(), true, problem);
    if (fd < 0) {
        failed(problem);
        return -1;
    }
    struct stat info = {};
    if (::fstat(fd, &info) == 0 && (info.st_mode & 07777) != 0700)
        (void)::fchmod(fd, 0700);
    if (m_folderOpened)
        m_folderOpened();
    return fd;
}

// The file itself under a new name in the history: its inode, no byte copied.
QString NoteHistory::linkIn(int folderFd, int fd, const QDateTime &at, int *error)
{
    const QByteArray from = procPath(fd);
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const QString name = versionName(at, attempt);
        if (::linkat(AT_FDCWD, from.constData(), folderFd, QFile::encodeName(name).constData(), AT_SYMLINK_FOLLOW) == 0)
            return m_folder + u'/' + name;
        if (errno != EEXIST)
            break;
    }
    *error = errno;
    return QString();
}

// A fresh file sharing the old one's blocks; empty with `*error` 0 when the file
// system cannot share them (the file is then for a copy: see copyLater()).
QString NoteHistory::cloneIn(int folderFd, int readFd, const QDateTime &at, int *error)
{
    QByteArray named;
    int fd = newFile(folderFd, named, *error);
    if (fd < 0)
        return QString();
    *error = 0;
    if (::ioctl(fd, FICLONE, readFd) != 0) {
        closeFd(fd);
        if (!named.isEmpty())
            (void)::unlinkat(folderFd, named.constData(), 0);
        return QString();
    }
    QString path = nameVersion(folderFd, fd, named, at, error);
    closeFd(fd);
    return path;
}

// Gives the new file open as `fd` (unnamed, or under the temporary name `named`) its
// name as the version replaced at `at`; empty with `*error` set when it cannot be
// named, its temporary name then removed.
QString NoteHistory::nameVersion(int folderFd, int fd, const QByteArray &named, const QDateTime &at, int *error) const
{
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const QString name = versionName(at, attempt);
        const QByteArray to = QFile::encodeName(name);
        const bool done
            = named.isEmpty()
                  ? ::linkat(AT_FDCWD, procPath(fd).constData(), folderFd, to.constData(), AT_SYMLINK_FOLLOW) == 0
                  : ::renameat2(folderFd, named.constData(), folderFd, to.constData(), RENAME_NOREPLACE) == 0;
        if (done)
            return m_folder + u'/' + name;
        if (errno != EEXIST)
            break;
    }
    *error = errno;
    if (!named.isEmpty())
        (void)::unlinkat(folderFd, named.constData(), 0);
    return QString();
}

// A new version, its bytes put into a fresh file by `write` in the folder open as
// `folderFd`, named once they are whole and on disk; empty with `*error` set when it
// cannot be. `write` returns 0, the system's error, or NotTheVersion.
QString NoteHistory::writeIn(int folderFd, const QDateTime &at, const std::function<int(int to)> &write,
                             int *error) const
{
    QByteArray named;
    int fd = newFile(folderFd, named, *error);
    if (fd < 0)
        return QString();
    *error = write(fd);
    if (*error == 0 && ::fdatasync(fd) != 0)
        *error = errno;
    QString path;
    if (*error == 0)
        path = nameVersion(folderFd, fd, named, at, error);
    else if (!named.isEmpty())
        (void)::unlinkat(folderFd, named.constData(), 0);
    closeFd(fd);
    return path;
}

// The bytes of `readFd` copied whole into a new version.
QString NoteHistory::copyIn(int folderFd, int readFd, const QDateTime &at, int *error) const
{
    return writeIn(
        folderFd, at,
        [readFd](int to) {
            errno = 0;
            return copyAll(readFd, to) ? 0 : errorOr(EIO);
        },
        error);
}

// The same on the history's thread, which then owns `folderFd` and `readFd`.
void NoteHistory::copyLater(int folderFd, int readFd, const QDateTime &at)
{
    writeLater(folderFd, at, [from = owned(readFd)](int to) {
        errno = 0;
        return copyAll(*from, to) ? 0 : errorOr(EIO);
    });
}

// A new version written by `write` on the history's thread, which then owns
// `folderFd`.
void NoteHistory::writeLater(int folderFd, const QDateTime &at, std::function<int(int to)> write)
{
    m_thread.start([this, folderFd, at, write = std::move(write)] {
        int folder = folderFd;
        int error = 0;
        const QString path = writeIn(folder, at, write, &error);
        if (path.isEmpty()) {
            if (error == NotTheVersion)
                qCWarning(lcHistory,
                          "A version that left the window was written to before it could be copied; "
                          "it is not kept in %s.",
                          qPrintable(m_folder));
            else
                failed(error);
        } else {
            tidy(folder, m_folder, path);
        }
        closeFd(folder);
    });
}

// On the history's thread, which then owns `folderFd`.
void NoteHistory::tidyLater(int folderFd, const QString &justKept)
{
    m_thread.start([this, folderFd, justKept] {
        int folder = folderFd;
        tidy(folder, m_folder, justKept);
        closeFd(folder);
    });
}

NoteHistory::Keeping NoteHistory::beforeReplace(int fd)
{
    return prepare(fd, CopyNow);
}

NoteHistory::Keeping NoteHistory::prepare(int fd, Copy copy)
{
    Keeping keeping;
    struct stat info = {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return keeping;
    keeping.m_folderFd = openFolder();
    if (keeping.m_folderFd < 0)
        return keeping;
    keeping.m_history = this;
    keeping.m_at = m_now();
    int error = 0;
    // Only a file no one else may write is kept by a link: another user's, or one
    // others may write, could be written afterwards by whoever holds it open, the
    // kept version with it. Such a file is cloned or copied into one of the user's own.
    if (TrustedPath::passes(info, ::geteuid())) {
        keeping.m_path = linkIn(keeping.m_folderFd, fd, keeping.m_at, &error);
        if (!keeping.m_path.isEmpty())
            return keeping;
        if (!linkCannotServe(error)) {
            failed(error);
            keeping.m_history = nullptr;
            return keeping;
        }
    }
    const int readFd = ::open(procPath(fd).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (readFd < 0) {
        failed(errno);
        keeping.m_history = nullptr;
        return keeping;
    }
    keeping.m_path = cloneIn(keeping.m_folderFd, readFd, keeping.m_at, &error);
    // A save's version is copied before its commit: killed right after the commit,
    // the program would lose the old bytes with a copy still to be made.
    if (keeping.m_path.isEmpty() && error == 0 && copy == CopyNow)
        keeping.m_path = copyIn(keeping.m_folderFd, readFd, keeping.m_at, &error);
    if (keeping.m_path.isEmpty() && error == 0) {
        keeping.m_copyFrom = readFd;
        return keeping;
    }
    ::close(readFd);
    if (keeping.m_path.isEmpty()) {
        failed(error);
        keeping.m_history = nullptr;
    }
    return keeping;
}

void NoteHistory::keep(int fd)
{
    Keeping keeping = prepare(fd, CopyLater);
    keeping.commit();
}

void NoteHistory::keepFile(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    keep(fd);
    ::close(fd);
}

void NoteHistory::keepCopy(int fd, quint64 hash, quint64 key)
{
    struct stat info = {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return;
    int folderFd = openFolder();
    if (folderFd < 0)
        return;
    const int readFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (readFd < 0) {
        failed(errno);
        closeFd(folderFd);
        return;
    }
    writeLater(folderFd, m_now(),
               [from = owned(readFd), hash, key](int to) { return copyHashed(*from, to, hash, key); });
}

void NoteHistory::keepBytes(const QByteArray &bytes)
{
    const int folderFd = openFolder();
    if (folderFd < 0)
        return;
    writeLater(folderFd, m_now(), [bytes](int to) {
        errno = 0;
        return writeAll(to, bytes.constData(), bytes.size()) ? 0 : errorOr(EIO);
    });
}

NoteHistory::Keeping::Keeping(Keeping &&other) noexcept
    : m_history(std::exchange(other.m_history, nullptr)), m_folderFd(std::exchange(other.m_folderFd, -1)),
      m_path(std::exchange(other.m_path, QString())), m_copyFrom(std::exchange(other.m_copyFrom, -1)),
      m_at(std::move(other.m_at))
{
}

NoteHistory::Keeping &NoteHistory::Keeping::operator=(Keeping &&other) noexcept
{
    std::swap(m_history, other.m_history);
    std::swap(m_folderFd, other.m_folderFd);
    std::swap(m_path, other.m_path);
    std::swap(m_copyFrom, other.m_copyFrom);
    std::swap(m_at, other.m_at);
    return *this;
}

NoteHistory::Keeping::~Keeping()
{
    // The save did not replace it: it is still the note, not a version.
    if (m_history && !m_path.isEmpty())
        (void)removeVersion(m_folderFd, m_path);
    closeFd(m_copyFrom);
    closeFd(m_folderFd);
}

void NoteHistory::Keeping::commit()
{
    NoteHistory *history = std::exchange(m_history, nullptr);
    if (!history)
        return;
    if (m_copyFrom >= 0) {
        history->copyLater(std::exchange(m_folderFd, -1), std::exchange(m_copyFrom, -1), m_at);
        return;
    }
    closeToOthers(m_folderFd, nameOf(m_path));
    history->tidyLater(std::exchange(m_folderFd, -1), m_path);
}

void NoteHistory::failed(int error)
{
    failed(QString::fromLocal8Bit(std::strerror(error)));
}

void NoteHistory::failed(const QString &reason)
{
    qCWarning(lcHistory, "A replaced version of the note was not kept in %s: %s", qPrintable(m_folder),
              qPrintable(reason));
    const QMutexLocker lock(&m_problemLock);
    if (m_told || m_problem)
        return;
    m_problem = QCoreApplication::translate("NoteHistory",
                                            "Earlier versions of the note are not being kept: the history folder, "
                                            "%1, cannot be written (%2).\n\nYour saves are not affected.")
                    .arg(m_folder, reason);
}

std::optional<QString> NoteHistory::takeProblem()
{
    const QMutexLocker lock(&m_problemLock);
    if (!m_problem)
        return std::nullopt;
    m_told = true;
    return std::exchange(m_problem, std::nullopt);
}

QList<NoteHistory::Version> NoteHistory::versions() const
{
    if (m_folder.isEmpty())
        return {};
    // Only a folder that passes: another user's could list what they planted.
    QString problem;
    const int fd = TrustedFolder::open(m_folder, ::geteuid(), false, problem);
    if (fd < 0)
        return {};
    QList<Version> found = listFolder(fd, m_folder);
    ::close(fd);
    return found;
}

QString NoteHistory::firstLine(const QString &path, int limit)
{
    QString problem;
    const int fd = TrustedFolder::openFile(path, ::geteuid(), problem);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        return QString();
    }
    QByteArray bytes = file.read(4096);
    qsizetype end = bytes.size();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || bytes[i] == '\r') {
            end = i;
            break;
        }
    }
    if (end == bytes.size() && file.bytesAvailable() > 0) {
        // Not a character cut in two at the end of what was read.
        qsizetype back = 0;
        while (back < 3 && end - back > 0 && (uchar(bytes[end - back - 1]) & 0x80))
            ++back;
        end -= back;
    }
    bytes.truncate(end);
    return TextDecoding::decodeFileBytes(bytes).left(limit);
}

qint64 NoteHistory::boundFor(qint64 noteSize)
{
    return std::max(noteSize * 10, qint64(200) * 1024 * 1024);
}

QList<qint64> NoteHistory::ages(const QList<Version> &newestFirst)
{
    QList<qint64> ages;
    ages.reserve(newestFirst.size());
    qint64 leftOut = 0; // the largest step longer than a day so far
    for (qsizetype i = 0; i < newestFirst.size(); ++i) {
        if (i > 0) {
            const qint64 step = newestFirst[i].replaced.msecsTo(newestFirst[i - 1].replaced);
            if (step > Day)
                leftOut = std::max(leftOut, step);
        }
        ages.append(newestFirst[i].replaced.msecsTo(newestFirst.first().replaced) - leftOut);
    }
    return ages;
}

QList<NoteHistory::Version> NoteHistory::thinned(const QList<Version> &newestFirst, qint64 bound,
                                                 const QString &justKept)
{
    const QList<qint64> age = ages(newestFirst);
    // The version just kept is the newest of all, whatever its time says: it stays,
    // and takes no older one's place.
    const auto young = [&](qsizetype i) { return age[i] < Day || newestFirst[i].path == justKept; };
    // Oldest first, the first in each span is its oldest.
    std::map<std::pair<int, qint64>, bool> taken;
    QList<qsizetype> kept;
    for (qsizetype i = newestFirst.size() - 1; i >= 0; --i) {
        std::pair<int, qint64> span;
        if (young(i))
            span = {-1, i}; // each its own
        else if (age[i] < 30 * Day)
            span = {0, age[i] / Day};
        else if (age[i] < 365 * Day)
            span = {1, age[i] / (30 * Day)};
        else
            span = {2, age[i] / (365 * Day)};
        if (taken.emplace(span, true).second)
            kept.prepend(i);
    }
    qint64 total = 0;
    for (const qsizetype i : std::as_const(kept))
        total += newestFirst[i].size;
    for (qsizetype k = kept.size() - 1; k >= 0 && total > bound; --k) {
        if (young(kept[k]))
            continue;
        total -= newestFirst[kept[k]].size;
        kept.removeAt(k);
    }
    QList<Version> staying;
    for (const qsizetype i : std::as_const(kept))
        staying.append(newestFirst[i]);
    return staying;
}
