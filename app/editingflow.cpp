// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/editingflow.h"

#include "app/standinwarning.h"
#include "app/textzoom.h"
#include "controls/announcer.h"
#include "controls/textbox.h"
#include "conventions/ui/toplevelerrorpath.h"
#include "conventions/ui/windowboxes.h"
#include "document/textintake.h"
#include "find/notesearch.h"

#include <QAction>
#include <QShortcut>

EditingFlow::EditingFlow(TopLevelErrorPath &errorPath, const WindowBoxes &boxes, const Controls &controls,
                         QWidget &window, TextBox &notes, Announcer &announcer, const NoteSearch &search,
                         TextZoom &zoom)
    : m_notes(notes), m_search(search)
{
    errorPath.connect(&controls.quit, &QShortcut::activated, this, [&window] { window.close(); });
    errorPath.connect(&controls.undo, &QShortcut::activated, this, [this] {
        if (editWhole())
            m_notes.undoEdit();
    });
    errorPath.connect(&controls.redo, &QShortcut::activated, this, [this] {
        if (editWhole())
            m_notes.redo();
    });
    errorPath.connect(&controls.zoomIn, &QAction::triggered, this, [&zoom] { zoom.zoom(1); });
    errorPath.connect(&controls.zoomOut, &QAction::triggered, this, [&zoom] { zoom.zoom(-1); });
    errorPath.connect(&controls.zoomReset, &QAction::triggered, this, [&zoom] { zoom.reset(); });
    errorPath.connect(&notes, &TextBox::zoomRequested, this, [&zoom](int steps) { zoom.zoom(steps); });
    errorPath.connect(&notes, &TextBox::dropRefused, this, [&boxes](const QString &problem) { boxes.tell(problem); });
    errorPath.connect(&notes.note(), &NoteDocument::standInsPasted, this,
                      [&boxes] { boxes.tell(StandInWarning::pasted()); });
    // How a long load or paste goes, heard where the user is.
    errorPath.connect(&notes.note().intake(), &TextIntake::said, this,
                      [&announcer](const QString &words) { announcer.say(words); });
}

bool EditingFlow::editWhole() const
{
    return !m_search.replacing() && !m_notes.note().intake().busy();
}
