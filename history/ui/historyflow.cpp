// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "history/ui/historyflow.h"

#include "controls/announcer.h"
#include "controls/textbox.h"
#include "conventions/ui/toplevelerrorpath.h"
#include "conventions/ui/windowboxes.h"
#include "drafts/draftjournal.h"
#include "find/notesearch.h"
#include "history/ui/historybox.h"
#include "history/ui/historydialog.h"
#include "history/ui/leavingversions.h"

#include <QAction>

HistoryFlow::HistoryFlow(TopLevelErrorPath &errorPath, const WindowBoxes &boxes, QAction &historyAction,
                         HistoryDialog &dialog, QWidget &window, TextBox &notes, Announcer &announcer,
                         HistoryBox &historyBox, NoteSearch &search, DraftJournal &journal, LeavingVersions &leaving)
{
    errorPath.connect(&historyAction, &QAction::triggered, this, [&historyBox] { historyBox.open(); });
    errorPath.connect(&dialog, &HistoryDialog::restoreClicked, this, [&boxes, &historyBox, &search, &journal] {
        search.cancel();
        historyBox.restore([&boxes](const QString &problem) { boxes.tell(problem); },
                           [&journal] { journal.restartUnsaved(); });
    });
    // Closed, the box gives the focus back to the text area.
    errorPath.connect(&dialog, &QDialog::finished, this, [&window, &notes] {
        window.activateWindow();
        notes.setFocus();
    });
    // The lost-save box takes no keys, so it is heard where the user is.
    errorPath.connect(&leaving, &LeavingVersions::said, this,
                      [&announcer](const QString &words) { announcer.say(words); });
}
