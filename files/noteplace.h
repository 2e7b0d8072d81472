// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// Where the user was in a note when its window closed, and which version of the note
// file the text area then stood for (its size and modification time): the cursor and
// the first character in view, each a position in the text area's text.
struct NotePlace
{
    qint64 size = 0;
    qint64 modifiedNs = 0; // since the epoch
    int position = 0;
    int top = 0;

    bool operator==(const NotePlace &) const = default;
};
