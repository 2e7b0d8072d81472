// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
// The entry point of the sound plugin, which keeps Qt Multimedia (and the audio
// libraries it brings) out of the program until the first sound.

#include "sound/qtsoundplayer.h"

extern "C" Q_DECL_EXPORT SoundPlayer *QUILLET_SOUND_PLUGIN_ENTRY()
{
    return new QtSoundPlayer();
}
