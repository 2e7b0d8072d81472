// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "drafts/draftwriter.h"

#include "drafts/draftformat.h"
#include "drafts/pendingedits.h"
#include "files/contenthash.h"
#include "files/regularfile.h"
#include "files/statefolder.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
Q_LOGGING_CATEGORY(lcDrafts, "quillet.drafts")
}

DraftWriter::Disk DraftWriter::Disk::system()
{
    return {[](int fd, const char *data, qint64 size) { return qint64(::write(fd, data, size_t(size))); },
            [](int fd) { return ::fdatasync(fd); }};
}

DraftWriter::DraftWriter(std::shared_ptr<PendingEdits> pending, int delay, Disk disk)
    : m_pending(std::move(pending)), m_delay(delay), m_disk(std::move(disk))
{
    m_batchTimer.setSingleShot(true);
    m_batchTimer.setInterval(delay);
    connect(&m_batchTimer, &QTimer::timeout, this, &DraftWriter::writePending);
}

DraftWriter::~DraftWriter()
{
    close(false);
}

void DraftWriter::open(const QString &path)
{
    m_path = path;
    if (!StateFolder::make(QFileInfo(path).path())) {
        qCWarning(lcDrafts, "Drafts are off: the folder of %s cannot be made", qUtf8Printable(path));
        return;
    }
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_fd < 0) {
        qCWarning(lcDrafts, "Drafts are off: %s cannot be written", qUtf8Printable(path));
        return;
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    // The file's name must reach the disk too, for its batches to survive a power
    // cut; a folder that cannot be flushed leaves them as safe as its disk keeps them.
    const int folder
        = ::open(QFile::encodeName(QFileInfo(path).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        (void)m_disk.sync(folder);
        ::close(folder);
    }
}

void DraftWriter::clear()
{
    m_started = false;
    m_holdsText = false;
    truncateTo(0);
    // Saved, or what the window shows is the file's: their text needs no draft.
    removeTakenOver();
}

void DraftWriter::restart(const Start &start)
{
    m_started = true;
    m_holdsText = false;
    // Read here, not on the window's thread: the digest takes the whole file.
    const DraftFormat::MadeOver over
        = start.origin ? *start.origin
                       : DraftFormat::madeOverOf(start.notesPath, start.kind, start.size, start.hash, start.hashKey);
    m_header = DraftFormat::header(start.notesPath, over, start.supersedes);
    truncateTo(0);
    m_checksum = 0;
    m_baseLost = false;
    m_headerMissing = !writeAll(m_header);
    if (m_headerMissing) {
        truncateTo(0);
        m_checksum = 0;
        loseBase();
    } else if (start.copyBase) {
        const qint64 baseStart = ::lseek(m_fd, 0, SEEK_CUR);
        const quint32 checksum = m_checksum;
        if (!writeAll(DraftFormat::baseRecordStart(start.size))
            || !copyBase(start.notesPath, start.size, start.hash, start.hashKey) || !writeAll("\n")) {
            truncateTo(baseStart);
            m_checksum = checksum;
            loseBase();
        }
    }
    // Edits that came while the base was being copied.
    editsPending();
}

void DraftWriter::editsPending()
{
    if (!m_batchTimer.isActive())
        m_batchTimer.start();
}

void DraftWriter::writePending()
{
    m_batchTimer.stop();
    if (!m_started)
        return; // the edits wait for the file to be started
    const PendingEdits::Batch batch = m_pending->take();
    if (!batch.isEmpty())
        append(batch.records, batch.wholeText, batch.lastEdit, batch.length, batch.lineBreak);
}

void DraftWriter::append(const QByteArray &records, bool wholeText, qint64 lastEdit, qsizetype length,
                         const QString &lineBreak)
{
    if (m_fd < 0 || (m_baseLost && !wholeText))
        return; // edits over a text the file does not hold would restore a wrong one
    const qint64 start = ::lseek(m_fd, 0, SEEK_CUR);
    const quint32 checksum = m_checksum;
    const bool written = (!m_headerMissing || writeAll(m_header)) && writeAll(records)
                         && writeAll(DraftFormat::markRecord(lastEdit, length, lineBreak, m_checksum)) && flushToDisk();
    m_holdsText = written;
    if (written) {
        m_checksum = 0;
        m_baseLost = false;
        m_headerMissing = false;
        m_batchTimer.setInterval(m_delay);
        removeTakenOver();
    } else {
        // A full disk, or one that failed to keep it: the batch is dropped and the
        // file stays readable as it was;
        // the next batch must bring the whole text again. While the disk stays full,
        // it is tried less and less often.
        truncateTo(start);
        m_checksum = checksum;
        m_batchTimer.setInterval(std::min(m_batchTimer.interval() * 2, MaxRetryDelay));
        loseBase();
    }
}

void DraftWriter::loseBase()
{
    m_baseLost = true;
    emit baseLost();
}

void DraftWriter::removeFile(const QString &path)
{
    writePending();
    m_takenOver.append(path);
    if (m_holdsText)
        removeTakenOver();
}

void DraftWriter::discard(const QString &path)
{
    removeDraft(path);
}

void DraftWriter::removeTakenOver()
{
    for (const QString &path : std::exchange(m_takenOver, {}))
        removeDraft(path);
}

void DraftWriter::close(bool remove)
{
    if (m_fd < 0)
        return;
    if (!remove)
        writePending();
    else if (::unlink(QFile::encodeName(m_path).constData()) != 0 && errno != ENOENT && ::ftruncate(m_fd, 0) != 0)
        warnNotRemoved(m_path);
    ::close(m_fd);
    m_fd = -1;
}

void DraftWriter::removeDraft(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::unlink(name.constData()) == 0 || errno == ENOENT)
        return;
    const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    const bool emptied = fd >= 0 && ::ftruncate(fd, 0) == 0 && ::fdatasync(fd) == 0;
    if (!emptied)
        warnNotRemoved(path);
    if (fd >= 0)
        ::close(fd);
}

void DraftWriter::warnNotRemoved(const QString &path)
{
    qCWarning(lcDrafts,
              "The draft %s could neither be removed nor emptied (%s): its text may be offered again at "
              "the next start",
              qUtf8Printable(path), qUtf8Printable(qt_error_string(errno)));
}

bool DraftWriter::writeAll(QByteArrayView bytes)
{
    if (m_fd < 0)
        return false;
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = m_disk.write(m_fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        m_checksum = DraftFormat::checksum(bytes.sliced(done, written), m_checksum);
        done += written;
    }
    return true;
}

bool DraftWriter::flushToDisk()
{
    // On the disk itself, not only in the system's cache: the batch survives a power
    // cut too. A file system that cannot flush keeps what it can.
    return m_disk.sync(m_fd) == 0 || errno == EINVAL || errno == ENOSYS;
}

bool DraftWriter::copyBase(const QString &basePath, qint64 size, quint64 hash, quint64 hashKey)
{
    QFile file;
    FileVersion version;
    QString problem;
    if (!RegularFile::openForReading(basePath, file, version, problem) || version.size() != size)
        return false;
    ContentHash copied(hashKey);
    QByteArray block(qsizetype(1024) * 1024, Qt::Uninitialized);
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
        qCWarning(lcDrafts, "Drafts are off: %s cannot be written", qUtf8Printable(m_path));
        close(true);
    }
}
