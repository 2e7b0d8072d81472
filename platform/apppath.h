// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The program's folder, where the note and the sound are kept.
class AppPath
{
public:
    // The folder of the running executable, symbolic links resolved.
    AppPath() = default;
    // A fixed folder, for tests and tools that run the program's parts elsewhere.
    explicit AppPath(const QString &folder);

    // Read afresh at each call; no trailing separator.
    QString path() const;
    // The one place the note's file name is joined to the folder.
    QString notesPath() const;
    // The completion chime beside the program. Joined with a forward slash, unlike
    // the note's path, which takes the native separator.
    QString chimePath() const;

private:
    QString m_fixed;
};
