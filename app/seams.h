// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "conventions/ui/usermessages.h"
#include "feedback/clock.h"
#include "files/apppath.h"
#include "find/notesearch.h"
#include "history/ui/leavingversions.h"
#include "notes/notecommands.h"
#include "notes/notewatch.h"
#include "sound/soundplayer.h"

#include <functional>
#include <memory>

class QAccessibleEvent;

// Everything the window reaches outside itself, handed in so that tests can put
// their own clock, message boxes, sound and program folder in its place.
struct Seams
{
    AppPath appPath;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<UserMessages> messages;
    std::unique_ptr<SoundPlayer> sound;
    // Where drafts of unsaved text are kept; empty, none are.
    QString stateFolder;
    // Where the versions saves replace are kept; empty, none are.
    QString historyFolder;
    // Told once the window is on screen (why no drafts are kept); empty, nothing is.
    QString startUpNotice;
    // The file of what the program keeps between runs; empty, nothing is kept.
    QString settingsPath;
    // How a search on a large note shares the window's thread with its events.
    NoteSearch::Pace searchPace;
    // How long the notes file must hold still before a change made outside is read.
    int watchSettleMs = NoteWatch::SettleMs;
    // How long a save that another version replaced waits for the sync engine's
    // conflict copy of it to appear beside the note.
    int conflictCopyWaitMs = LeavingVersions::CopyWaitMs;
    // Called at points of a save, for tests that change the note right then.
    NoteCommands::SavePause savePause;
    // Where what the window says to a screen reader goes (the event that its
    // announcement is shown); left empty, to the accessibility bridge.
    std::function<void(QAccessibleEvent *)> accessibilityEvent;
    // Ends the program after a fatal error; left empty, the event loop ends.
    std::function<void(int)> endProgram;

    static Seams system();
};
