// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "drafts/draftbase.h"
#include "drafts/draftwriter.h"
#include "drafts/pendingedits.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <memory>

class NoteDocument;

// Keeps a draft of the text area's unsaved text on disk, up to date within a third
// of a second of each edit, so that no way of ending the program loses more. The
// draft is a journal of the edits over the text as it was loaded or saved: for a
// large note a copy of the note file, for a small one (or a note whose file cannot
// stand for its text) the whole text; so a keystroke costs the same in a note of
// any size. Each edit is handed to the draft's own thread as it happens, and that
// thread writes it, so nothing the window's thread does afterwards delays it.
class DraftJournal : public QObject
{
    Q_OBJECT
public:
    // Texts under this many characters start their draft with the whole text
    // rather than a copy of the note file.
    static constexpr qsizetype WholeTextLimit = qsizetype(256) * 1024;
    static constexpr int FlushDelay = 300; // milliseconds from an edit to its batch on disk
    // Milliseconds a close waits for the draft's thread: the draft is on disk up to its
    // last batch, and a disk that does not answer must not keep the window open.
    static constexpr int CloseWait = 2000;

    // `base`: what the text is made over, asked when a draft starts.
    // `draftPath`: this window's own draft file; empty, no draft is kept.
    // `disk`: how the draft's thread reaches the disk.
    DraftJournal(NoteDocument &note, std::function<DraftBase()> base, const QString &notesPath,
                 const QString &draftPath, DraftWriter::Disk disk = DraftWriter::Disk::system());
    // Writes what is pending; removes the draft when nothing was edited since the
    // note was last loaded or saved. Waits for that at most CloseWait; a thread still
    // busy then is left to end by itself, with its writer and the edits it shares.
    ~DraftJournal() override;

    // The text area holds what the notes file holds (just loaded or saved): the
    // draft has nothing unsaved, and edits from here on are kept.
    void restart();
    // The text area holds a text of the user's that the file does not (put back from
    // disk, restored, unsaved): the draft starts over with all of it.
    void restartUnsaved();
    // A text of the user's is going into the text area whole, perhaps in pieces (a
    // draft restored): none of it is kept until restartUnsaved() takes it all, so
    // that the draft never holds a part of it, nor names what it takes over, before
    // the text is whole. The draft stays as it was meanwhile.
    void hold();
    // The drafts of earlier runs whose text this window takes over: named in this
    // draft, so that they are not offered again should removing them fail.
    void setSupersedes(const QStringList &draftNames);
    // Writes what is pending now, not after the delay.
    void flush();
    // Removes the file once this window's draft holds the text, or the text is saved:
    // a draft of an earlier run whose text this window now holds.
    void removeOnceWritten(const QString &path);
    // Removes the file on the draft's thread, after everything asked before: a draft
    // this window set aside and no longer needs, without the window waiting on the
    // disk.
    void discard(const QString &path);

    QString draftPath() const { return m_draftPath; }

private:
    void onContentsChange(int position, int removed, int added);
    void onBaseLost();
    void startFile();
    void hand(const QByteArray &record, bool wholeText);
    void handWholeText();
    DraftWriter *writer();

    NoteDocument &m_note;
    const std::function<DraftBase()> m_base;
    const QString m_notesPath;
    const QString m_draftPath;
    QStringList m_supersedes;

    bool m_recording = false;   // from the first restart() on
    bool m_fileStarted = false; // the draft file has been started since restart()
    bool m_edited = false;      // edited since restart()
    bool m_baseUsable = false;  // the note file can stand for the text at restart()
    qsizetype m_length = 0;     // the text's length after the last edit seen
    const DraftWriter::Disk m_disk;
    const std::shared_ptr<PendingEdits> m_pending = std::make_shared<PendingEdits>();
    std::unique_ptr<QThread> m_thread;
    DraftWriter *m_writer = nullptr; // lives on m_thread, and goes when it ends
};
