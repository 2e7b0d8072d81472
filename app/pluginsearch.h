// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <sys/types.h>

// Qt looks for its own plugins (platforms/, platformthemes/, styles/,
// platforminputcontexts/...) in the program's folder too, and loads them into the
// program as it starts. Another user who may add to that folder, or to one on the way
// to it, would have their code run as this user: there Qt looks only in its library
// paths elsewhere. Quillet's own sound plugin is loaded by its own code, through a
// check of its own, and needs no search.
namespace PluginSearch {

// Whether Qt may look for plugins in the program's folder `folder`: every folder on
// the way passes for `user` (see TrustedFolder). `problem` says why not.
bool trusts(const QString &folder, uid_t user, const QString &home, QString &problem);

// The library paths Qt searches once the application exists, without `folder`.
// Called before the application object is made: Qt adds the program's folder when
// that object is made, and takes out only what was in its paths before and is left
// out of those set here, so the folder is put in its paths first, through
// QT_PLUGIN_PATH, and then taken out.
void leaveOut(const QString &folder);

// Before the application object is made: leaves the program's folder out of the
// library paths unless Qt may look there, saying why on standard error.
void beforeApplication();

} // namespace PluginSearch
