// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "versions/versionkeeper.h"

class NoteHistory;

// Keeps the versions that leave the window in the note's history, beside those its
// saves replaced: the file itself under a second name where it still has one, else
// a copy made from its descriptor on the history's own thread.
class HistoryKeeper : public VersionKeeper
{
public:
    explicit HistoryKeeper(NoteHistory &history) : m_history(history) { }

    QString keep(int fd, const FileVersion &version) override;
    QString keepBytes(const QByteArray &bytes, const FileVersion &version) override;

private:
    NoteHistory &m_history;
};
