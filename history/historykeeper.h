// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "history/versionkeeper.h"

class NoteHistory;

// Keeps the versions that leave the window in the note's history, beside those its
// saves replaced: always a copy of the bytes, never a second name of the file, which
// whoever renamed it may write again. A small version is read from its descriptor at
// once and checked against the hash the window knew before it is called kept; a
// large one is copied and checked on the history's own thread.
class HistoryKeeper : public VersionKeeper
{
public:
    // Versions under this size are read at once, on the caller's thread.
    static constexpr qint64 ReadAtOnceBelow = qint64(1024) * 1024;

    explicit HistoryKeeper(NoteHistory &history) : m_history(history) { }

    QString keep(int fd, const FileVersion &version, quint64 hash, quint64 hashKey) override;
    QString keepBytes(const QByteArray &bytes, const FileVersion &version) override;

private:
    NoteHistory &m_history;
};
