// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/limitedread.h"

#include "files/regularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace LimitedRead {

namespace {

constexpr qint64 Piece = qint64(1) << 20;

} // namespace

Outcome readAtMost(int fd, qint64 limit, QByteArray &bytes, QString &problem, qint64 expected)
{
    bytes = QByteArray();
    // One byte past what is expected, so that the read that finds the end needs no
    // more room; never more than one past the limit.
    bytes.reserve(qsizetype(std::clamp<qint64>(expected, 0, limit) + 1));
    for (;;) {
        const qint64 wanted = limit + 1 - bytes.size();
        if (wanted <= 0) {
            bytes = QByteArray();
            return Outcome::TooLarge;
        }
        // Into the room already held, or else into more of it, as a growing array
        // takes it, up to one byte past the limit.
        if (bytes.capacity() == bytes.size())
            bytes.reserve(qsizetype(std::min(limit + 1, bytes.size() + std::max<qint64>(Piece, bytes.size()))));
        const qint64 room = std::min({wanted, Piece, qint64(bytes.capacity() - bytes.size())});
        const qsizetype at = bytes.size();
        bytes.resize(at + qsizetype(room));
        ssize_t got;
        do
            got = ::read(fd, bytes.data() + at, size_t(room));
        while (got < 0 && errno == EINTR);
        if (got < 0) {
            problem = QString::fromLocal8Bit(std::strerror(errno));
            bytes = QByteArray();
            return Outcome::Failed;
        }
        bytes.resize(at + qsizetype(got));
        if (got == 0)
            return Outcome::Read;
    }
}

Outcome readFile(const QString &path, qint64 limit, QByteArray &bytes, FileVersion &version, QString &problem,
                 const std::function<void()> &opened)
{
    bytes = QByteArray();
    QFile file;
    if (!RegularFile::openForReading(path, file, version, problem))
        return Outcome::Failed;
    if (version.size() > limit) {
        problem = tooLarge(version.size(), limit);
        return Outcome::TooLarge;
    }
    if (opened)
        opened();
    // By the descriptor, past Qt's buffer, which nothing has read into.
    const Outcome outcome = readAtMost(file.handle(), limit, bytes, problem, version.size());
    if (outcome == Outcome::TooLarge)
        problem = tooLarge(std::max(limit + 1, FileVersion::ofOpenFile(file.handle()).size()), limit);
    return outcome;
}

QString tooLarge(qint64 size, qint64 limit)
{
    return QCoreApplication::translate("LimitedRead",
                                       "It is %1, more than the text area holds: at most %2 million characters.")
        .arg(QLocale().formattedDataSize(size, 1, QLocale::DataSizeSIFormat))
        .arg(limit / 1000000);
}

} // namespace LimitedRead
