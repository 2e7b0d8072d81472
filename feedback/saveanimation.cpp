// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "feedback/saveanimation.h"

#include "controls/announcer.h"
#include "controls/progressbar.h"
#include "conventions/toolkittimer.h"
#include "files/apppath.h"
#include "sound/soundplayer.h"

namespace {
constexpr float Threshold = 90.0f;
constexpr float Step = 50.0f;
} // namespace

SaveAnimation::SaveAnimation(ProgressBar &bar, ToolkitTimer &saveTimer, const AppPath &appPath, SoundPlayer &sound,
                             Announcer &announcer)
    : m_bar(bar), m_saveTimer(saveTimer), m_appPath(appPath), m_sound(sound), m_announcer(announcer)
{
}

void SaveAnimation::start()
{
    m_saveTimer.setEnabled(true);
    m_saveTimer.setInterval(Interval);
    m_announcer.say(tr("Saved"));
}

void SaveAnimation::onTick()
{
    if (!(m_bar.exactValue() > Threshold)) {
        m_bar.setExactValue(m_bar.exactValue() + Step);
        return;
    }
    m_saveTimer.setEnabled(false);
    m_bar.setExactValue(0);
    m_sound.playAsync(m_appPath.chimePath());
}
