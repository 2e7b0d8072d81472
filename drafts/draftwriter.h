// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "drafts/draftformat.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class PendingEdits;

// Writes one draft file, on a thread of its own so that typing never waits for the
// disk. Calls arrive queued and run in order; the edits themselves are taken from
// `pending`, at most `delay` milliseconds after the first of a batch arrived,
// whatever the window's thread is doing. Each batch is flushed to the disk once its
// mark is written, so that it survives a power cut too. The file stays locked while
// this object has it open, which tells other Quillets that its owner is still
// running. A draft that cannot be written is given up without a word: it must never
// stop typing or saving.
class DraftWriter : public QObject
{
    Q_OBJECT
public:
    // How the writer reaches the disk: the system's calls, or a test's in their place.
    struct Disk
    {
        std::function<qint64(int fd, const char *data, qint64 size)> write; // as write(2)
        std::function<int(int fd)> sync;                                    // as fdatasync(2)
        static Disk system();
    };

    DraftWriter(std::shared_ptr<PendingEdits> pending, int delay, Disk disk = Disk::system());
    ~DraftWriter() override;

    // Creates the file, readable by the user alone (and its folder, if need be), and
    // locks it.
    void open(const QString &path);
    // Empties the file: nothing in it is unsaved any more. Nothing pending is written
    // until the next restart(). The files waiting for removeFile() go now.
    void clear();
    // What a draft file starts with: the note, the version of its file this run
    // knows (its kind, size and hash under this run's key), and what the text was
    // made over when that is an earlier run's version.
    struct Start
    {
        QString notesPath;
        QStringList supersedes;
        std::optional<DraftFormat::MadeOver> origin;
        FileVersion::Kind kind = FileVersion::Missing;
        qint64 size = 0;
        quint64 hash = 0;
        quint64 hashKey = 0;
        bool copyBase = false; // the edits are over a copy of the file, not a whole text
    };
    // Starts the file again with its header and, with copyBase, the note file as the
    // base, named by its size and hash, so that the first batch is written at once
    // whatever the note's size. Once that batch is written, the file is copied (and
    // its digest taken) a piece at a time between batches, into a new draft that then
    // takes this one's place (see BaseCopy). When the file no longer matches (it has
    // changed), edits are dropped until a batch with the whole text comes, and
    // baseLost() is raised.
    void restart(const Start &start);
    // Pending edits have come: they are written within the delay.
    void editsPending();
    // Writes what is pending now.
    void writePending();
    // Removes another file (an earlier run's draft) whose text this draft took over,
    // once everything asked before is written; while this draft does not hold the
    // text (it cannot be written), the file stays until it does, or until clear().
    void removeFile(const QString &path);
    // Removes another file now, after everything asked before.
    void discard(const QString &path);
    // Closes the file, removing it when asked, or else writing what is pending first.
    void close(bool remove);

    // Removes a draft whose text is saved, discarded or held elsewhere. One that
    // cannot be removed (its folder may not be written) is emptied instead, which a
    // later start reads as nothing unsaved; when neither can be done, says so on
    // standard error.
    static void removeDraft(const QString &path);

signals:
    // What was written last cannot be built on: a batch or the base copy failed to
    // be written. Edits are dropped until a batch with the whole text comes.
    void baseLost();

private:
    void append(const QByteArray &records, bool wholeText, qint64 lastEdit, qsizetype length, const QString &lineBreak);
    void loseBase();
    [[nodiscard]] bool writeAll(QByteArrayView bytes);
    [[nodiscard]] bool writeTo(int fd, QByteArrayView bytes, quint32 &checksum);
    [[nodiscard]] bool flushToDisk(int fd);
    void copyStep();
    [[nodiscard]] bool startCopyFile();
    [[nodiscard]] bool finishCopy();
    void failCopy();
    void dropCopy();
    void truncateTo(qint64 size);
    void removeTakenOver();
    static void warnNotRemoved(const QString &path); // with errno's reason

    static constexpr int MaxRetryDelay = 5000; // milliseconds

    const std::shared_ptr<PendingEdits> m_pending; // shared with the window, which may end first
    const int m_delay;
    const Disk m_disk;
    QTimer m_batchTimer{this};
    QString m_path;
    int m_fd = -1;
    bool m_started = false; // from restart() to clear(): pending edits belong in this file
    bool m_baseLost = false;
    QByteArray m_header;
    bool m_headerMissing = false; // the header could not be written: the next whole batch writes it
    quint32 m_checksum = 0;       // of what was written since the last mark
    bool m_holdsText = false;     // the file holds the text as of the last batch taken
    QStringList m_takenOver;      // files for removeFile() to remove once the text is held
    struct BaseCopy;
    std::unique_ptr<BaseCopy> m_copy; // the note file still to be copied, while the base is the file itself
};
