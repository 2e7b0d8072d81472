// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

// What stands at a path at one moment, symbolic links followed: nothing, a regular
// file (with what tells one version of it from another), or something else, which
// the program must neither read nor replace.
class FileVersion
{
public:
    enum Kind {
        Missing, // nothing there, or a link whose target does not exist yet
        Regular,
        NotRegular, // a folder, FIFO, device, socket, or a loop of links
        Unknown,    // the system would not say (a folder on the way may not be searched)
    };

    // Follows symbolic links.
    static FileVersion of(const QString &path);
    // The file open as `fd`.
    static FileVersion ofOpenFile(int fd);
    // What stands at `name` in the folder open as `folder`, a link not followed.
    static FileVersion ofEntry(int folder, const char *name);

    Kind kind() const { return m_kind; }
    // Why the path is NotRegular or Unknown, for the user.
    QString problem() const { return m_problem; }

    qint64 size() const { return m_size; }
    qint64 modifiedNs() const { return m_modifiedNs; } // since the epoch
    qint64 statusChangedNs() const { return m_statusChangedNs; }
    uint mode() const { return m_mode; } // permission bits, with set-id and sticky bits
    uint owner() const { return m_owner; }
    uint group() const { return m_group; }

    // Whether both are the same file with the same size and times. A file that
    // passes this cannot have been written since; one that fails may still hold the
    // same bytes (touched, or replaced by a copy).
    bool looksUnchangedFrom(const FileVersion &earlier) const;
    // Whether both are the same file, not written since: the same size and
    // modification time. Unlike looksUnchangedFrom(), a rename or a new mode, which
    // move the change time, do not count.
    bool unwrittenSince(const FileVersion &earlier) const;

private:
    static FileVersion fromStat(const void *stat);

    Kind m_kind = Missing;
    QString m_problem;
    qint64 m_size = 0;
    qint64 m_modifiedNs = 0;
    qint64 m_statusChangedNs = 0;
    quint64 m_device = 0;
    quint64 m_inode = 0;
    uint m_mode = 0;
    uint m_owner = 0;
    uint m_group = 0;
};
