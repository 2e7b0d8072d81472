// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/setasidetexts.h"

#include "conventions/ui/toplevelerrorpath.h"
#include "conventions/ui/windowboxes.h"
#include "document/notedocument.h"
#include "document/textintake.h"
#include "drafts/draftjournal.h"
#include "drafts/draftstore.h"
#include "find/notesearch.h"

SetAsideTexts::SetAsideTexts(NoteDocument &notes, const DraftStore &store, DraftJournal &journal, NoteSearch &search,
                             const WindowBoxes &boxes, TopLevelErrorPath &errorPath)
    : m_notes(notes), m_store(store), m_journal(journal), m_search(search), m_boxes(boxes), m_errorPath(errorPath)
{
}

bool SetAsideTexts::keepLatest()
{
    const QString aside = m_store.keepAside(m_notes.textDocument(), m_notes.lineBreak());
    if (aside.isEmpty())
        return false;
    m_setAside << aside;
    return true;
}

// Once the undo history no longer reaches the texts Load Theirs set aside (their
// version came in as a load, or a version was followed), Ctrl+Z past its start puts
// back the latest.
void SetAsideTexts::offer()
{
    if (m_setAside.isEmpty())
        m_notes.setEarlierText({});
    else
        m_notes.setEarlierText(m_errorPath.guard([this] {
            if (m_setAside.isEmpty())
                return;
            const QString latest = m_setAside.last(); // a copy: putBack changes the list
            putBack(latest);
        }));
}

void SetAsideTexts::removeAll()
{
    for (const QString &path : std::as_const(m_setAside))
        m_journal.discard(path);
    m_setAside.clear();
    m_notes.setEarlierText({});
}

// The latest text set aside that the undo history no longer reaches, read back from
// its draft, goes in unsaved, and the window's own draft takes it over. Ctrl+Z goes
// on through them all.
void SetAsideTexts::putBack(const QString &path)
{
    std::optional<DraftFormat::Draft> draft = m_store.readSetAside(path);
    if (!draft) {
        m_setAside.removeAll(path);
        offer();
        m_boxes.tell(tr("Your text from before Load Theirs could not be read back from disk.\n\nFile: %1").arg(path));
        return;
    }
    // An unsaved text it replaces is set aside in its turn, first in line; when it
    // cannot be, the undo history keeps it instead.
    NoteDocument::Intake how = NoteDocument::Intake::PutBack;
    if (m_notes.textDocument().isModified()) {
        const QString aside = m_store.keepAside(m_notes.textDocument(), m_notes.lineBreak());
        if (aside.isEmpty())
            how = NoteDocument::Intake::Replace;
        else
            m_setAside.prepend(aside);
    }
    m_search.cancel();
    // Kept when the window ends before the text is all in: the next start offers it.
    m_setAside.removeAll(path);
    m_journal.hold();
    m_notes.intake().start(how, std::move(draft->raw), [this, path, lineBreak = draft->lineBreak](const QString &) {
        m_notes.setLineBreak(lineBreak);
        m_journal.restartUnsaved();
        m_journal.flush();
        m_journal.removeOnceWritten(path);
        offer();
    });
}
