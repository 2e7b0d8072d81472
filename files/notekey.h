// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The key that names one note's drafts, its history's folder and its name on the
// session bus: the first 32 hex digits of the SHA-256 of the path's UTF-8 bytes.
// The path is hashed as given, never resolved here: the drafts and histories already
// on disk are named by the path as the program names the note, and resolving it would
// leave them behind. A caller that must find one note however its folder is reached
// (the one window) resolves the path first.
class NoteKey
{
public:
    static QString of(const QString &notesPath);
};
