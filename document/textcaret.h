// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QTextCursor>

// The cursor of the view a user types the note in, for what moves it without being
// a view: a search selects what it found, Replace All keeps typing out while it
// edits.
class TextCaret
{
public:
    virtual QTextCursor caret() const = 0;
    // Puts the view's cursor and selection at `cursor`; `inSight`: scrolled to it.
    virtual void setCaret(const QTextCursor &cursor, bool inSight) = 0;
    virtual void setTakesTyping(bool takes) = 0;

protected:
    ~TextCaret() = default;
};
