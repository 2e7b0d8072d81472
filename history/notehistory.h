// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>

// The versions of one note that saves (or other programs) replaced, each a plain
// file with exactly the old bytes, in a folder of the note's own under the history
// folder (named after a hash of the note's path, as its drafts are), readable by the
// user alone. A version is named by the time (UTC) it was replaced, so that names
// sort by age: `20261225-031407-123.txt`, with `-2`, `-3`... should two share a
// millisecond.
//
// The history is only written and read through its folders opened by descriptor
// from / (TrustedFolder): each owned by the user or root and written by no one
// else, the note's folder the user's own, so that another user can neither have
// chosen where versions go nor swap a folder for a link while one is kept, thinned
// or removed. Only versions that are regular files of the user's own (or root's)
// are listed and read, never through a link.
//
// A version is kept without copying where the system allows: a hard link to the
// replaced file itself, made before the save's commit, so that the rename of the new
// note leaves the old file where the link is, when that file is the user's own (or
// root's) and written by no one else (another user holding it open could change the
// version afterwards); else a reflink; else a copy, made
// whole before the commit too, so that no moment of the save has the old bytes
// neither in the note nor in the history. (A version replaced from outside, which
// is gone from the note already, is copied on a thread of the history's own.) After
// each version kept, on that thread, a version holding the same bytes as the one
// before it is dropped, and the history is thinned (see thinned()).
//
// Nothing here ever fails a save: a history that cannot be written is told once
// through takeProblem(), and the save goes on.
class NoteHistory
{
public:
    using Now = std::function<QDateTime()>;

    // `root` is the history folder (empty: nothing is kept); `now` the clock, the
    // system's when empty.
    NoteHistory(const QString &root, const QString &notesPath, Now now = {});
    // Waits for the copies and the thinning still running.
    ~NoteHistory();
    NoteHistory(const NoteHistory &) = delete;
    NoteHistory &operator=(const NoteHistory &) = delete;

    // $XDG_DATA_HOME/quillet/history, by default ~/.local/share/quillet/history.
    static QString standardRoot();
    // This note's folder; empty when nothing is kept.
    QString folder() const { return m_folder; }

    // A version about to be replaced, kept already (linked, cloned or, for a save,
    // copied) or ready to be copied. commit() once it is replaced: a copy still to be
    // made then starts on the history's thread. Dropped without commit() (the save
    // failed), the version is taken out of the history again.
    class Keeping
    {
    public:
        Keeping() = default;
        Keeping(Keeping &&other) noexcept;
        Keeping &operator=(Keeping &&other) noexcept;
        ~Keeping();
        void commit();

    private:
        friend class NoteHistory;
        NoteHistory *m_history = nullptr;
        int m_folderFd = -1; // the note's folder, where the version is or will be
        QString m_path;      // the version, when linked, cloned or copied
        int m_copyFrom = -1; // read descriptor of the old note, when it must be copied
        QDateTime m_at;
    };

    // Before a save's commit: keeps the file open as `fd` (any descriptor, O_PATH
    // included; it stays open) as the version the save replaces, whole on return
    // (a copy, where it must be one, made here; one that cannot be made is told
    // through takeProblem(), and nothing is kept). Nothing is kept for -1 or
    // anything but a regular file.
    [[nodiscard]] Keeping beforeReplace(int fd);

    // Keeps the file open as `fd` as a version replaced now, from outside this
    // window's saves (another program, a sync engine): a hard link through
    // /proc/self/fd/N, else a reflink, else a copy on the history's thread (the
    // descriptor is duplicated; the caller may close its own at once). For any
    // descriptor of a regular file, O_PATH included. Returns at once.
    void keep(int fd);
    // The same for the file at `path` (a link not followed): a version another
    // program put in place during a save, kept aside beside the note.
    void keepFile(const QString &path);
    // Keeps a copy of the bytes of the file open for reading as `fd` as a version
    // replaced now, never a second name of that file, which anyone may still write
    // under another name: made on the history's thread (the descriptor is
    // duplicated), and kept only when the bytes copied have the content hash `hash`
    // under `key`, so that a file written since is never taken for the version.
    // Returns at once.
    void keepCopy(int fd, quint64 hash, quint64 key);
    // Keeps `bytes` as a version replaced now, written on the history's thread.
    void keepBytes(const QByteArray &bytes);

    // Why versions are not being kept, the first time they could not be (the
    // folder cannot be made or written); afterwards nothing until the program runs
    // again. For the user, translated.
    std::optional<QString> takeProblem();

    struct Version
    {
        QString path;
        QDateTime replaced; // UTC
        qint64 size = 0;
    };
    // Newest first, from the folder's names and one stat each: fast for thousands.
    QList<Version> versions() const;
    // The version's first line of text (at most `limit` characters), read from its
    // first bytes only.
    static QString firstLine(const QString &path, int limit = 80);

    // Each version's age as thinning judges it, given them newest first: the time
    // from it to the newest version, less the largest step of more than a day
    // between two versions after it. The clock is not read: a clock set ahead or
    // back gives the versions kept meanwhile a wrong time, one step away from the
    // others, so no version is judged old on the word of one reading of it. (A
    // long pause between two saves is counted as none, as such a step would be.)
    static QList<qint64> ages(const QList<Version> &newestFirst);
    // The versions thinning keeps, given them newest first, by their ages(): every
    // one younger than a day; of those between a day and a month old, the oldest of
    // each day; then the oldest of each 30 days up to a year; then the oldest of each
    // year. Then, oldest first, versions go while the total size is over `bound`,
    // never one younger than a day. The one at `justKept`, the newest by the order
    // they were kept in (a clock set back may have named it older), always stays and
    // counts as younger than a day.
    static QList<Version> thinned(const QList<Version> &newestFirst, qint64 bound, const QString &justKept = QString());
    // The size a note's history is kept under: the larger of 10 times the note and
    // 200 MB.
    static qint64 boundFor(qint64 noteSize);

    // Blocks until the copies and thinning started so far are done (tests, the end).
    void waitForDone();

    // Tests: called each time a version is to be kept, once the note's folder is
    // open and checked and before anything is put in it.
    void setFolderOpened(std::function<void()> opened) { m_folderOpened = std::move(opened); }

private:
    enum Copy { CopyNow, CopyLater };
    Keeping prepare(int fd, Copy copy);
    int openFolder();
    QString linkIn(int folderFd, int fd, const QDateTime &at, int *error);
    QString cloneIn(int folderFd, int readFd, const QDateTime &at, int *error);
    QString nameVersion(int folderFd, int fd, const QByteArray &named, const QDateTime &at, int *error) const;
    QString writeIn(int folderFd, const QDateTime &at, const std::function<int(int to)> &write, int *error) const;
    QString copyIn(int folderFd, int readFd, const QDateTime &at, int *error) const;
    void copyLater(int folderFd, int readFd, const QDateTime &at);
    void writeLater(int folderFd, const QDateTime &at, std::function<int(int to)> write);
    void tidyLater(int folderFd, const QString &justKept);
    void failed(int error);
    void failed(const QString &reason);

    QString m_root;
    QString m_folder;
    Now m_now;
    QMutex m_problemLock;
    std::optional<QString> m_problem; // not yet told
    bool m_told = false;
    std::function<void()> m_folderOpened;
    QThreadPool m_thread;
};
