// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "history/historykeeper.h"

#include "files/contenthash.h"
#include "history/notehistory.h"

#include <cerrno>
#include <optional>
#include <unistd.h>

namespace {

// The whole of the file open as `fd`, or nothing when it cannot be read or is not
// under `limit` bytes.
std::optional<QByteArray> readAll(int fd, qint64 limit)
{
    QByteArray bytes(limit, Qt::Uninitialized);
    qsizetype done = 0;
    for (;;) {
        const ssize_t got = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        done += got;
        if (done == bytes.size())
            return std::nullopt;
    }
    bytes.truncate(done);
    return bytes;
}

} // namespace

QString HistoryKeeper::keep(int fd, const FileVersion &version, quint64 hash, quint64 hashKey)
{
    if (fd < 0 || version.kind() != FileVersion::Regular || m_history.folder().isEmpty())
        return QString();
    if (version.size() >= ReadAtOnceBelow) {
        m_history.keepCopy(fd, hash, hashKey);
        return m_history.folder();
    }
    // One byte more than the limit tells a file that grew since.
    const std::optional<QByteArray> bytes = readAll(fd, ReadAtOnceBelow + 1);
    if (!bytes)
        return QString();
    ContentHash read(hashKey);
    read.addData(*bytes);
    if (read.result() != hash)
        return QString();
    m_history.keepBytes(*bytes);
    return m_history.folder();
}

QString HistoryKeeper::keepBytes(const QByteArray &bytes, const FileVersion &version)
{
    if (version.kind() != FileVersion::Regular || m_history.folder().isEmpty())
        return QString();
    m_history.keepBytes(bytes);
    return m_history.folder();
}
