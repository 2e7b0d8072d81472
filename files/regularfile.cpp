// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/regularfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace RegularFile {

bool openForReading(const QString &path, QFile &file, FileVersion &version, QString &problem)
{
    // O_NONBLOCK keeps the open itself from waiting for a FIFO's writer; it changes
    // nothing for a regular file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        problem = error == ELOOP ? FileVersion::of(path).problem() : QString::fromLocal8Bit(std::strerror(error));
        return false;
    }
    version = FileVersion::ofOpenFile(fd);
    if (version.kind() != FileVersion::Regular) {
        problem = version.problem();
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        problem = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}

bool readAll(const QString &path, QByteArray &bytes, FileVersion &version, QString &problem)
{
    QFile file;
    if (!openForReading(path, file, version, problem))
        return false;
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        problem = file.errorString();
        bytes.clear();
        return false;
    }
    return true;
}

std::optional<uint> privilegedUser()
{
    const uid_t user = ::geteuid();
    if (user == 0)
        return user;
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, capabilities) != 0)
        return user; // not known: judged as root is
    constexpr quint32 PastPermissions = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH);
    if ((capabilities[0].effective & PastPermissions) != 0)
        return user;
    return std::nullopt;
}

bool readableWithoutPrivileges(const FileVersion &opened, uint user)
{
    return (opened.owner() == user && (opened.mode() & S_IRUSR) != 0) || (opened.mode() & S_IROTH) != 0;
}

} // namespace RegularFile
