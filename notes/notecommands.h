// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

class AppPath;
class NoteFileState;
class NoteHistory;
class NoteDocument;

// What "Save Changes" and "Clear All" do to the note.
class NoteCommands
{
public:
    // What to do when the file is no longer what this window last loaded or saved.
    enum OutsideChanges { StopAtOutsideChanges, ReplaceOutsideChanges };

    struct SaveOutcome
    {
        enum Status { Saved, ChangedOutside, Failed };
        Status status;
        // For the user: the question to ask when ChangedOutside, the failure when Failed;
        // when Saved, where a version another program put in place during the save
        // was kept, or nothing.
        QString message;
    };

    // Where a save stands, for tests that change the file or look at it at that
    // moment: the text is written beside the note, or the note has just been checked
    // for a change made outside, right before the new version takes its place, or
    // the new version has just taken it, before the history is told.
    enum class SavePoint { Written, Checked, InPlace };
    using SavePause = std::function<void(SavePoint)>;

    // `history`, when given, keeps each version a save replaces.
    NoteCommands(const AppPath &appPath, NoteDocument &note, NoteFileState &fileState, SavePause pause = {},
                 NoteHistory *history = nullptr);

    // Writes the whole note to the notes file beside the program, creating it when
    // it is missing; on return the file is in place. Nothing is written when the
    // file cannot be replaced (something other than a regular file stands there,
    // or a note that could not be read or is too large to show, unless this window
    // saved it so), when it cannot be written, when it is
    // reached through a symbolic link this window did not load it through or that
    // another user owns, or, with StopAtOutsideChanges, when someone else has
    // written it since, checked again just before the new version takes its place:
    // the old file and the text on screen stay as they were. The version replaced
    // (this window's, or another program's put in place before or during the save)
    // goes into the history, unless it held the very bytes saved.
    [[nodiscard]] SaveOutcome save(OutsideChanges outsideChanges);

    // Empties the text area in one edit that undo takes back; the file is left
    // alone until the next save.
    void clear();

private:
    const AppPath &m_appPath;
    NoteDocument &m_note;
    NoteFileState &m_fileState;
    SavePause m_pause;
    NoteHistory *m_history;
};
