// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>

class Announcer;
class AppPath;
class ProgressBar;
class SoundPlayer;
class ToolkitTimer;

// The acknowledgement of a save: each tick of the save timer fills the bar by half,
// and the tick after it is full stops the timer, empties the bar and plays the chime.
// A screen reader hears it once, as "Saved", when it starts (the bar tells it nothing).
class SaveAnimation
{
    Q_DECLARE_TR_FUNCTIONS(SaveAnimation)
public:
    static constexpr int Interval = 100; // milliseconds between two ticks

    SaveAnimation(ProgressBar &bar, ToolkitTimer &saveTimer, const AppPath &appPath, SoundPlayer &sound,
                  Announcer &announcer);

    // Sets the save timer going; the bar goes on from wherever it stands.
    void start();
    void onTick();

private:
    ProgressBar &m_bar;
    ToolkitTimer &m_saveTimer;
    const AppPath &m_appPath;
    SoundPlayer &m_sound;
    Announcer &m_announcer;
};
