// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/seams.h"

#include "platform/pluginsoundplayer.h"
#include "platform/statefolder.h"
#include "platform/systemclock.h"
#include "platform/widgetmessages.h"

Seams Seams::system()
{
    Seams seams;
    seams.clock = std::make_unique<SystemClock>();
    seams.messages = std::make_unique<WidgetMessages>();
    seams.sound = std::make_unique<PluginSoundPlayer>([] { return AppPath().path(); });
    seams.stateFolder = StateFolder::forProgram();
    return seams;
}
