// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "files/fileversion.h"

#include <QByteArray>
#include <QString>

// Where the versions of the note that leave the window are kept: told a version by
// its open descriptor, so that one already replaced or deleted under its name is
// kept all the same.
class VersionKeeper
{
public:
    virtual ~VersionKeeper() = default;
    // Keeps the bytes of the file open as `fd`, which `version` describes and whose
    // content hash under `hashKey` the window knew as `hash`, as they are now, and
    // returns where they are (or will be, once a copy made meanwhile is done); empty
    // when they cannot be kept, or are no longer the version's. A version kept
    // already is kept once.
    virtual QString keep(int fd, const FileVersion &version, quint64 hash, quint64 hashKey) = 0;
    // Keeps `bytes` as the version `version` describes, whose file no longer holds
    // it (written over in place): the window's own copy of it.
    virtual QString keepBytes(const QByteArray &bytes, const FileVersion &version) = 0;
};
