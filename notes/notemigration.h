// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

class AppPath;

// An older install kept the note beside the program; an installed copy keeps each
// user's note in their data folder.
namespace NoteMigration {

// For an installed copy whose user has no note in the data folder yet: copies the
// note beside the program there (the old file stays), when it and the program's
// folder are the user's or root's and no one else may write them (TrustedPath).
// False only when such a note could not be copied.
[[nodiscard]] bool bringOlderNote(const AppPath &appPath);

} // namespace NoteMigration
