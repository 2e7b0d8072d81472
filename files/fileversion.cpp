// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/fileversion.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

FileVersion FileVersion::of(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    if (::stat(name.constData(), &info) == 0)
        return fromStat(&info);

    FileVersion version;
    const int error = errno;
    if (error == ENOENT) {
        // Nothing there, or a link to nothing: a save creates the target.
        version.m_kind = Missing;
    } else if (error == ELOOP) {
        version.m_kind = NotRegular;
        version.m_problem = QCoreApplication::translate("FileVersion", "It is a loop of symbolic links");
    } else {
        version.m_kind = Unknown;
        version.m_problem = QString::fromLocal8Bit(std::strerror(error));
    }
    return version;
}

FileVersion FileVersion::ofOpenFile(int fd)
{
    struct stat info = {};
    if (::fstat(fd, &info) == 0)
        return fromStat(&info);
    FileVersion version;
    version.m_kind = Unknown;
    version.m_problem = QString::fromLocal8Bit(std::strerror(errno));
    return version;
}

FileVersion FileVersion::ofEntry(int folder, const char *name)
{
    struct stat info = {};
    if (::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) == 0)
        return fromStat(&info);
    FileVersion version;
    if (errno != ENOENT) {
        version.m_kind = Unknown;
        version.m_problem = QString::fromLocal8Bit(std::strerror(errno));
    }
    return version;
}

FileVersion FileVersion::fromStat(const void *statData)
{
    const auto &info = *static_cast<const struct stat *>(statData);
    FileVersion version;
    if (S_ISREG(info.st_mode)) {
        version.m_kind = Regular;
    } else {
        version.m_kind = NotRegular;
        version.m_problem
            = S_ISDIR(info.st_mode)    ? QCoreApplication::translate("FileVersion", "It is a folder, not a file")
              : S_ISFIFO(info.st_mode) ? QCoreApplication::translate("FileVersion", "It is a pipe, not a file")
              : S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)
                  ? QCoreApplication::translate("FileVersion", "It is a device, not a file")
                  : QCoreApplication::translate("FileVersion", "It is not a regular file");
    }
    version.m_size = info.st_size;
    version.m_modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    version.m_statusChangedNs = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    version.m_device = info.st_dev;
    version.m_inode = info.st_ino;
    version.m_mode = info.st_mode & 07777;
    version.m_owner = info.st_uid;
    version.m_group = info.st_gid;
    return version;
}

bool FileVersion::looksUnchangedFrom(const FileVersion &earlier) const
{
    if (m_kind != earlier.m_kind)
        return false;
    if (m_kind != Regular)
        return true;
    return m_size == earlier.m_size && m_modifiedNs == earlier.m_modifiedNs
           && m_statusChangedNs == earlier.m_statusChangedNs && m_device == earlier.m_device
           && m_inode == earlier.m_inode;
}

bool FileVersion::unwrittenSince(const FileVersion &earlier) const
{
    if (m_kind != earlier.m_kind)
        return false;
    return m_kind != Regular
           || (m_device == earlier.m_device && m_inode == earlier.m_inode && m_size == earlier.m_size
               && m_modifiedNs == earlier.m_modifiedNs);
}
