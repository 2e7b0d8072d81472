// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/trustedfolder.h"

#include "files/trustedpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace TrustedFolder {

namespace {

// As many links as the system itself follows before it calls them a loop.
constexpr int MaxLinks = 40;

QString systemError(const QString &path, int error)
{
    return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error)));
}

QString joined(const QStringList &names)
{
    return u'/' + names.join(u'/');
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
