// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/trustedpath.h"

#include "files/trustedwalk.h"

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

TrustedWalk::Missing missing(IfMissing ifMissing)
{
    return ifMissing == IfMissing::Make ? TrustedWalk::Missing::Make : TrustedWalk::Missing::Stop;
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
    TrustedWalk::Rules rules;
    rules.missing = missing(ifMissing);
    TrustedWalk walk(user, rules);
    const int folder = walk.walk(-1, QFile::encodeName(QDir(path).absolutePath()));
    problem = walk.missing() ? QString() : walk.problem();
    return folder;
}

int followLinks(int folder, QByteArray &name, uid_t user, IfMissing ifMissing, QString &problem)
{
    TrustedWalk::Rules rules;
    rules.missing = missing(ifMissing);
    // A folder a link leads to must pass as the one it was found in did.
    rules.end = TrustedWalk::End::UserOrRoot;
    TrustedWalk walk(user, rules);
    problem.clear();
    int at = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    while (at >= 0) {
        struct stat info = {};
        if (::fstatat(at, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(info.st_mode))
            return at; // nothing there yet, or no link: the caller opens it as it must
        QByteArray target;
        const bool followed = walk.readLink(at, name, QFile::decodeName(name), target);
        problem = walk.problem();
        if (!followed)
            break;
        const qsizetype slash = target.lastIndexOf('/');
        name = target.sliced(slash + 1);
        if (name.isEmpty() || name == "." || name == "..") {
            problem = QStringLiteral("%1 leads to a folder, not a file").arg(QFile::decodeName(target));
            break;
        }
        if (slash < 0)
            continue; // in the same folder
        const int next = walk.walk(at, slash == 0 ? QByteArray("/") : target.first(slash));
        problem = walk.missing() ? QString() : walk.problem();
        ::close(at);
        at = next;
    }
    if (at >= 0)
        ::close(at);
    return -1;
}

} // namespace TrustedPath
