// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/outsideflow.h"

#include "app/onscreensteps.h"
#include "app/setasidetexts.h"
#include "controls/textbox.h"
#include "conventions/ui/toplevelerrorpath.h"
#include "conventions/ui/windowboxes.h"
#include "document/textintake.h"
#include "drafts/draftjournal.h"
#include "find/notesearch.h"
#include "history/ui/leavingversions.h"
#include "notes/notesession.h"
#include "notes/ui/outsidenotice.h"

#include <QAction>

OutsideFlow::OutsideFlow(TopLevelErrorPath &errorPath, const WindowBoxes &boxes, OnScreenSteps &onScreen,
                         QAction &reloadAction, TextBox &notes, NoteSession &note, NoteSearch &search,
                         DraftJournal &journal, LeavingVersions &leaving, OutsideNotice &notice,
                         SetAsideTexts &setAside, const QString &notesPath)
    : m_errorPath(errorPath), m_boxes(boxes), m_onScreen(onScreen), m_notes(notes), m_note(note), m_search(search),
      m_journal(journal), m_leaving(leaving), m_notice(notice), m_setAside(setAside), m_notesPath(notesPath)
{
    errorPath.connect(&note.watch(), &NoteWatch::changed, this, [this] { onChangedOutside(); });
    errorPath.connect(&note.watch(), &NoteWatch::deleted, this, [this] { onDeletedOutside(); });
    errorPath.connect(&note.watch(), &NoteWatch::cannotWatch, this, [this] { onCannotWatch(); });
    errorPath.connect(&reloadAction, &QAction::triggered, this, [this] { loadTheirs(); });
}

// Another program wrote the note. Unedited text follows it at once; edited text is
// never replaced, and the user is told once.
void OutsideFlow::onChangedOutside()
{
    m_leaving.onReplacedOutside();
    // A text still going in is finished first, not drained all at once.
    if (m_notes.note().intake().busy()) {
        afterIntake([this] { onChangedOutside(); });
        return;
    }
    if (m_notes.document()->isModified()) {
        m_notice.tellChanged();
        return;
    }
    const LeavingVersions::Before before = m_leaving.beforeFollowing();
    const std::optional<QString> problem = m_note.reload(NoteSession::Reload::Follow, [this](NoteSession::Reload how) {
        m_search.cancel();
        return how;
    });
    if (!problem) {
        afterIntake([this, before] {
            m_journal.restart();
            m_leaving.onFollowed(before, m_note.fileState());
            // Following empties the undo history: a text Load Theirs set aside is one
            // Ctrl+Z away all the same.
            m_setAside.offer();
        });
    } else if (m_note.reloadTooLarge()) {
        m_notice.tellTooLarge(*problem);
    }
}

// The text stays, and a save writes it again.
void OutsideFlow::onDeletedOutside()
{
    m_leaving.onReplacedOutside();
    m_notes.document()->setModified(true);
    m_notice.tellDeleted();
}

// The file's version in place of the text as one edit, which undo takes back; the
// text is then what the file holds, unmodified.
bool OutsideFlow::loadTheirs()
{
    if (m_notes.note().intake().busy()) {
        m_notes.note().intake().remind(tr("The other version is not loaded: a text is still going in."));
        return false;
    }
    bool keptOnDisk = true;
    bool undoneFromDisk = false;
    const std::optional<QString> problem
        = m_note.reload(NoteSession::Reload::AsEdit, [this, &keptOnDisk, &undoneFromDisk](NoteSession::Reload how) {
              m_search.cancel();
              // Unsaved text is one undo away, and on disk too until this window saves or ends.
              if (!m_notes.document()->isModified())
                  return how;
              keptOnDisk = m_setAside.keepLatest();
              if (!keptOnDisk)
                  return how;
              // A large text kept in the undo history as well as their version would be
              // two whole notes in memory, more than a machine may have: undo reads it
              // back from disk instead.
              if (m_notes.document()->characterCount() < UndoneFromDiskFrom)
                  return how;
              undoneFromDisk = true;
              return NoteSession::Reload::Follow;
          });
    if (problem) {
        m_boxes.tell(
            tr("The note could not be read again from disk.\n\nFile: %1\nReason: %2").arg(m_notesPath, *problem));
        return false;
    }
    // The text is now what the file holds: the window's own draft starts over it,
    // unless it is all that still holds the text taken out.
    if (keptOnDisk) {
        afterIntake([this, undoneFromDisk] {
            m_journal.restart();
            if (undoneFromDisk)
                m_setAside.offer();
        });
    }
    m_leaving.onLoaded(m_note.fileState());
    return true;
}

// Said once the window is on screen; a save still asks before replacing a change.
void OutsideFlow::onCannotWatch()
{
    m_onScreen.run([this] {
        m_boxes.tell(tr("Changes made to the note by other programs cannot be watched for, so they may be seen only "
                        "when you save; Save Changes still asks before replacing one.\n\nNot watched: %1")
                         .arg(m_note.watch().unwatched().join(u'\n')));
    });
}

// Runs `step` once no text is going into the text area.
void OutsideFlow::afterIntake(std::function<void()> step)
{
    m_notes.note().intake().whenDone(m_errorPath.guard(std::move(step)));
}
