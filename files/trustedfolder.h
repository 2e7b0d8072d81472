// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <sys/types.h>

// A folder that a library reaches by its name (Enchant's word lists, Qt's plugins
// beside the program) is safe only when no other user can change any folder on the
// way to it: otherwise they can swap a folder, or put a link in it, between the check
// and the library's own open. The way is walked and judged as TrustedWalk does; a
// sticky folder everyone may write (like /tmp) is a safe way through to a folder of
// the user's own, but never the end of the way, where anyone could add a file; the
// folders above the user's home are the system's and are not judged.
namespace TrustedFolder {

// The folder `path` leads to, with every link resolved, for the library to be given
// in its place, so that it walks exactly the folders that were checked. A part at
// the end that does not exist yet is kept as it is, to be made there. `problem` is
// empty when the way passes for `user`, and otherwise says why not in plain English,
// for a diagnostic.
QString walk(const QString &path, uid_t user, const QString &home, QString &problem);

// The home folder the system gives `user`, not $HOME, which another user may have
// had kept for root; empty when the system knows none.
QString homeOf(uid_t user);

// Opening a folder of the user's own, such as the note's history, to work in by
// descriptor: walked and judged from / as TrustedWalk does, the folder itself the
// user's own and written by no one else. What is then done through the descriptor
// happens in that folder, whatever is renamed or put in its place.

// The folder at `path` (absolute, or from the working folder) opened for reading
// (close-on-exec), missing folders on the way made (mode 0700) when `make`; or -1
// with `problem` saying why, for the user.
int open(const QString &path, uid_t user, bool make, QString &problem);

// The regular file at `path`, in a folder open() accepts, opened for reading when
// `user` or root owns it and it is no link; or -1 with `problem` saying why, for the
// user.
int openFile(const QString &path, uid_t user, QString &problem);

} // namespace TrustedFolder
