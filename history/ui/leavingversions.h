// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "history/heldversion.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <optional>

class NoteFileState;
class QWidget;
class TextBox;
class UserMessages;
class VersionKeeper;

// The versions of the note that leave the window. The one last loaded or saved is
// held open, and kept when another version takes its place or it is deleted from
// outside, so that it outlives whatever a sync engine does with it. When the window
// follows a version that dropped lines of this window's own last save, the user is
// told, once the sync engine's conflict copy of that save is found beside the note
// (by its bytes) or the wait for one is over, and offered back whatever lines of the
// save the text lacks when Put Back is pressed. Versions that follow during the wait
// are measured against that same save: they neither cancel the telling nor tell it
// twice, and lines that come back make it needless.
class LeavingVersions : public QObject
{
    Q_OBJECT
public:
    // How long the conflict copy is looked for: an engine may make it just before
    // or some time after it puts the other version in place.
    static constexpr int CopyWaitMs = 10'000;

    LeavingVersions(QWidget &window, TextBox &notes, UserMessages &messages, VersionKeeper &keeper,
                    int copyWaitMs = CopyWaitMs);

    // The window has loaded or followed the version `state` describes, or saved it.
    void onLoaded(const NoteFileState &state) { hold(state, false); }
    void onSaved(const NoteFileState &state) { hold(state, true); }
    // The window has read the version `state` describes and puts it in now (in
    // pieces, for a large one): it is held from here, so that it is kept should it
    // leave before it is all in, and is the one held once it is loaded.
    void onRead(const NoteFileState &state);
    // Another version took the note's place, or it was deleted: the one held is kept.
    void onReplacedOutside();

    // What the window held before it follows another version.
    struct Before
    {
        QString raw;
        bool bySave = false;
        // The version held: its size, when it was written, and its content hash.
        qint64 size = 0;
        qint64 writtenNs = 0;
        quint64 hash = 0;
    };
    Before beforeFollowing() const;
    // The window now shows the version `state` describes, which replaced `before`.
    void onFollowed(const Before &before, const NoteFileState &state);

    // Where the version replaced from outside was kept; empty when none was.
    QString lastKept() const { return m_kept; }

signals:
    // The words the window says of a save that lost, when it says them, for a screen
    // reader to hear.
    void said(const QString &words);

private:
    void hold(const NoteFileState &state, bool bySave);
    void lookForCopy();
    void tell(const QString &copy);
    void answered(bool putBack);

    QWidget &m_window;
    TextBox &m_notes;
    UserMessages &m_messages;
    VersionKeeper &m_keeper;
    const int m_copyWaitMs;
    HeldVersion m_held;
    bool m_heldBySave = false;
    // The version last loaded or saved, and its content hash.
    FileVersion m_last;
    quint64 m_lastHash = 0;
    quint64 m_hashKey = 0;
    bool m_heldKept = false;
    // The version read and still going in, its content hash, and where it was kept
    // once it left.
    HeldVersion m_coming;
    quint64 m_comingHash = 0;
    std::optional<QString> m_comingKept;
    QString m_kept;
    // The save that lost, while its conflict copy is looked for.
    struct Lost
    {
        QString file;
        Before saved;
        quint64 hashKey = 0;
        QString kept;
        int waitedMs = 0;
    };
    std::optional<Lost> m_lost;
    // The texts of the saves told of while their box is open, oldest first: what Put
    // Back gives back from.
    QStringList m_offered;
    QTimer m_poll;
};
