// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <optional>

class AppPath;
class TextBox;

// What "Save Changes" and "Clear All" do to the note.
class NoteCommands
{
public:
    NoteCommands(const AppPath &appPath, TextBox &noteEdit);

    // Writes the whole note to the notes file beside the program, creating it when
    // it is missing; on return the file is in place. When the note cannot be
    // written, the old file and the text on screen stay as they were, and the
    // message for the user is returned.
    [[nodiscard]] std::optional<QString> save();

    // Empties the text area; the file is left alone until the next save.
    void clear();

private:
    const AppPath &m_appPath;
    TextBox &m_noteEdit;
};
