// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The program's folder, where the note and the sound are kept.
class AppPath
{
public:
    // The folder of the running executable, symbolic links resolved.
    AppPath() = default;
    // A fixed folder, for tests and tools that run the program's parts elsewhere.
    explicit AppPath(const QString &folder);

    // Read afresh at each call; no trailing separator. Empty when the folder's name
    // cannot be written as text (see problem()), so that no other file is used in
    // its place.
    QString path() const;
    // The one place the note's file name is joined to the folder; empty when the
    // folder is.
    QString notesPath() const;
    // The completion chime beside the program. Joined with a forward slash, unlike
    // the note's path, which takes the native separator; empty when the folder is.
    QString chimePath() const;
    // Why the program's folder cannot be used, for the user; empty when it can.
    QString problem() const;

    // The folder of an executable, from its path as the system's bytes; nothing when
    // those bytes are not valid in the file name encoding (UTF-8), since Qt could
    // then name only some other file.
    static std::optional<QString> folderOfExecutable(const QByteArray &executable);

private:
    std::optional<QString> folder() const;

    QString m_fixed;
};
