// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "app/editingflow.h"
#include "app/mainwindow.h"
#include "app/onscreensteps.h"
#include "app/outsideflow.h"
#include "app/saveflow.h"
#include "app/seams.h"
#include "app/setasidetexts.h"
#include "app/startup.h"
#include "app/startupflow.h"
#include "app/textzoom.h"
#include "conventions/ui/toplevelerrorpath.h"
#include "conventions/ui/windowboxes.h"
#include "drafts/draftjournal.h"
#include "drafts/draftrecovery.h"
#include "drafts/draftstore.h"
#include "feedback/clockdisplay.h"
#include "feedback/saveanimation.h"
#include "feedback/savebuttonlook.h"
#include "files/programsettings.h"
#include "find/notesearch.h"
#include "find/ui/findfeedback.h"
#include "find/ui/findflow.h"
#include "history/historykeeper.h"
#include "history/ui/historybox.h"
#include "history/ui/historyflow.h"
#include "history/ui/leavingversions.h"
#include "notes/notesession.h"
#include "notes/ui/outsidenotice.h"
#include "notes/ui/placekeeper.h"
#include "spelling/spellchecker.h"
#include "spelling/ui/spellingchoice.h"
#include "spelling/ui/spellingflow.h"
#include "spelling/ui/spellingmenu.h"
#include "spelling/ui/spellmarker.h"

// The window and everything it does: the seams, the window's controls, the note,
// the drafts, the feedback and the other parts the controllers share, and the
// controllers, one for each flow, which connect the controls to the parts. Each is
// made after what it uses, and so goes before it: the controllers first, so that
// nothing raised as the rest is torn down reaches a handler.
class WindowParts
{
public:
    explicit WindowParts(Seams seams);

    MainWindow &window() { return m_window; }
    const MainWindow &window() const { return m_window; }

private:
    Seams m_seams;
    const QString m_notesPath;
    MainWindow m_window;
    TopLevelErrorPath m_errorPath;
    WindowBoxes m_boxes;
    OnScreenSteps m_onScreen;
    StartUp m_startUp;
    NoteSession m_note;
    DraftStore m_draftStore;
    DraftJournal m_draftJournal;
    DraftRecovery m_draftRecovery;
    SaveAnimation m_saveAnimation;
    SaveButtonLook m_saveButtonLook;
    ClockDisplay m_clockDisplay;
    ProgramSettings m_settings;
    TextZoom m_textZoom;
    SpellChecker m_spellChecker;
    SpellMarker m_spellMarker;
    SpellingMenu m_spellingMenu;
    SpellingChoice m_spellingChoice;
    NoteSearch m_noteSearch;
    FindFeedback m_findFeedback;
    OutsideNotice m_outsideNotice;
    HistoryBox m_historyBox;
    HistoryKeeper m_keeper;
    LeavingVersions m_leaving;
    PlaceKeeper m_placeKeeper; // after the note and the settings, which it uses as the window ends
    SetAsideTexts m_setAside;

    StartUpFlow m_startUpFlow;
    OutsideFlow m_outsideFlow;
    SaveFlow m_saveFlow;
    FindFlow m_findFlow;
    HistoryFlow m_historyFlow;
    EditingFlow m_editingFlow;
    SpellingFlow m_spellingFlow;
};
