// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "files/fileversion.h"

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

class NoteFileState;

// Watches the notes file for what others do to it while the window is open: another
// program's save, a sync engine's file renamed over it, a delete, a re-create. The
// file, its folder and, for a link, its target and the target's folder are watched,
// so that a file replaced under its name is seen too. Once the file has held still
// for `settleMs`, it has changed when the save's check says so (a touch, or this
// window's own save, is no change), and each version is told once.
class NoteWatch : public QObject
{
    Q_OBJECT
public:
    static constexpr int SettleMs = 300;

    NoteWatch(const QString &notesPath, const NoteFileState &fileState, int settleMs = SettleMs);

    // Watches from now on (the note is loaded); a change made since the note was
    // read is told too.
    void start();
    // Looks again after the wait, and tells again: the last version could not be read.
    void checkAgain();
    // The paths the system would not watch when cannotWatch() was raised.
    QStringList unwatched() const { return m_unwatched; }

    // The note's bytes, once it holds still while it is read, and what the file was.
    // Nothing, with `problem` said, when it is
    // missing, cannot be read, or changed while it was read (`whileReading` runs once
    // its bytes are in, for tests that change it then), or when it holds more bytes
    // than the text area holds characters, or grows past that as it is read: then
    // `tooLarge`, when given, is set, and nothing past that limit is read.
    struct Version
    {
        QByteArray bytes;
        FileVersion version;
        // The text as loading makes it of these bytes, handed over in pieces, or whole.
        void textInPieces(const std::function<void(QStringView)> &take) const;
        QString text() const;
    };
    static std::optional<Version> read(const QString &path, QString &problem,
                                       const std::function<void()> &whileReading = {}, bool *tooLarge = nullptr);

signals:
    void changed();
    void deleted();
    // Some paths cannot be watched (the system's limit on watches is reached, or a
    // folder may not be listed), so a change made elsewhere may go unseen until the
    // save's own check. Raised once, however often the paths are taken again.
    void cannotWatch();

private:
    void watch();
    void check();

    const QString m_notesPath;
    const NoteFileState &m_fileState;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    FileVersion m_told; // the last version changed() or deleted() told of
    bool m_toldAny = false;
    QStringList m_unwatched;
};
