// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "files/fileversion.h"

#include <QFile>
#include <QString>

#include <functional>

// Opens a file for reading only when it is a regular file, links followed, as long
// as no other user than this one or root owns a link on the way; the file opened is
// the one the links led to when they were judged, whatever is swapped in. Opening
// never waits: a FIFO with no writer or a device is refused before anything is
// read, so the program neither hangs on one nor reads a device without end.
namespace RegularFile {

// On success `file` is open for reading and `version` describes it; otherwise
// `problem` says why, for the user.
[[nodiscard]] bool openForReading(const QString &path, QFile &file, FileVersion &version, QString &problem);
// The same, calling `beforeOpen` between the walk of the links and the open.
[[nodiscard]] bool openForReading(const QString &path, QFile &file, FileVersion &version, QString &problem,
                                  const std::function<void()> &beforeOpen);

// The whole of a regular file: on success `bytes` holds it and `version` describes
// the file as it was opened; otherwise `problem` says why, for the user.
[[nodiscard]] bool readAll(const QString &path, QByteArray &bytes, FileVersion &version, QString &problem);

// Whether this process reads files past their permissions (root, or one with
// CAP_DAC_OVERRIDE or CAP_DAC_READ_SEARCH).
bool readsPastPermissions();
// Whether every user may read `opened` (as its open descriptor describes it).
bool readableByAll(const FileVersion &opened);

} // namespace RegularFile
