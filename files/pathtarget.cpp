// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/pathtarget.h"

#include "files/trustedpath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the system itself follows before it calls them a loop.
constexpr int MaxLinks = 40;

} // namespace

PathTarget PathTarget::of(const QString &path)
{
    return of(path, ::geteuid());
}

PathTarget PathTarget::of(const QString &path, uid_t user)
{
    PathTarget target;
    QString at = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (int links = 0;; ++links) {
        struct stat info = {};
        if (::lstat(QFile::encodeName(at).constData(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            target.m_file = at; // missing, or whatever stands there, for the caller to judge
            return target;
        }
        if (links == MaxLinks) {
            target.m_problem = QCoreApplication::translate("FileVersion", "It is a loop of symbolic links");
            target.m_file = at;
            return target;
        }
        target.m_throughLink = true;
        target.m_trusted &= TrustedPath::ownedByUserOrRoot(info, user);
        target.m_links << quint64(info.st_dev) << quint64(info.st_ino);
        QByteArray to(qsizetype(info.st_size) + 1, Qt::Uninitialized);
        const ssize_t size = ::readlink(QFile::encodeName(at).constData(), to.data(), size_t(to.size()));
        if (size < 0 || size >= to.size()) {
            // Changed under our feet, or unreadable: nothing to follow.
            target.m_problem = size < 0 ? QString::fromLocal8Bit(std::strerror(errno))
                                        : QCoreApplication::translate("PathTarget", "The link changed as it was read");
            target.m_file = at;
            return target;
        }
        to.truncate(size);
        at = QDir::cleanPath(QFileInfo(at).dir().absoluteFilePath(QFile::decodeName(to)));
    }
}

bool PathTarget::sameWayAs(const PathTarget &other) const
{
    return m_file == other.m_file && m_links == other.m_links;
}
