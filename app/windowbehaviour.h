// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "app/startup.h"
#include "app/textzoom.h"
#include "controls/toplevelerrorpath.h"
#include "feedback/clockdisplay.h"
#include "feedback/saveanimation.h"
#include "feedback/savebuttonlook.h"
#include "files/programsettings.h"
#include "notes/draftjournal.h"
#include "notes/draftrecovery.h"
#include "notes/draftstore.h"
#include "notes/notecommands.h"
#include "notes/notefilestate.h"
#include "notes/noteloader.h"
#include "notes/notesearch.h"
#include "notes/notewatch.h"

#include <QObject>

#include <functional>
#include <vector>

class MainWindow;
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
    ~WindowBehaviour() override { removeSetAside(); }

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
    void openFind(bool replacing);
    void find(bool backwards);
    void replace();
    void replaceAll();
    TextSearch::Options searchOptions(bool backwards) const;
    void showSearching(bool searching);
    void tellFound(const TextSearch::Found &found, bool backwards);
    void tellSearch(const QString &message);
    void onChangedOutside();
    void onDeletedOutside();
    void loadOutsideVersion();
    bool loadTheirs();
    void tellOutside(const QString &message);
    void onCannotWatch();
    void removeSetAside();

    MainWindow &m_window;
    UserMessages &m_messages;
    const QString m_notesPath;
    TopLevelErrorPath m_errorPath;
    StartUp m_startUp;
    NoteFileState m_noteFileState;
    NoteLoader m_noteLoader;
    NoteCommands m_noteCommands;
    DraftStore m_draftStore;
    DraftJournal m_draftJournal;
    DraftRecovery m_draftRecovery;
    SaveAnimation m_saveAnimation;
    SaveButtonLook m_saveButtonLook;
    ClockDisplay m_clockDisplay;
    ProgramSettings m_settings;
    TextZoom m_textZoom;
    NoteSearch m_noteSearch;
    NoteWatch m_noteWatch;
    std::vector<std::function<void()>> m_untilOnScreen;
    QStringList m_setAside; // drafts of text that Load Theirs took out of the text area
};
