// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/trustedfolder.h"

#include "files/trustedpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

} // namespace TrustedFolder
