// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "drafts/draftwriter.h"

#include "drafts/draftformat.h"
#include "drafts/pendingedits.h"
#include "files/contenthash.h"
#include "files/regularfile.h"
#include "files/statefolder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
Q_LOGGING_CATEGORY(lcDrafts, "quillet.drafts")

// Bytes of a note file read, hashed and copied at a time between batches.
constexpr qsizetype CopyPiece = qsizetype(4) * 1024 * 1024;

// Where a draft's copy of its note file is made before it takes the draft's place.
QByteArray copyNameOf(const QString &draftPath)
{
    return QFile::encodeName(draftPath) + ".copy";
}

void syncFolderOf(const QString &path, const DraftWriter::Disk &disk)
{
    const int folder
        = ::open(QFile::encodeName(QFileInfo(path).path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        (void)disk.sync(folder);
        ::close(folder);
    }
}
} // namespace

// A large note's file, the base of a draft whose first batches name it by its size
// and hash: read twice, a piece at a time between batches, first for its digest (the
// version a later run judges a save against), then into a new draft file holding a
// copy of it and every record written since, which then takes the draft's place.
// Until then a kill leaves a draft that reads only while the note is unchanged.
struct DraftWriter::BaseCopy
{
    explicit BaseCopy(const Start &from) : start(from), hashed(from.hashKey) { }

    Start start;
    QFile source;
    QCryptographicHash digest{QCryptographicHash::Sha256};
    ContentHash hashed;
    bool started = false; // the first batch is written: the steps go on
    bool copying = false; // the second pass
    qint64 done = 0;      // bytes read in this pass
    int fd = -1;          // the new draft
    quint32 checksum = 0; // of what the new draft holds since its last mark
    QByteArray header;    // the new draft's
    QByteArray records;   // every record of the batches written since the base
    qint64 lastEdit = 0;
    qsizetype length = 0;
    QString lineBreak;
};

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
    syncFolderOf(path, m_disk);
}

void DraftWriter::clear()
{
    dropCopy();
    m_started = false;
    m_holdsText = false;
    truncateTo(0);
    // Saved, or what the window shows is the file's: their text needs no draft.
    removeTakenOver();
}

void DraftWriter::restart(const Start &start)
{
    dropCopy();
    m_started = true;
    m_holdsText = false;
    // Read here, not on the window's thread: the digest takes the whole file. A base
    // that is the file itself names its version only once it is copied.
    const DraftFormat::MadeOver over
        = start.origin ? *start.origin
          : start.copyBase
              ? DraftFormat::MadeOver{FileVersion::Unknown, 0, {}}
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
        if (writeAll(DraftFormat::fileRecord(start.size, start.hashKey, start.hash))) {
            m_copy = std::make_unique<BaseCopy>(start);
        } else {
            truncateTo(baseStart);
            m_checksum = checksum;
            loseBase();
        }
    }
    // Edits that came meanwhile.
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
                         && writeAll(DraftFormat::markRecord(lastEdit, length, lineBreak, m_checksum))
                         && flushToDisk(m_fd);
    m_holdsText = written;
    if (written) {
        m_checksum = 0;
        m_baseLost = false;
        m_headerMissing = false;
        m_batchTimer.setInterval(m_delay);
        removeTakenOver();
        if (m_copy && wholeText) {
            dropCopy(); // the base is no longer needed
        } else if (m_copy) {
            m_copy->records += records;
            m_copy->lastEdit = lastEdit;
            m_copy->length = length;
            m_copy->lineBreak = lineBreak;
            // The first batch is on disk: the copy begins.
            if (!std::exchange(m_copy->started, true))
                QMetaObject::invokeMethod(this, &DraftWriter::copyStep, Qt::QueuedConnection);
        }
    } else {
        dropCopy();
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
    if (!remove) {
        writePending();
        // The copy is made before the file is closed, so that the draft left reads
        // whatever becomes of the note; the window waits only so long for it.
        while (m_copy && m_copy->started)
            copyStep();
    }
    dropCopy();
    if (remove && ::unlink(QFile::encodeName(m_path).constData()) != 0 && errno != ENOENT && ::ftruncate(m_fd, 0) != 0)
        warnNotRemoved(m_path);
    ::close(m_fd);
    m_fd = -1;
}

void DraftWriter::removeDraft(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    (void)::unlink(copyNameOf(path).constData()); // a copy its run was killed making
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
    return writeTo(m_fd, bytes, m_checksum);
}

bool DraftWriter::writeTo(int fd, QByteArrayView bytes, quint32 &checksum)
{
    if (fd < 0)
        return false;
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = m_disk.write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        checksum = DraftFormat::checksum(bytes.sliced(done, written), checksum);
        done += written;
    }
    return true;
}

bool DraftWriter::flushToDisk(int fd)
{
    // On the disk itself, not only in the system's cache: the batch survives a power
    // cut too. A file system that cannot flush keeps what it can.
    return m_disk.sync(fd) == 0 || errno == EINVAL || errno == ENOSYS;
}

// One piece of the note file, read and hashed, and in the second pass copied; a step
// for the next piece follows the batches due meanwhile.
void DraftWriter::copyStep()
{
    if (!m_copy)
        return;
    BaseCopy &copy = *m_copy;
    if (!copy.source.isOpen()) {
        FileVersion version;
        QString problem;
        if (!RegularFile::openForReading(copy.start.notesPath, copy.source, version, problem)
            || version.size() != copy.start.size) {
            failCopy();
            return;
        }
    }
    QByteArray block(CopyPiece, Qt::Uninitialized);
    const qint64 got = copy.source.read(block.data(), block.size());
    if (got < 0 || (copy.copying && !writeTo(copy.fd, QByteArrayView(block.constData(), got), copy.checksum))) {
        failCopy();
        return;
    }
    const QByteArrayView bytes(block.constData(), got);
    copy.hashed.addData(bytes);
    if (!copy.copying)
        copy.digest.addData(bytes);
    copy.done += got;
    if (got > 0 && copy.done <= copy.start.size) {
        QMetaObject::invokeMethod(this, &DraftWriter::copyStep, Qt::QueuedConnection);
        return;
    }
    // The end of the file: it must still be the version the window knows.
    if (copy.done != copy.start.size || copy.hashed.result() != copy.start.hash) {
        failCopy();
        return;
    }
    if (copy.copying ? !finishCopy() : !startCopyFile())
        failCopy();
    else if (m_copy)
        QMetaObject::invokeMethod(this, &DraftWriter::copyStep, Qt::QueuedConnection);
}

// The second pass: the new draft, its header naming the version by its digest.
bool DraftWriter::startCopyFile()
{
    BaseCopy &copy = *m_copy;
    copy.copying = true;
    copy.done = 0;
    copy.hashed = ContentHash(copy.start.hashKey);
    if (!copy.source.seek(0))
        return false;
    copy.fd = ::open(copyNameOf(m_path).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    const DraftFormat::MadeOver over
        = copy.start.origin ? *copy.start.origin
                            : DraftFormat::MadeOver{FileVersion::Regular, copy.start.size, copy.digest.result()};
    copy.header = DraftFormat::header(copy.start.notesPath, over, copy.start.supersedes);
    return writeTo(copy.fd, copy.header, copy.checksum)
           && writeTo(copy.fd, DraftFormat::baseRecordStart(copy.start.size), copy.checksum);
}

// The copy whole: the batches written since the base follow it as one, and the new
// draft, on the disk and locked, takes the old one's place.
bool DraftWriter::finishCopy()
{
    BaseCopy &copy = *m_copy;
    const QByteArray newName = copyNameOf(m_path);
    if (!writeTo(copy.fd, "\n", copy.checksum) || !writeTo(copy.fd, copy.records, copy.checksum)
        || !writeTo(copy.fd, DraftFormat::markRecord(copy.lastEdit, copy.length, copy.lineBreak, copy.checksum),
                    copy.checksum)
        || !flushToDisk(copy.fd) || ::flock(copy.fd, LOCK_EX | LOCK_NB) != 0
        || ::rename(newName.constData(), QFile::encodeName(m_path).constData()) != 0)
        return false;
    syncFolderOf(m_path, m_disk);
    ::close(m_fd);
    m_fd = std::exchange(copy.fd, -1);
    m_checksum = 0;
    m_header = copy.header;
    m_copy.reset();
    return true;
}

// The file is no longer the version the edits were made over, or cannot be copied.
void DraftWriter::failCopy()
{
    dropCopy();
    loseBase();
}

void DraftWriter::dropCopy()
{
    if (!m_copy)
        return;
    if (m_copy->fd >= 0) {
        ::close(m_copy->fd);
        (void)::unlink(copyNameOf(m_path).constData());
    }
    m_copy.reset();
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
