// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <sys/types.h>

// The user's folder for state a program keeps between runs that is not worth a
// backup ($XDG_STATE_HOME, by default ~/.local/state), with the program's own
// folder in it.
namespace StateFolder {

// $XDG_STATE_HOME/quillet when XDG_STATE_HOME is an absolute path, otherwise
// ~/.local/state/quillet.
QString forProgram();

// Makes the folder and any missing parent, each readable by the user alone, as
// the XDG base directory rules ask. False when it cannot be made.
[[nodiscard]] bool make(const QString &folder);

// Readies `folder` for `user`'s drafts, which hold their unsaved text: makes it as
// make() does, and closes one of the user's own to everyone else (mode 0700). True
// when it may be used. Otherwise `problem` says why, for the user: another user's
// folder (or a link another user made) is never used, since they could read the
// drafts, remove them and plant their own; `problem` stays empty when the folder
// cannot be made at all, which drafts meet as any folder they cannot write.
[[nodiscard]] bool claim(const QString &folder, uid_t user, QString &problem);

} // namespace StateFolder
