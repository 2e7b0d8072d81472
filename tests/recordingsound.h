// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "sound/soundplayer.h"

#include <QStringList>

// Remembers which sounds were asked for instead of playing them.
class RecordingSound : public SoundPlayer
{
public:
    QStringList played;
    void playAsync(const QString &path) override { played << path; }
};
