// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/startupflow.h"

#include "app/mainwindow.h"
#include "app/onscreensteps.h"
#include "app/standinwarning.h"
#include "app/startup.h"
#include "controls/textbox.h"
#include "conventions/toolkittimer.h"
#include "conventions/ui/documentview.h"
#include "conventions/ui/toplevelerrorpath.h"
#include "conventions/ui/windowboxes.h"
#include "document/textintake.h"
#include "drafts/draftjournal.h"
#include "drafts/draftrecovery.h"
#include "feedback/clockdisplay.h"
#include "history/ui/leavingversions.h"
#include "notes/notesession.h"
#include "notes/ui/placekeeper.h"

StartUpFlow::StartUpFlow(TopLevelErrorPath &errorPath, const WindowBoxes &boxes, OnScreenSteps &onScreen,
                         MainWindow &window, StartUp &startUp, ClockDisplay &clock, NoteSession &note,
                         DraftJournal &journal, DraftRecovery &recovery, PlaceKeeper &place, LeavingVersions &leaving,
                         const QString &notesPath, const QString &startUpNotice)
    : m_errorPath(errorPath), m_boxes(boxes), m_onScreen(onScreen), m_window(window), m_note(note), m_journal(journal),
      m_recovery(recovery), m_place(place), m_leaving(leaving), m_notesPath(notesPath)
{
    errorPath.connect(&window, &MainWindow::load, this, [&startUp] { startUp.onLoad(); });
    errorPath.connect(&window.clockTimer(), &ToolkitTimer::ticked, this, [&clock] { clock.onTick(); });
    // Each version read is held from then on, through its load, the restore question
    // and a follow in pieces, so that it is kept should it leave meanwhile.
    note.onRead([this](const NoteFileState &state) { m_leaving.onRead(state); });
    if (!startUpNotice.isEmpty())
        onScreen.run([this, notice = startUpNotice] { m_boxes.tell(notice); });
    errorPath.connect(&window.documentView().document(), &ViewDocument::documentComplete, this,
                      [this](ViewFrame *frame, const QVariant &url) {
                          if (m_note.onDocumentComplete(frame, url))
                              afterIntake([this] { m_onScreen.run([this] { onNoteShown(); }); });
                      });
    errorPath.connect(&window.documentView().document(), &ViewDocument::navigateError, this,
                      [this](const QString &address, const QString &reason) {
                          if (const std::optional<QString> message = m_note.onNavigateError(address, reason))
                              m_onScreen.run([this, text = *message] { m_boxes.tell(text); });
                      });
}

// Once the view is done with the note and the window is on screen: edits are kept
// as a draft from here on, and unsaved text an earlier run left is offered back.
void StartUpFlow::onNoteShown()
{
    if (m_window.note().loadedStandIns())
        m_boxes.tell(StandInWarning::loaded(m_notesPath));
    m_journal.restart();
    if (const std::optional<DraftRecovery::Offer> unsaved = m_recovery.findUnsaved()) {
        switch (m_boxes.askRestore(DraftRecovery::question(*unsaved))) {
        case UserMessages::RestoreAnswer::Restore: m_recovery.restore(*unsaved); break;
        case UserMessages::RestoreAnswer::Discard: m_recovery.discard(*unsaved); break;
        case UserMessages::RestoreAnswer::Unanswered:
            return; // the program is ending: the drafts stay for the next start
        }
    }
    // From here on, what others do to the note is seen as it happens: once a large
    // restored text is all in, and the place put back over the text as it then
    // stands, the restored text included.
    afterIntake([this] {
        m_place.putBack();
        m_leaving.onLoaded(m_note.fileState());
        m_note.watch().start();
    });
}

// Runs `step` once no text is going into the text area.
void StartUpFlow::afterIntake(std::function<void()> step)
{
    m_window.note().intake().whenDone(m_errorPath.guard(std::move(step)));
}
