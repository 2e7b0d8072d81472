// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

// What the program runs or believes from its own folder (the sound plugin, the install
// marker, an older install's note) must be what no user but the one running it, or
// root, could have put there or changed: the file and the folder it lies in owned by
// that user or root, and writable by neither group nor others. A folder everyone may
// write is refused even when sticky, like /tmp: anyone may add a file to it.
namespace TrustedPath {

// Whether what is so described is owned by `user` or root: all a link's trust needs,
// its own mode being always open.
bool ownedByUserOrRoot(const struct stat &info, uid_t user);

// Whether a file or folder so described passes for `user`.
bool passes(const struct stat &info, uid_t user);

// Opens `name` in `folder` for reading when both pass for `user` and `name` is a
// regular file, not a link, so that what passed is exactly what is read or loaded.
// The descriptor (close-on-exec), or -1 with `problem` saying why, in plain English
// for a diagnostic.
int open(const QString &folder, const QString &name, uid_t user, QString &problem);

enum class IfMissing { Stop, Make };

// Opens the folder `path` names, walked from the top by descriptors as TrustedWalk
// walks, so that however another user changes the names meanwhile, they cannot lead
// the walk to a folder of their choice. The folders on the way are not judged, nor
// the one reached: that is the caller's.
// `Make`: a missing folder is made, closed to others (0700) whatever the umask. The
// descriptor (close-on-exec), or -1 with `problem` saying why; `problem` stays empty
// when a folder is missing and not made.
int openFolder(const QString &path, uid_t user, IfMissing ifMissing, QString &problem);

// Follows the links at `name` in the folder open as `folder`, by descriptors as
// openFolder() walks, each only when `user` or root owns it, to a name that is no
// link (or names nothing yet); a folder reached through a link must pass for `user`.
// The descriptor (close-on-exec) of the folder where the end lies, with `name` set
// to its name there, or -1 as openFolder() gives it.
int followLinks(int folder, QByteArray &name, uid_t user, IfMissing ifMissing, QString &problem);

} // namespace TrustedPath
