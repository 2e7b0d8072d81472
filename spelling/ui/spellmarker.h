// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "spelling/wordfinder.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPalette>
#include <QTextCursor>
#include <QTimer>

class QPainter;
class SpellChecker;
class TextBox;

// The wavy underline under the misspelt words of the text area. Only the lines on
// screen and a few around them are checked, once the text has been still a moment
// (not at each piece of a load, nor at each key), and in slices that leave the
// window's thread free in between. The marks are drawn over the painted text, and
// held as cursors, which follow edits: nothing of the document changes, not even
// its layout's formats (which would make the document report a change), so the
// draft, undo, the modified flag and the save see what they see with the check off.
// The marker is a child of the text area, found there by tests, and must go before
// it.
class SpellMarker : public QObject
{
    Q_OBJECT
public:
    SpellMarker(TextBox &notes, SpellChecker &checker);

    void setEnabled(bool enabled);
    bool enabled() const { return m_enabled; }
    // The marked words, in order.
    QList<QTextCursor> marks() const;

    // The wave's colour on the text area's background: red, readable on light, dark
    // and high-contrast palettes alike.
    static QColor markColour(const QPalette &palette);

    // How long the text must be still before the lines on screen are checked again.
    static constexpr int SettleMs = 250;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void schedule();
    void start();
    void checkSlice();
    void show();
    void paint(QPainter &painter, const QRect &shown) const;
    void setMarks(QList<QTextCursor> marks);

    TextBox &m_notes;
    SpellChecker &m_checker;
    bool m_enabled = false;
    QTimer m_settle;
    QTimer m_slice;
    // What is being checked: the text from `m_next` up to `m_end`, and the words found
    // misspelt so far.
    int m_next = 0;
    int m_end = 0;
    QList<QTextCursor> m_found;
    QList<QTextCursor> m_marks;                         // shown
    QHash<QString, QList<WordFinder::Word>> m_misspelt; // of the lines checked
    bool m_stale = false;                               // the marks of a text since replaced, no longer shown
    // The range last checked whole, so that a paint or a tick of the cursor that
    // moves nothing costs nothing.
    int m_shownFrom = -1;
    int m_shownTo = -1;
    int m_shownRevision = -1;
};
