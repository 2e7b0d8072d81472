// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

// Walks a path from the top one name at a time by descriptors, so that however
// another user renames or swaps folders meanwhile, they cannot lead the walk to a
// folder of their choice: each folder opened in the one before without following a
// link (O_NOFOLLOW), and a symbolic link on the way followed only when the user or
// root owns it. What the folders must be is given as Rules; judged, a folder on the
// way must be the user's or root's and written by no one else, one everyone may write
// let through only when sticky (like /tmp), since then no one else may rename or
// remove the folder of the user's or root's in it that comes next. A folder is judged
// through the descriptor it is walked from, before a name in it is looked at.
class TrustedWalk
{
public:
    // What the folder reached must be beside what the way asks.
    enum class End {
        Any,        // not judged
        UserOrRoot, // the user's or root's, written by no one else, even when sticky
        User,       // the user's own, written by no one else, even when sticky
    };
    // A folder missing on the way: the walk stops with no descriptor and says so
    // (missing()), it is made closed to others (0700) whatever the umask, or the walk
    // ends at the last folder there is, the rest kept in reached() to be made there.
    enum class Missing { Stop, Make, Keep };

    struct Rules
    {
        bool judgeWay = false;
        End end = End::Any;
        Missing missing = Missing::Stop;
        // A folder's real path: the folders above it are the system's and not judged.
        QString systemAbove;
        // The folder reached opened for reading (its names listed); otherwise O_PATH.
        bool read = true;
    };

    TrustedWalk(uid_t user, const Rules &rules);

    // The folder `path` leads to, walked from the root when it is absolute and from
    // the folder open as `start` otherwise; its descriptor (close-on-exec), or -1 with
    // problem() saying why, or missing().
    int walk(int start, const QByteArray &path);

    // The target of the link `name` in `folder`, reached as `path`, when it is a link
    // the user or root owns and not one too many of this walk's; opened itself
    // (O_PATH), so that the link read is the one judged. False with problem() saying
    // why otherwise.
    bool readLink(int folder, const QByteArray &name, const QString &path, QByteArray &target);

    // Why a folder so described, reached as `path`, may not end the walk; empty when
    // it may.
    QString endRefusal(const struct stat &info, const QString &path) const;

    // The folder the last walk reached, links resolved, and any missing rest (Keep).
    QString reached() const { return m_reached; }
    bool missing() const { return m_missing; }
    QString problem() const { return m_problem; }

private:
    // Why the folder open as `fd`, reached as `path`, may not be walked through; empty
    // when it may.
    QString wayRefusal(int fd, const QString &path) const;
    bool isSystems(const QString &path) const;

    uid_t m_user;
    Rules m_rules;
    int m_links = 0;
    QString m_reached;
    bool m_missing = false;
    QString m_problem;
};
