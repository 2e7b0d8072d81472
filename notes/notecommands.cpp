// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "notes/notecommands.h"

#include "document/notedocument.h"
#include "files/apppath.h"
#include "files/fileversion.h"
#include "files/filewriteerror.h"
#include "files/limitedread.h"
#include "files/pathtarget.h"
#include "files/regularfile.h"
#include "files/statefolder.h"
#include "files/textfilewriter.h"
#include "history/notehistory.h"
#include "notes/notefilestate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Only a regular file is ever replaced: a FIFO, a device or a loop of links stays
// as it is. A note that cannot be read, or is larger than the text area holds, was
// never shown, so what the text area holds is not an edit of it; replacing it would
// lose it. Only this window's own save may be that large.
void refuseToReplaceWhatWasNotShown(const QString &path, const NoteFileState &fileState)
{
    const FileVersion target = FileVersion::of(path);
    if (target.kind() == FileVersion::Missing || target.kind() == FileVersion::Unknown)
        return; // created, or the write itself says why it cannot be
    QFile note;
    FileVersion version;
    QString problem;
    if (!RegularFile::openForReading(path, note, version, problem)) {
        problem[0] = problem[0].toLower();
        throw FileWriteError(path, QCoreApplication::translate("NoteCommands",
                                                               "The note already in the file cannot be read (%1), "
                                                               "so it is not replaced.")
                                       .arg(problem));
    }
    if (version.size() > NoteDocument::MaxCharacters && fileState.changedSince(path))
        throw FileWriteError(path, QCoreApplication::translate("NoteCommands",
                                                               "The note in the file is too large to show, so it is "
                                                               "not replaced. %1")
                                       .arg(LimitedRead::tooLarge(version.size(), NoteDocument::MaxCharacters)));
}

// A link at the note's path is written through only when the note was loaded (or
// last saved) through that very link, and no other user owns it: a link another user
// put there would have the save write wherever they chose.
void refuseLinksNotLoaded(const QString &notesPath, const PathTarget &way, const PathTarget &loaded)
{
    if (!way.trusted())
        throw FileWriteError(notesPath, QCoreApplication::translate("NoteCommands",
                                                                    "It is a symbolic link that another user owns, "
                                                                    "so Quillet does not write through it."));
    if (way.throughLink() && !way.sameWayAs(loaded))
        throw FileWriteError(notesPath,
                             QCoreApplication::translate("NoteCommands",
                                                         "It has become a symbolic link to %1 since Quillet loaded "
                                                         "the note, so Quillet does not write through it. Reload from "
                                                         "Disk, in the text area's menu, loads the note through it.")
                                 .arg(way.file()));
}

QString changedOutsideQuestion(const QString &file)
{
    return QCoreApplication::translate("NoteCommands",
                                       "The note was changed outside Quillet since it was loaded.\n\nFile: %1\n\n"
                                       "Replace it with the text in this window? Cancel keeps the other "
                                       "version in the file and your text in the window.")
        .arg(file);
}

} // namespace

NoteCommands::NoteCommands(const AppPath &appPath, NoteDocument &note, NoteFileState &fileState, SavePause pause,
                           NoteHistory *history)
    : m_appPath(appPath), m_note(note), m_fileState(fileState), m_pause(std::move(pause)), m_history(history)
{
}

NoteCommands::SaveOutcome NoteCommands::save(OutsideChanges outsideChanges)
{
    const QString notesPath = m_appPath.notesPath();
    QString kept;
    try {
        if (notesPath.isEmpty())
            throw FileWriteError(m_appPath.path(), m_appPath.problem());
        const PathTarget way = PathTarget::of(notesPath);
        refuseLinksNotLoaded(notesPath, way, m_fileState.way());
        refuseToReplaceWhatWasNotShown(notesPath, m_fileState);
        // The file itself, behind any link: what is checked, asked about and written.
        const QString file = way.file();
        const bool stopAtChanges = outsideChanges == StopAtOutsideChanges;
        if (stopAtChanges && m_fileState.changedSince(file))
            return {SaveOutcome::ChangedOutside, changedOutsideQuestion(file)};
        // An installed copy's note lives in a folder made at the first save, as
        // private as the drafts of it.
        if (!StateFolder::make(QFileInfo(notesPath).path()))
            throw FileWriteError(notesPath, QCoreApplication::translate("NoteCommands", "Its folder cannot be made."));
        ContentHash written = m_fileState.newHash();
        const TextFileWriter files;
        const std::unique_ptr<TextStream> stream = files.openTextFile(file, &written);
        m_note.textInPieces([&stream](QStringView piece) { stream->write(piece); });
        // A large note takes a while to write: a version another program put in place
        // meanwhile is asked about as one put there before, and one that comes after
        // this last look is kept aside by the commit rather than lost.
        if (m_pause)
            m_pause(SavePoint::Written);
        stream->targetNow();
        if (stopAtChanges && m_fileState.changedSince(file))
            return {SaveOutcome::ChangedOutside, changedOutsideQuestion(file)};
        if (m_pause)
            m_pause(SavePoint::Checked);
        // Kept in the history before the commit (linked, so that the old file stays
        // where the link is, or copied whole), so that a kill at any moment leaves
        // the old bytes somewhere; nothing is lost when the file already held these.
        NoteHistory::Keeping replaced;
        const bool theirs = !stopAtChanges && m_fileState.changedSince(file);
        if (m_history && (theirs || m_fileState.contentHash() != written.result()))
            replaced = m_history->beforeReplace(stream->seenDescriptor());
        kept = stream->close();
        if (m_pause)
            m_pause(SavePoint::InPlace);
        replaced.commit();
        if (m_history && !kept.isEmpty())
            m_history->keepFile(kept);
        m_fileState.saved(stream->written(), written.result());
        m_note.textDocument().setModified(false); // the text is now what the file holds
    } catch (const FileWriteError &error) {
        return {SaveOutcome::Failed,
                QCoreApplication::translate("NoteCommands", "The note was not saved.\n\nFile: %1\nReason: %2\n\n"
                                                            "Your text is still in the window.")
                    .arg(error.path(), error.reason())};
    }
    if (kept.isEmpty())
        return {SaveOutcome::Saved, QString()};
    return {SaveOutcome::Saved,
            QCoreApplication::translate("NoteCommands",
                                        "Another program put a new version of the note in place while Quillet was "
                                        "saving it. Your text is saved; the other version is kept beside it:\n\n%1")
                .arg(kept)};
}

void NoteCommands::clear()
{
    m_note.clearText();
}
