// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "notes/textsearch.h"

#include <QObject>
#include <QString>

class TextBox;

// Find and replace in the text area. The search runs over a copy of the text area's
// raw text, made at the first search after an edit and kept until the next one, so
// that finding the next occurrence again costs a scan and no copy. A found
// occurrence is selected and scrolled into view; a replacement is an edit like
// typing, which the draft keeps and undo takes back.
class NoteSearch : public QObject
{
    Q_OBJECT
public:
    explicit NoteSearch(TextBox &notes);

    // From the selection's end (backwards: its start); the occurrence is selected.
    TextSearch::Found findNext(const QString &what, const TextSearch::Options &options);
    // Replaces the selection when it is an occurrence, then finds the next one.
    TextSearch::Found replace(const QString &what, const QString &with, const TextSearch::Options &options);
    // Every occurrence, in one edit that undo takes back whole; how many.
    qsizetype replaceAll(const QString &what, const QString &with, const TextSearch::Options &options);

private:
    const QString &text();

    TextBox &m_notes;
    QString m_text;
    bool m_textCurrent = false;
};
