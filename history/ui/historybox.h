// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QFutureWatcher>
#include <QString>

#include <functional>

class HistoryDialog;
class NoteHistory;
class TextBox;

// What History… does: lists the note's earlier versions in the history box, and
// puts the one chosen into the text area as one edit, which undo takes back; the
// text is then unsaved, and so drafted like any edit, until the user saves.
class HistoryBox
{
public:
    HistoryBox(HistoryDialog &dialog, TextBox &notes, NoteHistory &history);

    void open();
    // Reads the selected version on a thread of its own while the box waits; once it
    // is read whole, the box closes and the version goes into the text area through
    // its intake (in pieces when large, the text area taking no edits meanwhile).
    // `tell` says why not, when the file cannot be read. Closing the box before the
    // version is read restores nothing. `restored` runs once the version is all in:
    // the text area then holds an unsaved text of the user's, for the draft to keep.
    using Tell = std::function<void(const QString &problem)>;
    void restore(Tell tell, std::function<void()> restored);
    bool reading() const { return m_reading.isRunning(); }

private:
    struct Read
    {
        QString path;
        QByteArray bytes;
        QString problem;
        bool ok = false;
    };
    void onRead();

    HistoryDialog &m_dialog;
    TextBox &m_notes;
    NoteHistory &m_history;
    QFutureWatcher<Read> m_reading;
    Tell m_tell;
    std::function<void()> m_restored;
};
