// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <sys/types.h>

// A folder of the user's own, reached so that no other user can have chosen it or
// change it afterwards: walked from / one name at a time, each opened by descriptor
// without following a link (openat, O_NOFOLLOW) and checked through that
// descriptor. Every folder on the way is owned by the user or root and written by
// no one else; one everyone may write is let through only when sticky (like /tmp),
// since then no one else can take away or rename the folder of the user's or root's
// in it that comes next. A link on the way is followed only when the user or root
// owns it. The folder itself is the user's own. What is then done through the
// descriptor happens in that folder, whatever is renamed or put in its place.
namespace TrustedFolder {

// The folder at `path` (absolute, or from the working folder) opened for reading
// (close-on-exec), missing folders on the way made (mode 0700) when `make`; or -1
// with `problem` saying why, for the user.
int open(const QString &path, uid_t user, bool make, QString &problem);

// The regular file at `path`, in a folder open() accepts, opened for reading when
// `user` or root owns it and it is no link; or -1 with `problem` saying why, for the
// user.
int openFile(const QString &path, uid_t user, QString &problem);

} // namespace TrustedFolder
