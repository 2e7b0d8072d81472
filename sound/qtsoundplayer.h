// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "sound/soundplayer.h"

#include <QObject>

#include <functional>
#include <memory>

class QSoundEffect;

// Plays sounds through Qt Multimedia. The audio system is started at the first
// sound, not before, so that a program that plays nothing does not pay for it. When
// the file is missing or cannot be played, or there is no audio output, the default
// sound plays instead.
class QtSoundPlayer : public QObject, public SoundPlayer
{
    Q_OBJECT
public:
    explicit QtSoundPlayer(std::function<void()> defaultSound = {});
    ~QtSoundPlayer() override;

    void playAsync(const QString &path) override;

private:
    void onStatusChanged();

    std::function<void()> m_defaultSound;
    std::unique_ptr<QSoundEffect> m_effect;
};
