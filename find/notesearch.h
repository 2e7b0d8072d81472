// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "find/textsearch.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class NoteDocument;
class TextCaret;

// Find and replace in the text area, without holding up the window on a note of any
// size. A search runs over a copy of the text area's raw text, made in slices
// between the window's events at the first search after an edit and kept until the
// next edit; the scan itself runs on a thread of its own. Replace All edits the text
// area in slices too, as one edit that undo takes back whole, and the text area
// takes no typing until it ends. A found occurrence is selected and scrolled into
// view; a replacement is an edit like typing, which the draft keeps.
//
// One search at a time: a new one, or cancel(), ends the one running.
class NoteSearch : public QObject
{
    Q_OBJECT
public:
    // How much is copied, or replaced, between two of the window's events, and how
    // long a search may run before working() says so.
    struct Pace
    {
        // A text this long is copied in one go; Qt copies it whole five times as fast
        // as in slices, at about 2 ns a character.
        int wholeCopy = 8 * 1024 * 1024;
        int characters = 2 * 1024 * 1024;
        int replacements = 2000;
        int workingAfterMs = 100;
    };

    // Searches `notes` from the cursor `caret` keeps, which shows what it finds.
    NoteSearch(NoteDocument &notes, TextCaret &caret, Pace pace);
    ~NoteSearch() override;

    // From the selection's end (backwards: its start); the occurrence is selected.
    void findNext(const QString &what, const TextSearch::Options &options);
    // Replaces the selection when it is an occurrence, then finds the next one.
    void replace(const QString &what, const QString &with, const TextSearch::Options &options);
    // Every occurrence, in one edit that undo takes back whole.
    void replaceAll(const QString &what, const QString &with, const TextSearch::Options &options);
    // Ends the search running, if any; occurrences Replace All has replaced stay
    // replaced, still one edit.
    void cancel();
    bool busy() const { return m_job.kind != Kind::None; }
    // Replace All is editing the text area, its edit not yet whole.
    bool replacing() const { return !m_toReplace.isEmpty(); }

signals:
    void working();
    void found(const TextSearch::Found &found, bool backwards);
    void replacedAll(qsizetype count);
    void cancelled(qsizetype replaced);

private:
    enum class Kind { None, Find, ReplaceAll };
    struct Job
    {
        Kind kind = Kind::None;
        QString what;
        QString with;
        TextSearch::Options options;
    };
    struct Scanned
    {
        quint64 edits = 0; // of the copy scanned
        TextSearch::Found found;
        QList<qsizetype> all;
    };

    void start(Job job);
    void step();
    void copySlice();
    void scan();
    void scanned(const Scanned &result);
    void replaceSlice();
    void stop();
    void finish();

    NoteDocument &m_notes;
    TextCaret &m_caret;
    const Pace m_pace;
    Job m_job;
    quint64 m_edits = 0;     // counts the text area's edits, so a copy knows it is stale
    QString m_text;          // the copy, or the part of it made so far
    qsizetype m_copied = -1; // -1: no copy begun
    quint64 m_copyEdits = 0; // m_edits when the copy began
    QFutureWatcher<Scanned> m_scan;
    bool m_scanning = false;
    QList<qsizetype> m_toReplace;
    qsizetype m_replaced = 0;
    int m_cursorAfter = 0;
    QTimer m_next;
    QTimer m_workingTimer;
};
