// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/trustedpath.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace TrustedPath {

namespace {

// Why `info` does not pass for `user`; empty when it does.
QString refusal(const struct stat &info, uid_t user, const QString &path)
{
    if (!ownedByUserOrRoot(info, user))
        return QStringLiteral("%1 belongs to another user").arg(path);
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return QStringLiteral("%1 may be written by others than its owner").arg(path);
    return QString();
}

QString systemError(const QString &path, int error)
{
    return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error)));
}

// As many links as the system itself follows before it calls them a loop.
constexpr int MaxLinks = 40;

QString named(const QByteArray &name)
{
    return QFile::decodeName(name);
}

int openRoot()
{
    return ::open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// The link `name` in `folder`, when it is one that `user` or root owns: opened itself
// (O_PATH), so that the link read is the one judged. Its target in `target`; false
// with `problem` when it is no link, another user's, or one too many.
bool readTrustedLink(int folder, const QByteArray &name, uid_t user, int &links, QByteArray &target, QString &problem)
{
    const int link = ::openat(folder, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    struct stat info = {};
    const bool isLink = link >= 0 && ::fstat(link, &info) == 0 && S_ISLNK(info.st_mode);
    if (!isLink)
        problem = QStringLiteral("%1 is not a folder").arg(named(name));
    else if (!ownedByUserOrRoot(info, user))
        problem = QStringLiteral("%1 is a symbolic link another user owns").arg(named(name));
    else if (++links > MaxLinks)
        problem = QStringLiteral("%1: %2").arg(named(name), QString::fromLocal8Bit(std::strerror(ELOOP)));
    if (problem.isEmpty()) {
        target.resize(qsizetype(info.st_size) + 1);
        const ssize_t size = ::readlinkat(link, "", target.data(), size_t(target.size()));
        if (size <= 0 || size >= target.size())
            problem = QStringLiteral("%1 could not be read as a link").arg(named(name));
        else
            target.truncate(size);
    }
    if (link >= 0)
        ::close(link);
    return problem.isEmpty();
}

// Walks `path` from `start` (from the root when `path` is absolute) as openFolder()
// does; `links` counts the links followed so far.
int walk(int start, const QByteArray &path, uid_t user, IfMissing ifMissing, int &links, QString &problem)
{
    problem.clear();
    int at = path.startsWith('/') ? openRoot() : ::fcntl(start, F_DUPFD_CLOEXEC, 0);
    if (at < 0) {
        problem = systemError(named(path), errno);
        return -1;
    }
    QList<QByteArray> rest = path.split('/');
    while (!rest.isEmpty()) {
        const QByteArray name = rest.takeFirst();
        if (name.isEmpty() || name == ".")
            continue;
        const auto openNext
            = [&] { return ::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); };
        int next = openNext();
        if (next < 0 && errno == ENOENT && ifMissing == IfMissing::Make) {
            // 0700 is all the umask can leave or take away.
            if (::mkdirat(at, name.constData(), 0700) == 0 || errno == EEXIST)
                next = openNext();
        }
        if (next >= 0) {
            ::close(at);
            at = next;
            continue;
        }
        const int error = errno;
        QByteArray target;
        if (error == ENOENT) {
            problem.clear();
        } else if (error != ELOOP && error != ENOTDIR) {
            problem = systemError(named(name), error);
        } else if (readTrustedLink(at, name, user, links, target, problem)) {
            if (target.startsWith('/')) {
                ::close(at);
                at = openRoot();
                if (at < 0) {
                    problem = systemError(QStringLiteral("/"), errno);
                    return -1;
                }
            }
            rest = target.split('/') + rest;
            continue;
        }
        ::close(at);
        return -1;
    }
    return at;
}

} // namespace

bool ownedByUserOrRoot(const struct stat &info, uid_t user)
{
    return info.st_uid == user || info.st_uid == 0;
}

bool passes(const struct stat &info, uid_t user)
{
    return refusal(info, user, QString()).isEmpty();
}

int open(const QString &folder, const QString &name, uid_t user, QString &problem)
{
    const int folderFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0) {
        problem = systemError(folder, errno);
        return -1;
    }
    // Checked through the descriptor, so that the folder checked is the one the file
    // is opened in: once it passes, no one else can add, swap or remove its files.
    struct stat info = {};
    if (::fstat(folderFd, &info) != 0) {
        problem = systemError(folder, errno);
        ::close(folderFd);
        return -1;
    }
    problem = refusal(info, user, folder);
    if (!problem.isEmpty()) {
        ::close(folderFd);
        return -1;
    }
    const QString path = QDir(folder).filePath(name);
    const int fd = ::openat(folderFd, QFile::encodeName(name).constData(),
                            O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    const int openError = errno;
    ::close(folderFd);
    if (fd < 0) {
        problem
            = openError == ELOOP ? QStringLiteral("%1 is not a regular file").arg(path) : systemError(path, openError);
        return -1;
    }
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        problem = QStringLiteral("%1 is not a regular file").arg(path);
    else
        problem = refusal(info, user, path);
    if (!problem.isEmpty()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int openFolder(const QString &path, uid_t user, IfMissing ifMissing, QString &problem)
{
    int links = 0;
    const int root = openRoot();
    const int folder = walk(root, QFile::encodeName(QDir(path).absolutePath()), user, ifMissing, links, problem);
    if (root >= 0)
        ::close(root);
    return folder;
}

int followLinks(int folder, QByteArray &name, uid_t user, IfMissing ifMissing, QString &problem)
{
    problem.clear();
    int at = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    for (int links = 0; at >= 0;) {
        struct stat info = {};
        if (::fstatat(at, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(info.st_mode))
            return at; // nothing there yet, or no link: the caller opens it as it must
        QByteArray target;
        if (!readTrustedLink(at, name, user, links, target, problem))
            break;
        const qsizetype slash = target.lastIndexOf('/');
        name = target.sliced(slash + 1);
        if (name.isEmpty() || name == "." || name == "..") {
            problem = QStringLiteral("%1 leads to a folder, not a file").arg(named(target));
            break;
        }
        if (slash < 0)
            continue; // in the same folder
        const int next = walk(at, slash == 0 ? QByteArray("/") : target.first(slash), user, ifMissing, links, problem);
        ::close(at);
        at = next;
        if (at >= 0 && (::fstat(at, &info) != 0 || !passes(info, user))) {
            problem = refusal(info, user, named(target.first(slash)));
            if (problem.isEmpty())
                problem = systemError(named(target), errno);
            break;
        }
    }
    if (at >= 0)
        ::close(at);
    return -1;
}

} // namespace TrustedPath
