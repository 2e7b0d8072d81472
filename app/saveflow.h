// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

class CommandButton;
class DraftJournal;
class FocusWatch;
class LeavingVersions;
class NoteCommands;
class NoteFileState;
class NoteHistory;
class OutsideFlow;
class QShortcut;
class SaveAnimation;
class SaveButtonLook;
class SetAsideTexts;
class TextBox;
class ToolkitTimer;
class TopLevelErrorPath;
class WindowBoxes;

// Save Changes (its button and Ctrl+S), the question it asks when the note changed
// elsewhere, what follows a save and how the button and the bar show it; and Clear
// All.
class SaveFlow : public QObject
{
    Q_OBJECT
public:
    struct Controls
    {
        CommandButton &saveButton;
        QShortcut &saveShortcut;
        FocusWatch &saveButtonFocus;
        ToolkitTimer &saveTimer;
        CommandButton &clearButton;
    };
    SaveFlow(TopLevelErrorPath &errorPath, const WindowBoxes &boxes, const Controls &controls, TextBox &notes,
             NoteCommands &commands, const NoteFileState &fileState, NoteHistory &history, SaveAnimation &animation,
             SaveButtonLook &look, DraftJournal &journal, LeavingVersions &leaving, OutsideFlow &outside,
             SetAsideTexts &setAside, const QString &notesPath);

private:
    void onSaveClick();
    void tellHistoryProblem();

    const WindowBoxes &m_boxes;
    CommandButton &m_saveButton;
    TextBox &m_notes;
    NoteCommands &m_commands;
    const NoteFileState &m_fileState;
    NoteHistory &m_history;
    SaveAnimation &m_animation;
    SaveButtonLook &m_look;
    DraftJournal &m_journal;
    LeavingVersions &m_leaving;
    OutsideFlow &m_outside;
    SetAsideTexts &m_setAside;
    const QString m_notesPath;
};
