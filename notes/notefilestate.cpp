// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "notes/notefilestate.h"

#include <QDateTime>

NoteFileState::NoteFileState(quint64 hashKey, const QString &notesPath)
    : m_hashKey(hashKey), m_notesPath(notesPath), m_contentHash(ContentHash(hashKey).result())
{
    takeWay();
}

void NoteFileState::takeWay()
{
    if (!m_notesPath.isEmpty())
        m_way = PathTarget::of(m_notesPath);
}

void NoteFileState::loaded(const FileVersion &version, QByteArrayView bytes)
{
    ContentHash hash(m_hashKey);
    hash.addData(bytes);
    saved(version, hash.result());
}

void NoteFileState::saved(const FileVersion &version, quint64 contentHash)
{
    m_version = version;
    m_contentHash = contentHash;
    takeWay();
    m_origin.reset();
    m_changedBeforeLoad = false;
    // File times move in ticks of the system's clock, a few milliseconds; a file
    // system that keeps whole seconds (or two) shows it in times without a fraction.
    const bool wholeSeconds = version.modifiedNs() % 1'000'000'000 == 0;
    const qint64 margin = wholeSeconds ? 3'000'000'000 : 50'000'000;
    const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1'000'000;
    // A time ahead of the clock (a clock set back) counts as recent too.
    const bool tooRecent = version.modifiedNs() > now - margin;
    // Some file systems (FAT through FUSE) keep no change time, or leave the
    // modification time as it was after a write.
    const bool coarse = wholeSeconds || version.statusChangedNs() % 1'000'000'000 == 0;
    m_timesUntrusted
        = version.kind() == FileVersion::Regular && (tooRecent || coarse || version.size() < AlwaysCompareBelow);
}

void NoteFileState::restoredOver(const DraftFormat::MadeOver &origin, const QString &path)
{
    m_origin = origin;
    const FileVersion now = FileVersion::of(path);
    if (origin.kind == FileVersion::Regular)
        m_changedBeforeLoad = now.kind() != FileVersion::Regular || now.size() != origin.size
                              || DraftFormat::digestOf(path) != origin.digest;
    else
        m_changedBeforeLoad = origin.kind == FileVersion::Unknown || now.kind() != origin.kind;
}

bool NoteFileState::changedSince(const QString &path) const
{
    if (m_changedBeforeLoad)
        return true;
    const FileVersion now = FileVersion::of(path);
    if (now.kind() != m_version.kind())
        return true;
    if (now.kind() != FileVersion::Regular)
        return false;
    if (now.looksUnchangedFrom(m_version) && !m_timesUntrusted)
        return false;
    if (now.size() != m_version.size())
        return true;
    const std::optional<quint64> hash = ContentHash::ofFile(path, m_hashKey);
    return !hash || *hash != m_contentHash;
}
