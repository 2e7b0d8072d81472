// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/trustedfolder.h"

#include "files/trustedpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace TrustedFolder {

namespace {

// As many links as the system itself follows before it calls them a loop.
constexpr int MaxLinks = 40;

// A descriptor that closes itself; a folder opened only to be walked and checked.
class Folder
{
public:
    explicit Folder(int fd) : m_fd(fd) { }
    ~Folder()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Folder(const Folder &) = delete;
    Folder &operator=(const Folder &) = delete;
    void reset(int fd)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    int fd() const { return m_fd; }

private:
    int m_fd;
};

QString systemError(const QString &path, int error)
{
    return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error)));
}

QString joined(const QStringList &parts)
{
    return QStringLiteral("/") + parts.join(u'/');
}

// Why the folder so described, reached as `path`, may not be used; empty when it
// may. `last`: the folder itself, which must be the user's own and closed to others'
// writes even when sticky.
QString refusal(const struct stat &info, uid_t user, bool last, const QString &path)
{
    if (!S_ISDIR(info.st_mode))
        return QCoreApplication::translate("TrustedFolder", "%1 is not a folder").arg(path);
    if (last ? info.st_uid != user : !TrustedPath::ownedByUserOrRoot(info, user))
        return QCoreApplication::translate("TrustedFolder", "%1 belongs to another user").arg(path);
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (last || (info.st_mode & S_ISVTX) == 0))
        return QCoreApplication::translate("TrustedFolder", "%1 may be written by others than its owner").arg(path);
    return QString();
}

// What the link `name` in `folderFd` leads to, when the user or root owns it;
// otherwise nothing, with `problem` saying why.
std::optional<QString> trustedLink(int folderFd, const QByteArray &name, uid_t user, const QString &path,
                                   QString &problem)
{
    struct stat info = {};
    if (::fstatat(folderFd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        problem = systemError(path, errno);
        return std::nullopt;
    }
    if (!S_ISLNK(info.st_mode)) {
        problem = QCoreApplication::translate("TrustedFolder", "%1 is not a folder").arg(path);
        return std::nullopt;
    }
    if (!TrustedPath::ownedByUserOrRoot(info, user)) {
        problem
            = QCoreApplication::translate("TrustedFolder", "%1 is a symbolic link that another user owns").arg(path);
        return std::nullopt;
    }
    QByteArray to(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    const ssize_t size = ::readlinkat(folderFd, name.constData(), to.data(), size_t(to.size()));
    if (size <= 0 || size >= to.size()) {
        problem = size < 0 ? systemError(path, errno)
                           : QCoreApplication::translate("TrustedFolder", "%1 changed as it was read").arg(path);
        return std::nullopt;
    }
    to.truncate(size);
    return QFile::decodeName(to);
}

} // namespace

QString walk(const QString &path, uid_t user, const QString &home, QString &problem)
{
    problem.clear();
    QStringList ahead = QDir::cleanPath(QFileInfo(path).absoluteFilePath()).split(u'/', Qt::SkipEmptyParts);
    // The home's own folders, links resolved, to tell the system's folders above it.
    const QString homeReal = home.isEmpty() ? QString() : QFileInfo(home).canonicalFilePath();
    const auto aboveHome = [&homeReal](const QString &real) {
        return !homeReal.isEmpty() && real != homeReal
               && homeReal.startsWith(real == QStringLiteral("/") ? real : real + u'/');
    };
    QStringList real;
    Folder at(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    bool openToOthers = false; // the folder reached may be written by others (sticky)
    // Whether the folder just reached may be walked through; sets `problem` when not.
    const auto judge = [&]() {
        struct stat info = {};
        const QString name = joined(real);
        if (::fstat(at.fd(), &info) != 0) {
            problem = systemError(name, errno);
            return false;
        }
        openToOthers = false;
        if (aboveHome(name) || TrustedPath::passes(info, user))
            return true;
        if (!TrustedPath::ownedByUserOrRoot(info, user)) {
            problem = QStringLiteral("%1 belongs to another user").arg(name);
            return false;
        }
        // Others may add to it, but only an entry's owner may rename or remove it.
        if ((info.st_mode & S_ISVTX) != 0) {
            openToOthers = true;
            return true;
        }
        problem = QStringLiteral("%1 may be written by others than its owner").arg(name);
        return false;
    };
    if (at.fd() < 0) {
        problem = systemError(QStringLiteral("/"), errno);
        return QString();
    }
    if (!judge())
        return QString();
    int links = 0;
    while (!ahead.isEmpty()) {
        const QString part = ahead.takeFirst();
        if (part == QStringLiteral("."))
            continue;
        const QByteArray name = QFile::encodeName(part);
        if (part == QStringLiteral("..")) {
            // The folder above was judged on the way down, or is above the top.
            if (!real.isEmpty()) {
                at.reset(::openat(at.fd(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
                real.removeLast();
                if (at.fd() < 0 || !judge()) {
                    if (problem.isEmpty())
                        problem = systemError(joined(real), errno);
                    return QString();
                }
            }
            continue;
        }
        struct stat info = {};
        if (::fstatat(at.fd(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT) {
                problem = systemError(QDir(joined(real)).filePath(part), errno);
                return QString();
            }
            // Not there yet: the rest is made inside the folder reached, which must
            // then be one no one else may add to.
            ahead.prepend(part);
            break;
        }
        const QString named = QDir(joined(real)).filePath(part);
        if (S_ISLNK(info.st_mode)) {
            if (!TrustedPath::ownedByUserOrRoot(info, user)) {
                problem = QStringLiteral("%1 is a link another user made").arg(named);
                return QString();
            }
            if (++links > MaxLinks) {
                problem = QStringLiteral("%1 is a loop of links").arg(named);
                return QString();
            }
            std::vector<char> to(size_t(info.st_size) + 2);
            const ssize_t size = ::readlinkat(at.fd(), name.constData(), to.data(), to.size());
            if (size < 0 || size_t(size) >= to.size()) {
                problem = size < 0 ? systemError(named, errno) : QStringLiteral("%1 changed as it was read").arg(named);
                return QString();
            }
            const QString target = QFile::decodeName(QByteArray(to.data(), qsizetype(size)));
            ahead = target.split(u'/', Qt::SkipEmptyParts) + ahead;
            if (target.startsWith(u'/')) {
                real.clear();
                at.reset(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
                if (at.fd() < 0 || !judge()) {
                    if (problem.isEmpty())
                        problem = systemError(QStringLiteral("/"), errno);
                    return QString();
                }
            }
            continue;
        }
        if (!S_ISDIR(info.st_mode)) {
            problem = QStringLiteral("%1 is not a folder").arg(named);
            return QString();
        }
        // Without following: a folder swapped for a link since is refused here.
        at.reset(::openat(at.fd(), name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (at.fd() < 0) {
            problem = systemError(named, errno);
            return QString();
        }
        real.append(part);
        if (!judge())
            return QString();
    }
    if (openToOthers) {
        problem = QStringLiteral("%1 may be written by others than its owner").arg(joined(real));
        return QString();
    }
    return QDir::cleanPath(joined(real + ahead));
}

QString homeOf(uid_t user)
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size_t(size > 0 ? size : 16384));
    struct passwd entry = {};
    struct passwd *found = nullptr;
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return QString();
    return QFile::decodeName(found->pw_dir);
}

int open(const QString &path, uid_t user, bool make, QString &problem)
{
    problem.clear();
    QStringList names = QDir::cleanPath(QDir(path).absolutePath()).split(u'/', Qt::SkipEmptyParts);
    for (int links = 0;; ++links) {
        int fd = ::open("/", (names.isEmpty() ? O_RDONLY : O_PATH) | O_DIRECTORY | O_CLOEXEC);
        struct stat info = {};
        if (fd < 0 || ::fstat(fd, &info) != 0) {
            problem = systemError(QStringLiteral("/"), errno);
            if (fd >= 0)
                ::close(fd);
            return -1;
        }
        problem = refusal(info, user, names.isEmpty(), QStringLiteral("/"));
        std::optional<QStringList> through; // the names again, a link on the way followed
        for (qsizetype i = 0; problem.isEmpty() && i < names.size(); ++i) {
            const bool last = i == names.size() - 1;
            const QString at = joined(names.mid(0, i + 1));
            const QByteArray name = QFile::encodeName(names[i]);
            // Only the folder itself is opened for reading: the user may pass through a
            // folder they cannot list.
            const int flags = (last ? O_RDONLY : O_PATH) | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
            int next = ::openat(fd, name.constData(), flags);
            if (next < 0 && errno == ENOENT && make) {
                if (::mkdirat(fd, name.constData(), 0700) != 0 && errno != EEXIST) {
                    problem = systemError(at, errno);
                    break;
                }
                next = ::openat(fd, name.constData(), flags);
            }
            if (next >= 0 && (::fstat(next, &info) != 0 || S_ISLNK(info.st_mode))) {
                ::close(next);
                next = -1;
                errno = ELOOP;
            }
            if (next < 0) {
                if (errno != ELOOP && errno != ENOTDIR) {
                    problem = systemError(at, errno);
                    break;
                }
                const std::optional<QString> to = trustedLink(fd, name, user, at, problem);
                if (!to)
                    break;
                if (links == MaxLinks) {
                    problem = QCoreApplication::translate("TrustedFolder", "%1 is a loop of symbolic links").arg(at);
                    break;
                }
                // The folders walked so far are no links, so that ".." in the link's
                // target may be taken by its name.
                const QString base = QDir::isAbsolutePath(*to) ? QString() : joined(names.mid(0, i));
                through = QDir::cleanPath(base + u'/' + *to).split(u'/', Qt::SkipEmptyParts) + names.mid(i + 1);
                break;
            }
            ::close(fd);
            fd = next;
            problem = refusal(info, user, last, at);
        }
        if (!problem.isEmpty()) {
            ::close(fd);
            return -1;
        }
        if (!through)
            return fd;
        ::close(fd);
        names = *through;
    }
}

int openFile(const QString &path, uid_t user, QString &problem)
{
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    const qsizetype slash = clean.lastIndexOf(u'/');
    const int folderFd = open(clean.left(std::max(slash, qsizetype(1))), user, false, problem);
    if (folderFd < 0)
        return -1;
    const int fd = ::openat(folderFd, QFile::encodeName(clean.mid(slash + 1)).constData(),
                            O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    const int error = errno;
    ::close(folderFd);
    struct stat info = {};
    if (fd < 0) {
        problem = error == ELOOP ? QCoreApplication::translate("TrustedFolder", "%1 is not a regular file").arg(clean)
                                 : systemError(clean, error);
        return -1;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        problem = QCoreApplication::translate("TrustedFolder", "%1 is not a regular file").arg(clean);
    else if (!TrustedPath::ownedByUserOrRoot(info, user))
        problem = QCoreApplication::translate("TrustedFolder", "%1 belongs to another user").arg(clean);
    if (!problem.isEmpty()) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace TrustedFolder
