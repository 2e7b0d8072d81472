// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/seams.h"

#include "app/widgetmessages.h"
#include "files/programsettings.h"
#include "files/statefolder.h"
#include "history/notehistory.h"
#include "sound/pluginsoundplayer.h"

#include <unistd.h>

namespace {

class SystemClock : public Clock
{
public:
    QTime now() const override { return QTime::currentTime(); }
};

} // namespace

Seams Seams::system()
{
    Seams seams;
    seams.clock = std::make_unique<SystemClock>();
    seams.messages = std::make_unique<WidgetMessages>();
    seams.sound = std::make_unique<PluginSoundPlayer>([] { return AppPath().path(); });
    // A folder another user owns would show their drafts as this user's unsaved text,
    // and hand them this user's drafts: then no drafts are kept, and the user is told.
    const QString stateFolder = StateFolder::forProgram();
    if (StateFolder::claim(stateFolder, ::geteuid(), seams.startUpNotice))
        seams.stateFolder = stateFolder;
    seams.settingsPath = ProgramSettings::standardPath();
    seams.historyFolder = NoteHistory::standardRoot();
    return seams;
}
