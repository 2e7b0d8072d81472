// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QTextCursor>
#include <QTimer>

class SpellChecker;
class TextBox;

// The wavy underline under the misspelt words of the text area. Only the lines on
// screen and a few around them are checked, once the text has been still a moment
// (not at each piece of a load, nor at each key), and in slices that leave the
// window's thread free in between. The marks are the text area's extra selections,
// formats its layout draws over the text: nothing of the document changes, so the
// draft, undo, the modified flag and the save see what they see with the check off.
class SpellMarker : public QObject
{
    Q_OBJECT
public:
    SpellMarker(TextBox &notes, SpellChecker &checker);

    void setEnabled(bool enabled);
    bool enabled() const { return m_enabled; }
    // The marked words, in order.
    QList<QTextCursor> marks() const;

    // How long the text must be still before the lines on screen are checked again.
    static constexpr int SettleMs = 250;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void schedule();
    void start();
    void checkSlice();
    void show();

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
    // The range last checked whole, so that a paint or a tick of the cursor that
    // moves nothing costs nothing.
    int m_shownFrom = -1;
    int m_shownTo = -1;
    int m_shownRevision = -1;
};
