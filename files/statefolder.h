// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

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

} // namespace StateFolder
