// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "files/fileversion.h"

#include <QByteArray>
#include <QString>

#include <functional>

// Reading a file that may be larger than it said, or grow while it is read: never
// more than a limit's bytes are held, so that a file of any size (a sparse one of
// hundreds of gigabytes, or one another user makes grow once it is opened) is refused
// in words rather than ending the program for want of memory.
namespace LimitedRead {

enum class Outcome { Read, TooLarge, Failed };

// Reads the open descriptor `fd` from where it stands to its end, in pieces, into
// `bytes`: Read when it held at most `limit` bytes; TooLarge, with no bytes, as soon
// as one more comes, whatever size the file had when it was opened; Failed, with
// `problem` said, when the system would not read it. `expected`: the size the
// file said it had, to hold that much at once.
[[nodiscard]] Outcome readAtMost(int fd, qint64 limit, QByteArray &bytes, QString &problem, qint64 expected = 0);

// A regular file opened as RegularFile::openForReading() opens it, refused before
// anything is read when its size is over `limit`, and read by readAtMost(). On
// TooLarge `problem` says the file's size and the limit (see tooLarge()).
// `opened` runs between the size's check and the read, for tests that make the
// file grow then.
[[nodiscard]] Outcome readFile(const QString &path, qint64 limit, QByteArray &bytes, FileVersion &version,
                               QString &problem, const std::function<void()> &opened = {});

// For the user: a file of `size` bytes is more than the text area holds, at most
// `limit` characters (a file's bytes give at most as many characters).
QString tooLarge(qint64 size, qint64 limit);

} // namespace LimitedRead
