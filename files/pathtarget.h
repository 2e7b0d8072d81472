// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <sys/types.h>

// Where a path leads through its symbolic links, the links' own owners and identity
// included, so that a save can tell a link the user made (to a synced folder, say)
// from one another user put in its place. Links in the folders on the way are the
// system's to follow; only the links at the end of the path are walked here.
class PathTarget
{
public:
    // Walks the links at the end of `path`; a link is trusted when `user` or root
    // owns it.
    static PathTarget of(const QString &path, uid_t user);
    static PathTarget of(const QString &path);

    // The file the path names in the end: the path itself when it is no link.
    QString file() const { return m_file; }
    bool throughLink() const { return m_throughLink; }
    // Every link on the way is owned by the user or root.
    bool trusted() const { return m_trusted; }
    // Why the links cannot be followed (a loop, an unreadable link); empty when they can.
    QString problem() const { return m_problem; }
    // The same links to the same file: each link is the very one it was, and
    // leads where it led.
    bool sameWayAs(const PathTarget &other) const;

private:
    QString m_file;
    bool m_throughLink = false;
    bool m_trusted = true;
    QString m_problem;
    QList<quint64> m_links; // each link's device and inode
};
