#pragma once

#include <QString>

// Plays a sound file without waiting for it; tests give a recorder of their own.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    // Returns at once. When the file cannot be played, a default sound stands in.
    virtual void playAsync(const QString &path) = 0;
};
