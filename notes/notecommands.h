#pragma once

#include <QString>

#include <optional>

class AppPath;
class TextBox;
class ToolkitTimer;

// What "Save Changes" and "Clear All" do to the note.
class NoteCommands
{
public:
    NoteCommands(const AppPath &appPath, TextBox &notes, ToolkitTimer &saveTimer);

    // Writes the whole note to the notes file beside the program, creating it when
    // it is missing, and starts the save animation once the file is in place. When
    // the note cannot be written, the old file and the text on screen stay as they
    // were, nothing is started, and the message for the user is returned.
    std::optional<QString> save();

    // Empties the text area; the file is left alone until the next save.
    void clear();

private:
    const AppPath &m_appPath;
    TextBox &m_notes;
    ToolkitTimer &m_saveTimer;
};
