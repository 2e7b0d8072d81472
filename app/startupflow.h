// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class ClockDisplay;
class DraftJournal;
class DraftRecovery;
class LeavingVersions;
class MainWindow;
class NoteSession;
class OnScreenSteps;
class PlaceKeeper;
class StartUp;
class TopLevelErrorPath;
class WindowBoxes;

// The start: the note asked of the view before the window is shown, then, once the
// whole note is in and the window is on screen, the unsaved text an earlier run
// left offered back, the place in the note put back, and the watch for changes
// made elsewhere started. And the clock, which runs from the start.
class StartUpFlow : public QObject
{
    Q_OBJECT
public:
    StartUpFlow(TopLevelErrorPath &errorPath, const WindowBoxes &boxes, OnScreenSteps &onScreen, MainWindow &window,
                StartUp &startUp, ClockDisplay &clock, NoteSession &note, DraftJournal &journal,
                DraftRecovery &recovery, PlaceKeeper &place, LeavingVersions &leaving, const QString &notesPath,
                const QString &startUpNotice);

private:
    void onNoteShown();
    void afterIntake(std::function<void()> step);

    TopLevelErrorPath &m_errorPath;
    const WindowBoxes &m_boxes;
    OnScreenSteps &m_onScreen;
    MainWindow &m_window;
    NoteSession &m_note;
    DraftJournal &m_journal;
    DraftRecovery &m_recovery;
    PlaceKeeper &m_place;
    LeavingVersions &m_leaving;
    const QString m_notesPath;
};
