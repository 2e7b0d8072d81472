// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "notes/notewatch.h"

#include "conventions/viewdocument.h"
#include "document/notedocument.h"
#include "files/limitedread.h"
#include "notes/notefilestate.h"
#include "notes/noteloader.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

NoteWatch::NoteWatch(const QString &notesPath, const NoteFileState &fileState, int settleMs)
    : m_notesPath(notesPath), m_fileState(fileState)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleMs);
    // Every change starts the wait again: a file written in many small pieces is
    // looked at once, when the writing has stopped.
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_settle, &QTimer::timeout, this, &NoteWatch::check);
}

void NoteWatch::start()
{
    if (m_notesPath.isEmpty())
        return;
    watch();
    // Replaced or written since it was read (during a long load, or while a question
    // was open): looked at as any change is.
    if (!FileVersion::of(m_notesPath).unwrittenSince(m_fileState.version()))
        m_settle.start();
}

// A file replaced or deleted is no longer watched under its name, and a link may
// now lead elsewhere: the paths are taken again after every change.
void NoteWatch::watch()
{
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    const QFileInfo note(m_notesPath);
    QStringList paths{note.absolutePath()};
    if (note.exists())
        paths << m_notesPath;
    if (note.isSymLink()) {
        const QFileInfo target(note.symLinkTarget());
        paths << target.absolutePath();
        if (target.exists())
            paths << target.absoluteFilePath();
    }
    paths.removeDuplicates();
    QStringList failed = m_watcher.addPaths(paths);
    // A path that does not exist is not watched, and a note that cannot be read is
    // said so at its load: neither is news.
    failed.removeIf([](const QString &path) { return !QFileInfo::exists(path); });
    const bool noteReadable
        = ::faccessat(AT_FDCWD, QFile::encodeName(m_notesPath).constData(), R_OK, AT_EACCESS) == 0 || errno == ENOENT;
    if (!failed.isEmpty() && noteReadable && m_unwatched.isEmpty()) {
        m_unwatched = failed;
        emit cannotWatch();
    }
}

void NoteWatch::check()
{
    watch();
    if (!m_fileState.changedSince(m_notesPath))
        return;
    const FileVersion now = FileVersion::of(m_notesPath);
    if (m_toldAny && now.kind() == m_told.kind()
        && (now.kind() != FileVersion::Regular || now.looksUnchangedFrom(m_told)))
        return; // told already
    m_told = now;
    m_toldAny = true;
    if (now.kind() == FileVersion::Missing)
        emit deleted();
    else
        emit changed();
}

void NoteWatch::checkAgain()
{
    m_toldAny = false;
    m_settle.start();
}

std::optional<NoteWatch::Version> NoteWatch::read(const QString &path, QString &problem,
                                                  const std::function<void()> &whileReading, bool *tooLarge)
{
    Version read;
    const LimitedRead::Outcome outcome
        = LimitedRead::readFile(path, NoteDocument::MaxCharacters, read.bytes, read.version, problem);
    if (tooLarge)
        *tooLarge = outcome == LimitedRead::Outcome::TooLarge;
    if (outcome != LimitedRead::Outcome::Read)
        return std::nullopt;
    if (whileReading)
        whileReading();
    // Written to while it was read: what was read may be half of two versions.
    const FileVersion after = FileVersion::of(path);
    if (after.kind() != FileVersion::Regular || !after.looksUnchangedFrom(read.version)
        || read.bytes.size() != read.version.size()) {
        problem = tr("The file was being written while it was read.");
        return std::nullopt;
    }
    return read;
}

void NoteWatch::Version::textInPieces(const std::function<void(QStringView)> &take) const
{
    ViewDocument::renderTextFile(bytes,
                                 [&take](QStringView piece) { take(NoteLoader::noteFromBody(piece.toString())); });
}

QString NoteWatch::Version::text() const
{
    QString text;
    textInPieces([&text](QStringView piece) { text += piece; });
    return text;
}
