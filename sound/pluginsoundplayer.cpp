// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "sound/pluginsoundplayer.h"

#include "files/trustedpath.h"

#include <QApplication>
#include <QLoggingCategory>

#include <dlfcn.h>
#include <unistd.h>

namespace {
Q_LOGGING_CATEGORY(lcSound, "quillet.sound")
}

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
        qCWarning(lcSound, "No sound: the program's folder is unknown");
        return nullptr;
    }
    // Code another user could have put beside the program would run as this user:
    // only a plugin that passes is loaded, and it is loaded through the descriptor
    // that was checked, so that nothing can take its place in between.
    QString problem;
    const int fd = TrustedPath::open(folder, QString::fromLatin1(PluginName), ::geteuid(), problem);
    if (fd < 0) {
        qCWarning(lcSound, "No sound: %s", qUtf8Printable(problem));
        return nullptr;
    }
    // The library stays loaded for the rest of the program's life, and so does its
    // descriptor: the system takes a name it has loaded before for that library, so
    // this name must never name another file.
    void *plugin = ::dlopen(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), RTLD_NOW | RTLD_LOCAL);
    using Create = SoundPlayer *(*)();
    if (const auto create
        = plugin ? reinterpret_cast<Create>(::dlsym(plugin, QT_STRINGIFY(QUILLET_SOUND_PLUGIN_ENTRY))) : nullptr)
        return std::unique_ptr<SoundPlayer>(create());
    qCWarning(lcSound, "No sound: %s", qUtf8Printable(QString::fromLocal8Bit(::dlerror())));
    if (!plugin)
        ::close(fd);
    return nullptr;
}
