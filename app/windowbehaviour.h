// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "app/startup.h"
#include "app/textzoom.h"
#include "conventions/ui/toplevelerrorpath.h"
#include "drafts/draftjournal.h"
#include "drafts/draftrecovery.h"
#include "drafts/draftstore.h"
#include "feedback/clockdisplay.h"
#include "feedback/saveanimation.h"
#include "feedback/savebuttonlook.h"
#include "files/programsettings.h"
#include "find/notesearch.h"
#include "find/ui/findfeedback.h"
#include "history/historykeeper.h"
#include "history/ui/historybox.h"
#include "history/ui/leavingversions.h"
#include "notes/notesession.h"
#include "notes/ui/outsidenotice.h"
#include "notes/ui/placekeeper.h"
#include "spelling/spellchecker.h"
#include "spelling/ui/spellingchoice.h"
#include "spelling/ui/spellingmenu.h"
#include "spelling/ui/spellmarker.h"

#include <QObject>

#include <functional>
#include <vector>

class MainWindow;
class TextIntake;
struct Seams;

// What the window does: builds and owns the handlers of the note, the drafts and
// the feedback, and routes every event the program handles to its handler, in one
// table in the constructor. Each handler runs through the top-level error path, so
// an error that escapes it is reported and ends the program instead of reaching
// Qt's event loop.
class WindowBehaviour : public QObject
{
    Q_OBJECT
public:
    WindowBehaviour(MainWindow &window, Seams &seams);
    // The texts Load Theirs set aside stay on disk, for the next start to offer.
    ~WindowBehaviour() override = default;

    // Load Theirs of an edited text of this many characters or more keeps it on disk
    // alone, not in the undo history too: undo reads it back.
    static constexpr qsizetype UndoneFromDiskFrom = qsizetype(1024) * 1024;

private:
    template<typename Sender, typename Signal, typename Handler>
    void route(Sender *sender, Signal signal, Handler handler)
    {
        connect(sender, signal, this, [this, handler] { m_errorPath.run(handler); });
    }

    void onSaveClick();
    void onNoteShown();
    // Runs `step` once the window is on screen: at once, or when it gets there.
    void whenOnScreen(std::function<void()> step);
    void tell(const QString &message);
    void tellHistoryProblem();
    void openFind(bool replacing);
    void find(bool backwards);
    void replace();
    void replaceAll();
    TextSearch::Options searchOptions(bool backwards) const;
    void onChangedOutside();
    void onDeletedOutside();
    bool loadTheirs();
    void putBack(const QString &setAsidePath); // not a path in m_setAside, which it changes
    void offerSetAside();
    void onCannotWatch();
    void removeSetAside();
    TextIntake &intake() const;
    void afterIntake(std::function<void()> step);

    MainWindow &m_window;
    UserMessages &m_messages;
    const QString m_notesPath;
    TopLevelErrorPath m_errorPath;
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
    std::vector<std::function<void()>> m_untilOnScreen;
    // Drafts of text that Load Theirs took out of the text area (and of text a put
    // back took out in its turn), the latest last: each stays until a save.
    QStringList m_setAside;
};
