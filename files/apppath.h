// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The program's folder and the paths derived from it: where the sound is kept, and
// where the note is, beside the program for a copy run where it was built or copied
// to, in the user's data folder for an installed copy.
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
    // The user's note: for an installed copy $XDG_DATA_HOME/quillet/Notes.txt (by
    // default ~/.local/share/quillet/Notes.txt), otherwise Notes.txt beside the
    // program. Empty when the program's folder is.
    QString notesPath() const;
    // Notes.txt beside the program; for an installed copy, where an older install
    // kept the note.
    QString notesBesideProgram() const;
    // Whether this copy was installed, as the file the install puts beside the
    // program says (InstalledMarker); neither the current directory nor whether
    // the folder can be written decides. Only a marker that no other user could
    // have put there counts (see TrustedPath), as an install by the user or root is.
    bool isInstalled() const;
    static constexpr const char *InstalledMarker = "installed-copy";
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
