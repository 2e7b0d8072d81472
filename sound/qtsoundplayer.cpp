// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "sound/qtsoundplayer.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

QtSoundPlayer::QtSoundPlayer(std::function<void()> defaultSound)
    : m_defaultSound(defaultSound ? std::move(defaultSound) : [] { QApplication::beep(); })
{
}

QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::playAsync(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        m_defaultSound();
        return;
    }
    if (!m_effect) {
        if (QMediaDevices::audioOutputs().isEmpty()) {
            m_defaultSound();
            return;
        }
        m_effect = std::make_unique<QSoundEffect>();
        connect(m_effect.get(), &QSoundEffect::statusChanged, this, &QtSoundPlayer::onStatusChanged);
    }
    const QUrl source = QUrl::fromLocalFile(file.absoluteFilePath());
    if (m_effect->source() != source)
        m_effect->setSource(source); // loads in the background; play() waits for it
    if (m_effect->status() == QSoundEffect::Error) {
        m_defaultSound();
        return;
    }
    m_effect->play();
}

void QtSoundPlayer::onStatusChanged()
{
    if (m_effect->status() == QSoundEffect::Error)
        m_defaultSound();
}
