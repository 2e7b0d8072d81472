// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "app/seams.h"
#include "fakeclock.h"
#include "recordingmessages.h"
#include "recordingsound.h"
#include "spokenwords.h"

#include <QList>
#include <QTemporaryDir>

// Seams for a window under test: a fixed program folder, a fake clock, recorded
// messages, sounds and words said to a screen reader, a record of the exit status
// instead of ending the test program, and a state folder for drafts (its own, unless
// one is given) and the note's history.
struct TestSeams
{
    FakeClock *clock = nullptr;
    RecordingMessages *messages = nullptr;
    RecordingSound *sound = nullptr;
    SpokenWords spoken;
    std::shared_ptr<QList<int>> exits = std::make_shared<QList<int>>();
    std::shared_ptr<QTemporaryDir> ownState = std::make_shared<QTemporaryDir>();
    // The settings file, for windows that must share one; their own, unless given.
    QString settingsPath;
    // Called at points of each save; may be set once the window is made.
    std::shared_ptr<NoteCommands::SavePause> savePause = std::make_shared<NoteCommands::SavePause>();
    // How long a save that lost waits for its conflict copy.
    int conflictCopyWaitMs = 1000;

    Seams make(const QString &folder, const QString &stateFolder = QString())
    {
        Seams seams;
        seams.appPath = AppPath(folder);
        seams.stateFolder = stateFolder.isEmpty() ? ownState->filePath(QStringLiteral("quillet")) : stateFolder;
        seams.historyFolder = ownState->filePath(QStringLiteral("history"));
        seams.settingsPath = settingsPath.isEmpty() ? ownState->filePath(QStringLiteral("quillet.conf")) : settingsPath;
        auto fakeClock = std::make_unique<FakeClock>();
        clock = fakeClock.get();
        seams.clock = std::move(fakeClock);
        auto recorder = std::make_unique<RecordingMessages>();
        messages = recorder.get();
        seams.messages = std::move(recorder);
        auto recordingSound = std::make_unique<RecordingSound>();
        sound = recordingSound.get();
        seams.sound = std::move(recordingSound);
        seams.accessibilityEvent = spoken.recorder();
        seams.conflictCopyWaitMs = conflictCopyWaitMs;
        seams.endProgram = [exits = exits](int status) { exits->append(status); };
        seams.savePause = [pause = savePause](NoteCommands::SavePoint point) {
            if (*pause)
                (*pause)(point);
        };
        return seams;
    }
};
