// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/saveflow.h"

#include "app/outsideflow.h"
#include "app/setasidetexts.h"
#include "controls/commandbutton.h"
#include "controls/focuswatch.h"
#include "controls/textbox.h"
#include "conventions/toolkittimer.h"
#include "conventions/ui/toplevelerrorpath.h"
#include "conventions/ui/windowboxes.h"
#include "document/textintake.h"
#include "drafts/draftjournal.h"
#include "feedback/saveanimation.h"
#include "feedback/savebuttonlook.h"
#include "files/fileversion.h"
#include "history/ui/leavingversions.h"
#include "notes/notesession.h"

#include <QShortcut>

SaveFlow::SaveFlow(TopLevelErrorPath &errorPath, const WindowBoxes &boxes, const Controls &controls, TextBox &notes,
                   NoteCommands &commands, const NoteFileState &fileState, NoteHistory &history,
                   SaveAnimation &animation, SaveButtonLook &look, DraftJournal &journal, LeavingVersions &leaving,
                   OutsideFlow &outside, SetAsideTexts &setAside, const QString &notesPath)
    : m_boxes(boxes), m_saveButton(controls.saveButton), m_notes(notes), m_commands(commands), m_fileState(fileState),
      m_history(history), m_animation(animation), m_look(look), m_journal(journal), m_leaving(leaving),
      m_outside(outside), m_setAside(setAside), m_notesPath(notesPath)
{
    errorPath.connect(&controls.saveButton, &QPushButton::clicked, this, [this] { onSaveClick(); });
    errorPath.connect(&controls.saveShortcut, &QShortcut::activated, this, [this] { onSaveClick(); });
    errorPath.connect(&controls.saveButtonFocus, &FocusWatch::gotFocus, this, [this] { m_look.onGotFocus(); });
    errorPath.connect(&controls.saveButtonFocus, &FocusWatch::lostFocus, this, [this] { m_look.onLostFocus(); });
    errorPath.connect(&controls.saveTimer, &ToolkitTimer::ticked, this, [this] { m_animation.onTick(); });
    errorPath.connect(&controls.clearButton, &QPushButton::clicked, this, [this] {
        if (!m_notes.note().intake().busy())
            m_commands.clear();
    });
}

void SaveFlow::onSaveClick()
{
    TextIntake &intake = m_notes.note().intake();
    // A part of the note written would lose the rest.
    if (intake.busy()) {
        m_look.onLostFocus();
        intake.remind(intake.loadingNote() ? tr("Nothing was saved: the note is still loading.")
                                           : tr("Nothing was saved: the text is still going in."));
        return;
    }
    NoteCommands::SaveOutcome outcome = m_commands.save(NoteCommands::StopAtOutsideChanges);
    if (outcome.status == NoteCommands::SaveOutcome::ChangedOutside) {
        // "Saved!!" must not stand behind a question whose answer may save nothing.
        m_look.onLostFocus();
        // Their version can be loaded only while there is one.
        const bool theirs = FileVersion::of(m_notesPath).kind() == FileVersion::Regular;
        const QString question
            = theirs ? outcome.message + QStringLiteral("\n\n")
                           + tr("Load Theirs shows the other version in the window, one undo away from your text.")
                     : outcome.message;
        switch (m_boxes.askReplace(question, theirs)) {
        case UserMessages::ReplaceAnswer::Replace:
            outcome = m_commands.save(NoteCommands::ReplaceOutsideChanges);
            break;
        case UserMessages::ReplaceAnswer::LoadTheirs: m_outside.loadTheirs(); break;
        case UserMessages::ReplaceAnswer::Cancel: break;
        }
    }
    if (outcome.status == NoteCommands::SaveOutcome::Saved) {
        // Only once the note is in place.
        m_animation.start();
        m_journal.restart();
        m_leaving.onSaved(m_fileState);
        m_setAside.removeAll();
        if (m_saveButton.hasFocus())
            m_look.onGotFocus();
        if (!outcome.message.isEmpty())
            m_boxes.tell(outcome.message);
        tellHistoryProblem();
        return;
    }
    // "Saved!!" must not stand over a note that was not saved; the button takes its
    // ordinary look until the next save or until the focus next enters it.
    m_look.onLostFocus();
    if (outcome.status == NoteCommands::SaveOutcome::Failed)
        m_boxes.tell(outcome.message);
    tellHistoryProblem();
}

// Once a run: versions are not being kept, and why; the saves go on.
void SaveFlow::tellHistoryProblem()
{
    if (const std::optional<QString> problem = m_history.takeProblem())
        m_boxes.tell(*problem);
}
