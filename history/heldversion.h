// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "files/fileversion.h"

#include <QString>

// The file of the version the window last loaded or saved, held open for reading
// (never written through), so that it can still be kept once another version is
// renamed over it or it is deleted. Only a regular file of this user's own, reached
// through no other user's link, is held, as the program's own checks judge it.
class HeldVersion
{
public:
    HeldVersion() = default;
    ~HeldVersion() { release(); }
    HeldVersion(const HeldVersion &) = delete;
    HeldVersion &operator=(const HeldVersion &) = delete;

    // Holds the file at `path` when it is still `version` (the same file, not
    // written since); otherwise holds nothing. Whatever was held is let go.
    bool hold(const QString &path, const FileVersion &version);
    // Takes over what `other` holds (it then holds nothing); what was held is let go.
    void take(HeldVersion &other);
    void release();

    bool held() const { return m_fd >= 0; }
    int descriptor() const { return m_fd; }
    const FileVersion &version() const { return m_version; }
    // Whether the file held is the one `version` describes, as it was when held.
    bool holds(const FileVersion &version) const { return m_fd >= 0 && m_version.unwrittenSince(version); }
    // Whether the file held still holds that version: not written to in place since,
    // which would leave nothing of it to keep.
    bool intact() const;

private:
    int m_fd = -1;
    FileVersion m_version;
};
