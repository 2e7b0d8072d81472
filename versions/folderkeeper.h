// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "versions/versionkeeper.h"

#include <QString>

#include <thread>
#include <vector>

// Keeps each version in a folder of its own, readable by the user alone, under the
// note's name and the time it was written: a second name of the file itself, made
// from its descriptor (no copy), or, where the file has no name left (deleted, or
// a new version renamed over it) or lies on another file system, a copy read from
// the descriptor on a thread of its own, which appears under its name only whole.
class FolderKeeper : public VersionKeeper
{
public:
    // `noteName`: the note's file name, which the kept versions' names start with.
    FolderKeeper(const QString &folder, const QString &noteName);
    // Waits for the copies under way.
    ~FolderKeeper() override;
    FolderKeeper(const FolderKeeper &) = delete;
    FolderKeeper &operator=(const FolderKeeper &) = delete;

    QString keep(int fd, const FileVersion &version) override;
    QString keptAt(qint64 modifiedNs) const override;

    QString folder() const { return m_folder; }
    // Waits for the copies under way, for tests.
    void finishCopies();

private:
    QString nameFor(qint64 modifiedNs) const;

    QString m_folder;
    QString m_noteName;
    std::vector<std::thread> m_copies;
};
