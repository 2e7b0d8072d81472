// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/regularfile.h"

#include "files/pathtarget.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace RegularFile {

namespace {

// Walks enough for a link the user swaps in as the file is opened; more is a path
// that will not hold still.
constexpr int MaxWalks = 3;

// Another user's link would have this user's rights read whatever that user chose.
bool throughOthersLink(const PathTarget &way, QString &problem)
{
    if (way.trusted())
        return false;
    problem
        = QCoreApplication::translate("RegularFile", "It is reached through a symbolic link that another user owns");
    return true;
}

} // namespace

bool openForReading(const QString &path, QFile &file, FileVersion &version, QString &problem)
{
    return openForReading(path, file, version, problem, {});
}

bool openForReading(const QString &path, QFile &file, FileVersion &version, QString &problem,
                    const std::function<void()> &beforeOpen)
{
    // The links are walked once and judged, then the file at their end is opened
    // without following a link: a link put there meanwhile is walked anew, never
    // followed unjudged, so that what is read is what the walk led to.
    for (int walks = 1;; ++walks) {
        const PathTarget way = PathTarget::of(path);
        if (throughOthersLink(way, problem))
            return false;
        if (!way.problem().isEmpty()) {
            problem = way.problem();
            return false;
        }
        if (beforeOpen)
            beforeOpen();
        // O_NONBLOCK keeps the open itself from waiting for a FIFO's writer; it
        // changes nothing for a regular file.
        const int fd = ::open(QFile::encodeName(way.file()).constData(),
                              O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
        if (fd < 0) {
            const int error = errno;
            if (error == ELOOP && walks < MaxWalks)
                continue;
            problem = error == ELOOP ? QCoreApplication::translate("RegularFile", "It kept changing as it was opened")
                                     : QString::fromLocal8Bit(std::strerror(error));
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

bool readsPastPermissions()
{
    if (::geteuid() == 0)
        return true;
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct capabilities[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, capabilities) != 0)
        return true; // not known: judged as root is
    constexpr quint32 PastPermissions = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH);
    return (capabilities[0].effective & PastPermissions) != 0;
}

bool readableByAll(const FileVersion &opened)
{
    return (opened.mode() & S_IROTH) != 0;
}

} // namespace RegularFile
