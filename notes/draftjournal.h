// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

class DraftWriter;
class NoteFileState;
class TextBox;

// Keeps a draft of the text area's unsaved text on disk, up to date within about
// half a second of the last edit, so that no way of ending the program loses more.
// A small text is written whole at each batch; a large one as a journal of its
// edits over a copy of the note file as it was loaded or saved, so that a keystroke
// costs the same in a note of any size. The writing happens on a thread of its own.
class DraftJournal : public QObject
{
    Q_OBJECT
public:
    // Texts under this many characters are written whole.
    static constexpr qsizetype WholeTextLimit = 256 * 1024;
    static constexpr int FlushDelay = 500; // milliseconds from an edit to its batch

    // `draftPath`: this window's own draft file; empty, no draft is kept.
    DraftJournal(TextBox &noteEdit, const NoteFileState &fileState, const QString &notesPath,
                 const QString &draftPath);
    // Writes what is pending; removes the draft when nothing was edited since the
    // note was last loaded or saved.
    ~DraftJournal() override;

    // The text area holds what the notes file holds (just loaded or saved): the
    // draft has nothing unsaved, and edits from here on are kept.
    void restart();
    // Writes what is pending now, not after the delay.
    void flush();
    // Removes the file once everything asked before it is on disk: a draft of an
    // earlier run whose text this window now holds.
    void removeOnceWritten(const QString &path);

    QString draftPath() const { return m_draftPath; }

private:
    void onContentsChange(int position, int removed, int added);
    void onBaseLost();
    DraftWriter *writer();

    TextBox &m_noteEdit;
    const NoteFileState &m_fileState;
    const QString m_notesPath;
    const QString m_draftPath;

    bool m_recording = false;   // from the first restart() on
    bool m_fileStarted = false; // the draft file holds the base of the edits since restart()
    bool m_edited = false;      // edited since restart()
    bool m_wholeText = true;    // the next batch writes the whole text
    QByteArray m_pending;       // edit records not yet handed to the writer
    qsizetype m_length = 0;     // the text's length after the last edit seen
    qint64 m_lastEdit = 0;
    QTimer m_flushTimer;
    QThread m_thread;
    DraftWriter *m_writer = nullptr;
};
