// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "document/notedocument.h"
#include "document/textfeed.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

// Puts a text into the note in pieces between the window's events, so that a note of
// any size shows its first screen at once and the window answers while the rest
// goes in. The text is made on a thread of its own (TextFeed); the first piece goes
// in at once, the others in slices of a few tens of milliseconds. Meanwhile a view
// takes no edits and shows the words progressChanged() gives, which say what is
// going on, with how far it is. A small text goes in at once, in one go.
class TextIntake : public QObject
{
    Q_OBJECT
public:
    struct Pace
    {
        qsizetype inOneGoBelow = qsizetype(1024) * 1024; // characters, about
        int sliceMs = 40;
    };

    explicit TextIntake(NoteDocument &document);
    ~TextIntake() override;
    void setPace(Pace pace) { m_pace = pace; }

    using Done = std::function<void(const QString &problem)>;
    // Puts `give`'s text in as `how` says (see NoteDocument::Intake). `size`: about how
    // many characters it holds. `done` runs once it is all in, or stopped, with why
    // the giver failed (empty when it did not). An intake still running is finished
    // first.
    void start(NoteDocument::Intake how, TextFeed::Giver give, qsizetype size, Done done = {});
    // The same for a text already whole in memory, handed over a piece at a time.
    void start(NoteDocument::Intake how, QString text, Done done = {});
    // A paste of `give`'s text, or of `text`, at the cursor `at`.
    void paste(const QTextCursor &at, TextFeed::Giver give, qsizetype size, Done done = {});
    void paste(const QTextCursor &at, QString text);
    bool busy() const { return bool(m_feed); }
    // Whether the text coming in is the note itself, not a paste.
    bool loadingNote() const { return busy() && m_how != NoteDocument::Intake::Paste; }
    // Ends a paste where it is: what went in stays, one edit that undo takes back. A
    // load goes on: a part of the note is not the note.
    void stop();
    // Ends any intake where it stands, a load too, without waiting for the rest and
    // without its `done`: for a text about to be replaced (a view moved to another
    // text, or closed).
    void abandon();
    // Runs `step` once nothing is coming in: at once, or at the end.
    void whenDone(std::function<void()> step);
    // Says `words` beside the progress, as long as the intake lasts.
    void remind(const QString &words);

signals:
    // The words to be read or heard about the intake: when it starts to take a while,
    // when it ends, when it is stopped, and what remind() says.
    void said(const QString &words);
    // A text starts to go in over many slices (true), or is all in (false): meanwhile
    // a view of the note takes no edits.
    void busyChanged(bool busy);
    // What a view shows over the text while it comes in; empty, nothing.
    void progressChanged(const QString &words);
    void finished();

private:
    void run(NoteDocument::Intake how, const QTextCursor &at, TextFeed::Giver give, qsizetype size, Done done);
    void slice();
    void finish();
    void end();
    void showProgress();
    QString doingWords(int percent) const;

    static TextFeed::Giver inPieces(QString text);

    NoteDocument &m_document;
    Pace m_pace;
    std::unique_ptr<TextFeed> m_feed;
    NoteDocument::Intake m_how = NoteDocument::Intake::Load;
    QTextCursor m_at; // a paste's
    Done m_done;
    qsizetype m_size = 0;
    qsizetype m_taken = 0;
    QString m_reminder;
    QTimer m_next;
    std::vector<std::function<void()>> m_whenDone;
};
