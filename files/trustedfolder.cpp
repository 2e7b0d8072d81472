// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/trustedfolder.h"

#include "files/trustedpath.h"
#include "files/trustedwalk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace TrustedFolder {

namespace {

QString systemError(const QString &path, int error)
{
    return QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

QString walk(const QString &path, uid_t user, const QString &home, QString &problem)
{
    TrustedWalk::Rules rules;
    rules.judgeWay = true;
    rules.end = TrustedWalk::End::UserOrRoot;
    rules.missing = TrustedWalk::Missing::Keep;
    // The home's own folders, links resolved, to tell the system's folders above it.
    rules.systemAbove = home.isEmpty() ? QString() : QFileInfo(home).canonicalFilePath();
    rules.read = false;
    TrustedWalk walk(user, rules);
    const int fd = walk.walk(-1, QFile::encodeName(QDir::cleanPath(QFileInfo(path).absoluteFilePath())));
    problem = walk.problem();
    if (fd < 0)
        return QString();
    ::close(fd);
    return walk.reached();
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
    TrustedWalk::Rules rules;
    rules.judgeWay = true;
    rules.end = TrustedWalk::End::User;
    rules.missing = make ? TrustedWalk::Missing::Make : TrustedWalk::Missing::Stop;
    TrustedWalk walk(user, rules);
    const int fd = walk.walk(-1, QFile::encodeName(QDir::cleanPath(QDir(path).absolutePath())));
    problem = walk.problem();
    return fd;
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
