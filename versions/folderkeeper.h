// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "versions/versionkeeper.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

// Keeps each version in a folder of its own, readable by the user alone, under the
// note's name and the time it was written: a second name of the file itself, made
// from its descriptor (no copy), or, where the file has no name left (deleted, or
// a new version renamed over it) or lies on another file system, a copy read from
// the descriptor on a thread of its own, which appears under its name only whole
// (as does the window's own copy of a version written over in place).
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
    QString keepBytes(const QByteArray &bytes, const FileVersion &version) override;
    QString keptAt(qint64 modifiedNs) const override;

    QString folder() const { return m_folder; }
    // Waits for the copies under way, for tests.
    void finishCopies();

private:
    QString nameFor(qint64 modifiedNs) const;
    // The folder, open, and the name a version takes in it; -1 when it cannot be made.
    int openFolder(const FileVersion &version, QString &path, QByteArray &name) const;

    QString m_folder;
    QString m_noteName;
    // Each copy's thread, and whether it is done, so that those done are let go.
    struct Copy
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void start(std::function<void()> copy);
    std::vector<Copy> m_copies;
};
