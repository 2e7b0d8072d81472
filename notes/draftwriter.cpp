// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "notes/draftwriter.h"

#include "notes/draftformat.h"
#include "platform/contenthash.h"
#include "platform/regularfile.h"
#include "platform/statefolder.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

DraftWriter::~DraftWriter()
{
    close(false);
}

void DraftWriter::open(const QString &path)
{
    m_path = path;
    if (!StateFolder::make(QFileInfo(path).path())) {
        qWarning("Drafts are off: the folder of %s cannot be made", qPrintable(path));
        return;
    }
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0) {
        qWarning("Drafts are off: %s cannot be written", qPrintable(path));
        return;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

void DraftWriter::clear()
{
    truncateTo(0);
}

void DraftWriter::restart(const QByteArray &header, const QString &basePath, qint64 baseSize, quint64 baseHash,
                          quint64 hashKey)
{
    truncateTo(0);
    m_baseLost = !writeAll(header);
    if (m_baseLost || basePath.isEmpty())
        return;
    const qint64 start = ::lseek(m_fd, 0, SEEK_CUR);
    if (!writeAll(DraftFormat::baseRecordStart(baseSize)) || !copyBase(basePath, baseSize, baseHash, hashKey)
        || !writeAll("\n")) {
        truncateTo(start);
        m_baseLost = true;
        emit baseLost();
    }
}

void DraftWriter::append(const QByteArray &batch, bool wholeText)
{
    if (m_fd < 0 || (m_baseLost && !wholeText))
        return;
    const qint64 start = ::lseek(m_fd, 0, SEEK_CUR);
    if (writeAll(batch))
        m_baseLost = false;
    else
        truncateTo(start); // a full disk: the batch is dropped, the file stays readable
}

void DraftWriter::removeFile(const QString &path)
{
    QFile::remove(path);
}

void DraftWriter::close(bool remove)
{
    if (m_fd < 0)
        return;
    if (remove)
        QFile::remove(m_path);
    ::close(m_fd);
    m_fd = -1;
}

bool DraftWriter::writeAll(QByteArrayView bytes)
{
    if (m_fd < 0)
        return false;
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t written = ::write(m_fd, bytes.data() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

bool DraftWriter::copyBase(const QString &basePath, qint64 size, quint64 hash, quint64 hashKey)
{
    QFile file;
    FileVersion version;
    QString problem;
    if (!RegularFile::openForReading(basePath, file, version, problem) || version.size() != size)
        return false;
    ContentHash copied(hashKey);
    QByteArray block(1024 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    for (qint64 got; (got = file.read(block.data(), block.size())) > 0; total += got) {
        const QByteArrayView bytes(block.constData(), got);
        copied.addData(bytes);
        if (!writeAll(bytes))
            return false;
    }
    return total == size && copied.result() == hash;
}

void DraftWriter::truncateTo(qint64 size)
{
    if (m_fd < 0)
        return;
    if (::ftruncate(m_fd, size) != 0 || ::lseek(m_fd, size, SEEK_SET) != size) {
        // The file can no longer be trusted to read as a draft: drop it.
        qWarning("Drafts are off: %s cannot be written", qPrintable(m_path));
        close(true);
    }
}
