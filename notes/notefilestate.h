// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/contenthash.h"
#include "platform/fileversion.h"

#include <QByteArrayView>
#include <QString>

// What the notes file held when this window last loaded or saved it, so that a save
// can tell whether someone else has written the file since. Until the note has been
// loaded, the file is taken to have been missing.
class NoteFileState
{
public:
    explicit NoteFileState(quint64 hashKey);

    ContentHash newHash() const { return ContentHash(m_hashKey); }
    quint64 hashKey() const { return m_hashKey; }

    void loaded(const FileVersion &version, QByteArrayView bytes);
    void saved(const FileVersion &version, quint64 contentHash);
    void wasMissing();

    // Whether the file at `path` is no longer what was last loaded or saved:
    // written, replaced, created or deleted since. Size, times and file identity
    // decide when they are all the same; otherwise the bytes do, so a file touched
    // or copied back unchanged has not changed.
    bool changedSince(const QString &path) const;

    FileVersion version() const { return m_version; }
    quint64 contentHash() const { return m_contentHash; }

private:
    quint64 m_hashKey;
    FileVersion m_version;
    quint64 m_contentHash = 0;
    // The file's times are too close to when it was read to tell a later write in
    // the same tick of the file system's clock: only its bytes can tell.
    bool m_timesTooRecent = false;
};
