// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/statefolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StateFolder {

QString forProgram()
{
    // Qt 6.4 knows no state location, so the XDG rule is followed here.
    QString base = QFile::decodeName(qgetenv("XDG_STATE_HOME"));
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base + QStringLiteral("/quillet"));
}

bool make(const QString &folder)
{
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    if (QFileInfo(clean).isDir())
        return true;
    const QString parent = QFileInfo(clean).path();
    if (parent != clean && !make(parent))
        return false;
    return ::mkdir(QFile::encodeName(clean).constData(), 0700) == 0 || errno == EEXIST;
}

bool claim(const QString &folder, uid_t user, QString &problem)
{
    problem.clear();
    if (!make(folder))
        return false;
    const QByteArray path = QFile::encodeName(folder);
    const auto foreign = [&] {
        problem = QCoreApplication::translate("StateFolder",
                                              "Unsaved text is not kept as a draft in this run: the folder for "
                                              "drafts, %1, belongs to another user, so Quillet does not use it.\n\n"
                                              "Save your changes to keep them, or set XDG_STATE_HOME to a folder "
                                              "of your own.")
                      .arg(folder);
        return false;
    };
    struct stat info = {};
    if (::lstat(path.constData(), &info) != 0)
        return false;
    if (S_ISLNK(info.st_mode) && info.st_uid != user)
        return foreign();
    // Checked and closed through one descriptor, so that it is one folder throughout.
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool known = ::fstat(fd, &info) == 0;
    const bool own = known && info.st_uid == user;
    const bool closed = own && ((info.st_mode & 07777) == 0700 || ::fchmod(fd, 0700) == 0);
    const int error = errno;
    ::close(fd);
    if (known && !own)
        return foreign();
    if (own && !closed)
        problem = QCoreApplication::translate("StateFolder",
                                              "Unsaved text is not kept as a draft in this run: the folder for "
                                              "drafts, %1, cannot be closed to other users (%2).\n\n"
                                              "Save your changes to keep them.")
                      .arg(folder, QString::fromLocal8Bit(std::strerror(error)));
    return closed;
}

} // namespace StateFolder
