// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "sound/soundplayer.h"

#include <functional>
#include <memory>

// Plays sounds through the sound plugin beside the executable, loaded at the first
// sound so that start-up does not load Qt Multimedia and the audio libraries. Only a
// plugin that no other user could have put there or changed is loaded (see
// TrustedPath). When the plugin cannot be loaded, the default sound stands in, and
// standard error says why, once.
class PluginSoundPlayer : public SoundPlayer
{
public:
    static constexpr const char *PluginName = "quillet_sound.so";

    // pluginFolder: the folder holding the plugin, read at the first sound.
    PluginSoundPlayer(std::function<QString()> pluginFolder, std::function<void()> defaultSound = {});
    ~PluginSoundPlayer() override;

    void playAsync(const QString &path) override;

private:
    std::unique_ptr<SoundPlayer> load() const;

    std::function<QString()> m_pluginFolder;
    std::function<void()> m_defaultSound;
    std::unique_ptr<SoundPlayer> m_player;
    bool m_tried = false;
};
