#pragma once

class AppPath;
class ProgressBar;
class SoundPlayer;
class ToolkitTimer;

// The acknowledgement of a save: each tick of the save timer fills the bar by half,
// and the tick after it is full stops the timer, empties the bar and plays the chime.
class SaveAnimation
{
public:
    SaveAnimation(ProgressBar &bar, ToolkitTimer &saveTimer, const AppPath &appPath, SoundPlayer &sound);

    void onTick();

private:
    ProgressBar &m_bar;
    ToolkitTimer &m_saveTimer;
    const AppPath &m_appPath;
    SoundPlayer &m_sound;
};
