// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "history/notehistory.h"

#include "files/contenthash.h"
#include "files/statefolder.h"
#include "files/textdecoding.h"

#include <QCoreApplication>
#include <QCryptographicHash>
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

// A fresh file in `folder`, unnamed until it is whole where the system allows.
int newFile(const QByteArray &folder, QByteArray &named, int &error)
{
    named.clear();
#ifdef O_TMPFILE
    const int fd = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) {
        error = errno;
        return fd;
    }
#endif
    named = folder + "/.partial-" + QByteArray::number(qint64(::getpid())) + '-'
            + QByteArray::number(QDateTime::currentMSecsSinceEpoch());
    const int fd2 = ::open(named.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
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

bool sameBytes(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly) || first.size() != second.size())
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
void closeToOthers(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    if (::lstat(name.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1
        && (info.st_mode & 07777) != 0600)
        (void)::chmod(name.constData(), 0600);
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
    if (::fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode))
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

QList<NoteHistory::Version> listFolder(const QString &folder)
{
    QList<NoteHistory::Version> found;
    DIR *dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return found;
    const int dirFd = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        if (std::optional<NoteHistory::Version> version = versionOf(folder, entry->d_name, dirFd))
            found.append(*version);
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end(), newerFirst);
    return found;
}

// After the version at `justKept` is kept: the same bytes as the one kept before it
// (the newest of the others, wherever a clock set back put this one) are not kept
// twice, and the history is thinned.
void tidy(const QString &folder, const QString &justKept)
{
    QList<NoteHistory::Version> versions = listFolder(folder);
    qsizetype newest = 0;
    for (qsizetype i = 0; i < versions.size(); ++i) {
        if (versions[i].path == justKept)
            newest = i;
    }
    const qsizetype before = newest == 0 ? 1 : 0;
    if (before < versions.size() && versions[newest].size == versions[before].size) {
        struct stat a = {};
        struct stat b = {};
        const bool sameFile = ::stat(QFile::encodeName(versions[newest].path).constData(), &a) == 0
                              && ::stat(QFile::encodeName(versions[before].path).constData(), &b) == 0
                              && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
        if (sameFile || sameBytes(versions[newest].path, versions[before].path)) {
            QFile::remove(versions[newest].path);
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
        if (!stays && !QFile::remove(version.path))
            qCWarning(lcHistory, "An old version could not be removed: %s", qPrintable(version.path));
    }
}

} // namespace

NoteHistory::NoteHistory(const QString &root, const QString &notesPath, Now now) : m_root(root), m_now(std::move(now))
{
    if (!m_now)
        m_now = [] { return QDateTime::currentDateTimeUtc(); };
    if (!root.isEmpty() && !notesPath.isEmpty()) {
        const QByteArray digest = QCryptographicHash::hash(notesPath.toUtf8(), QCryptographicHash::Sha256);
        m_folder = QDir::cleanPath(root + u'/' + QString::fromLatin1(digest.toHex().left(32)));
    }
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

bool NoteHistory::ready()
{
    if (m_folder.isEmpty())
        return false;
    if (!StateFolder::make(m_folder)) {
        failed(errno);
        return false;
    }
    // Only a folder of the user's own: another's could read the versions, or plant some.
    struct stat info = {};
    const QByteArray path = QFile::encodeName(m_folder);
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
        failed(QCoreApplication::translate("NoteHistory", "its folder is not a folder of your own"));
        return false;
    }
    if ((info.st_mode & 07777) != 0700)
        (void)::chmod(path.constData(), 0700);
    return true;
}

QString NoteHistory::newVersionPath(const QDateTime &at, int attempt) const
{
    QString name = at.toUTC().toString(NameTime);
    if (attempt > 1)
        name += u'-' + QString::number(attempt);
    return m_folder + u'/' + name + QStringLiteral(".txt");
}

// The file itself under a new name in the history: its inode, no byte copied.
QString NoteHistory::linkIn(int fd, const QDateTime &at, int *error)
{
    const QByteArray from = procPath(fd);
    for (int attempt = 1; attempt < 1000; ++attempt) {
        QString path = newVersionPath(at, attempt);
        if (::linkat(AT_FDCWD, from.constData(), AT_FDCWD, QFile::encodeName(path).constData(), AT_SYMLINK_FOLLOW) == 0)
            return path;
        if (errno != EEXIST)
            break;
    }
    *error = errno;
    return QString();
}

// A fresh file sharing the old one's blocks; empty with `*error` 0 when the file
// system cannot share them (the file is then for a copy: see copyLater()).
QString NoteHistory::cloneIn(int readFd, const QDateTime &at, int *error)
{
    QByteArray named;
    int fd = newFile(QFile::encodeName(m_folder), named, *error);
    if (fd < 0)
        return QString();
    *error = 0;
    if (::ioctl(fd, FICLONE, readFd) != 0) {
        closeFd(fd);
        if (!named.isEmpty())
            (void)::unlink(named.constData());
        return QString();
    }
    QString path = nameVersion(fd, named, at, error);
    closeFd(fd);
    return path;
}

// Gives the new file open as `fd` (unnamed, or under the temporary name `named`) its
// name as the version replaced at `at`; empty with `*error` set when it cannot be
// named, its temporary name then removed.
QString NoteHistory::nameVersion(int fd, const QByteArray &named, const QDateTime &at, int *error) const
{
    for (int attempt = 1; attempt < 1000; ++attempt) {
        QString candidate = newVersionPath(at, attempt);
        const QByteArray to = QFile::encodeName(candidate);
        const bool done
            = named.isEmpty()
                  ? ::linkat(AT_FDCWD, procPath(fd).constData(), AT_FDCWD, to.constData(), AT_SYMLINK_FOLLOW) == 0
                  : ::renameat2(AT_FDCWD, named.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0;
        if (done)
            return candidate;
        if (errno != EEXIST)
            break;
    }
    *error = errno;
    if (!named.isEmpty())
        (void)::unlink(named.constData());
    return QString();
}

// A new version, its bytes put into a fresh file by `write`, named once they are
// whole and on disk; empty with `*error` set when it cannot be. `write` returns 0,
// the system's error, or NotTheVersion.
QString NoteHistory::writeIn(const QDateTime &at, const std::function<int(int to)> &write, int *error) const
{
    QByteArray named;
    int fd = newFile(QFile::encodeName(m_folder), named, *error);
    if (fd < 0)
        return QString();
    *error = write(fd);
    if (*error == 0 && ::fdatasync(fd) != 0)
        *error = errno;
    QString path;
    if (*error == 0)
        path = nameVersion(fd, named, at, error);
    else if (!named.isEmpty())
        (void)::unlink(named.constData());
    closeFd(fd);
    return path;
}

// The bytes of `readFd` copied whole into a new version.
QString NoteHistory::copyIn(int readFd, const QDateTime &at, int *error) const
{
    return writeIn(
        at,
        [readFd](int to) {
            errno = 0;
            return copyAll(readFd, to) ? 0 : errorOr(EIO);
        },
        error);
}

// The same on the history's thread, which then owns `readFd`.
void NoteHistory::copyLater(int readFd, const QDateTime &at)
{
    writeLater(at, [from = owned(readFd)](int to) {
        errno = 0;
        return copyAll(*from, to) ? 0 : errorOr(EIO);
    });
}

// The same on the history's thread.
void NoteHistory::writeLater(const QDateTime &at, std::function<int(int to)> write)
{
    m_thread.start([this, at, write = std::move(write)] {
        int error = 0;
        const QString path = writeIn(at, write, &error);
        if (path.isEmpty()) {
            if (error == NotTheVersion)
                qCWarning(lcHistory,
                          "A version that left the window was written to before it could be copied; "
                          "it is not kept in %s.",
                          qPrintable(m_folder));
            else
                failed(error);
            return;
        }
        tidy(m_folder, path);
    });
}

void NoteHistory::tidyLater(const QString &justKept)
{
    m_thread.start([this, justKept] { tidy(m_folder, justKept); });
}

NoteHistory::Keeping NoteHistory::beforeReplace(int fd)
{
    return prepare(fd, CopyNow);
}

NoteHistory::Keeping NoteHistory::prepare(int fd, Copy copy)
{
    Keeping keeping;
    struct stat info = {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !ready())
        return keeping;
    keeping.m_history = this;
    keeping.m_at = m_now();
    int error = 0;
    keeping.m_path = linkIn(fd, keeping.m_at, &error);
    if (!keeping.m_path.isEmpty())
        return keeping;
    if (!linkCannotServe(error)) {
        failed(error);
        keeping.m_history = nullptr;
        return keeping;
    }
    const int readFd = ::open(procPath(fd).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (readFd < 0) {
        failed(errno);
        keeping.m_history = nullptr;
        return keeping;
    }
    keeping.m_path = cloneIn(readFd, keeping.m_at, &error);
    // A save's version is copied before its commit: killed right after the commit,
    // the program would lose the old bytes with a copy still to be made.
    if (keeping.m_path.isEmpty() && error == 0 && copy == CopyNow)
        keeping.m_path = copyIn(readFd, keeping.m_at, &error);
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
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !ready())
        return;
    const int readFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (readFd < 0) {
        failed(errno);
        return;
    }
    writeLater(m_now(), [from = owned(readFd), hash, key](int to) { return copyHashed(*from, to, hash, key); });
}

void NoteHistory::keepBytes(const QByteArray &bytes)
{
    if (!ready())
        return;
    writeLater(m_now(), [bytes](int to) {
        errno = 0;
        return writeAll(to, bytes.constData(), bytes.size()) ? 0 : errorOr(EIO);
    });
}

NoteHistory::Keeping::Keeping(Keeping &&other) noexcept
    : m_history(std::exchange(other.m_history, nullptr)), m_path(std::exchange(other.m_path, QString())),
      m_copyFrom(std::exchange(other.m_copyFrom, -1)), m_at(std::move(other.m_at))
{
}

NoteHistory::Keeping &NoteHistory::Keeping::operator=(Keeping &&other) noexcept
{
    std::swap(m_history, other.m_history);
    std::swap(m_path, other.m_path);
    std::swap(m_copyFrom, other.m_copyFrom);
    std::swap(m_at, other.m_at);
    return *this;
}

NoteHistory::Keeping::~Keeping()
{
    if (!m_history)
        return;
    // The save did not replace it: it is still the note, not a version.
    if (!m_path.isEmpty())
        (void)::unlink(QFile::encodeName(m_path).constData());
    closeFd(m_copyFrom);
}

void NoteHistory::Keeping::commit()
{
    NoteHistory *history = std::exchange(m_history, nullptr);
    if (!history)
        return;
    if (m_copyFrom >= 0) {
        history->copyLater(std::exchange(m_copyFrom, -1), m_at);
        return;
    }
    closeToOthers(m_path);
    history->tidyLater(m_path);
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
    return listFolder(m_folder);
}

QString NoteHistory::firstLine(const QString &path, int limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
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
