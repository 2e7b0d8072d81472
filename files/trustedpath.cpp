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

} // namespace TrustedPath
