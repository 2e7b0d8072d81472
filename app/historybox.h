// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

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
    // The selected version into the text area, and the box closed; why not, when
    // its file cannot be read.
    [[nodiscard]] std::optional<QString> restore();

private:
    HistoryDialog &m_dialog;
    TextBox &m_notes;
    NoteHistory &m_history;
};
