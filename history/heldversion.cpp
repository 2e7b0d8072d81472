// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "history/heldversion.h"

#include "files/regularfile.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>
#include <utility>

bool HeldVersion::hold(const QString &path, const FileVersion &version)
{
    release();
    if (path.isEmpty() || version.kind() != FileVersion::Regular)
        return false;
    QFile file;
    FileVersion opened;
    QString problem;
    if (!RegularFile::openForReading(path, file, opened, problem))
        return false;
    // Another user's file, even one this user may read, is not this window's to keep.
    if (opened.owner() != ::geteuid() || !opened.unwrittenSince(version))
        return false;
    m_fd = ::fcntl(file.handle(), F_DUPFD_CLOEXEC, 0);
    m_version = opened;
    return m_fd >= 0;
}

void HeldVersion::take(HeldVersion &other)
{
    if (&other == this)
        return;
    release();
    m_fd = std::exchange(other.m_fd, -1);
    m_version = std::exchange(other.m_version, FileVersion());
}

void HeldVersion::release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_version = FileVersion();
}

bool HeldVersion::intact() const
{
    return m_fd >= 0 && FileVersion::ofOpenFile(m_fd).unwrittenSince(m_version);
}
