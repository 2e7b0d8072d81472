// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "app/startup.h"
#include "feedback/clockdisplay.h"
#include "feedback/saveanimation.h"
#include "feedback/savebuttonlook.h"
#include "notes/draftjournal.h"
#include "notes/draftrecovery.h"
#include "notes/draftstore.h"
#include "notes/notecommands.h"
#include "notes/notefilestate.h"
#include "notes/noteloader.h"
#include "platform/toplevelerrorpath.h"

#include <QObject>

class MainWindow;
struct Seams;

// Every event the program handles, and the handler it goes to, in one table. Each
// handler runs through the top-level error path, so an error that escapes it is
// reported and ends the program instead of reaching Qt's event loop.
class EventRouter : public QObject
{
    Q_OBJECT
public:
    EventRouter(MainWindow &window, Seams &seams);

private:
    template <typename Sender, typename Signal, typename Handler>
    void route(Sender *sender, Signal signal, Handler handler)
    {
        connect(sender, signal, this, [this, handler] { m_errorPath.run(handler); });
    }

    void onSaveClick();
    void onNoteShown();
    void tell(const QString &message);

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
};
