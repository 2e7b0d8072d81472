// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "sound/pluginsoundplayer.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>

PluginSoundPlayer::PluginSoundPlayer(std::function<QString()> pluginFolder, std::function<void()> defaultSound)
    : m_pluginFolder(std::move(pluginFolder)),
      m_defaultSound(defaultSound ? std::move(defaultSound) : [] { QApplication::beep(); })
{
}

PluginSoundPlayer::~PluginSoundPlayer() = default;

void PluginSoundPlayer::playAsync(const QString &path)
{
    if (!m_tried) {
        m_tried = true;
        m_player = load();
    }
    if (m_player)
        m_player->playAsync(path);
    else
        m_defaultSound();
}

std::unique_ptr<SoundPlayer> PluginSoundPlayer::load() const
{
    // Without a folder, a bare name would have the system search its own library paths.
    const QString folder = m_pluginFolder();
    if (folder.isEmpty()) {
        qWarning("%s", qPrintable(QCoreApplication::translate("PluginSoundPlayer",
                                                              "No sound: the program's folder is unknown")));
        return nullptr;
    }
    // The library stays loaded for the rest of the program's life.
    QLibrary plugin(QDir(folder).filePath(QString::fromLatin1(PluginName)));
    using Create = SoundPlayer *(*)();
    if (const auto create = reinterpret_cast<Create>(plugin.resolve(QT_STRINGIFY(QUILLET_SOUND_PLUGIN_ENTRY))))
        return std::unique_ptr<SoundPlayer>(create());
    qWarning("%s",
             qPrintable(QCoreApplication::translate("PluginSoundPlayer", "No sound: %1").arg(plugin.errorString())));
    return nullptr;
}
