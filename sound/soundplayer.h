// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The function the sound plugin exports to hand out its player: named here once, for
// the plugin that defines it and the program that looks it up.
#define QUILLET_SOUND_PLUGIN_ENTRY quilletCreateSoundPlayer

// Plays a sound file without waiting for it; tests give a recorder of their own.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;
    // Returns at once. When the file cannot be played, a default sound stands in.
    virtual void playAsync(const QString &path) = 0;
};
