// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "versions/historykeeper.h"

#include "history/notehistory.h"

#include <cerrno>
#include <sys/mman.h>
#include <unistd.h>

QString HistoryKeeper::keep(int fd, const FileVersion &version)
{
    if (fd < 0 || version.kind() != FileVersion::Regular || m_history.folder().isEmpty())
        return QString();
    m_history.keep(fd);
    return m_history.folder();
}

QString HistoryKeeper::keepBytes(const QByteArray &bytes, const FileVersion &version)
{
    if (version.kind() != FileVersion::Regular || m_history.folder().isEmpty())
        return QString();
    // A file of memory holds the bytes, so that the history copies them as it copies
    // any version it cannot link.
    const int fd = ::memfd_create("quillet-version", MFD_CLOEXEC);
    if (fd < 0)
        return QString();
    bool whole = true;
    for (qsizetype done = 0; whole && done < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        whole = put > 0;
        done += put;
    }
    if (whole)
        m_history.keep(fd);
    ::close(fd);
    return whole ? m_history.folder() : QString();
}
