// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "notes/notecommands.h"

#include "controls/textbox.h"
#include "files/apppath.h"
#include "files/fileversion.h"
#include "files/filewriteerror.h"
#include "files/regularfile.h"
#include "files/statefolder.h"
#include "files/textfilewriter.h"
#include "notes/notefilestate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Only a regular file is ever replaced: a FIFO, a device or a loop of links stays
// as it is. A note that cannot be read was never shown, so what the text area
// holds is not an edit of it; replacing it would lose it.
void refuseToReplaceWhatWasNotShown(const QString &path)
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
}

} // namespace

NoteCommands::NoteCommands(const AppPath &appPath, TextBox &noteEdit, NoteFileState &fileState)
    : m_appPath(appPath), m_noteEdit(noteEdit), m_fileState(fileState)
{
}

NoteCommands::SaveOutcome NoteCommands::save(OutsideChanges outsideChanges)
{
    const QString notesPath = m_appPath.notesPath();
    try {
        if (notesPath.isEmpty())
            throw FileWriteError(m_appPath.path(), m_appPath.problem());
        refuseToReplaceWhatWasNotShown(notesPath);
        if (outsideChanges == StopAtOutsideChanges && m_fileState.changedSince(notesPath))
            return {SaveOutcome::ChangedOutside,
                    QCoreApplication::translate(
                        "NoteCommands", "The note was changed outside Quillet since it was loaded.\n\nFile: %1\n\n"
                                        "Replace it with the text in this window? Cancel keeps the other "
                                        "version in the file and your text in the window.")
                        .arg(notesPath)};
        // An installed copy's note lives in a folder made at the first save, as
        // private as the drafts of it.
        if (!StateFolder::make(QFileInfo(notesPath).path()))
            throw FileWriteError(notesPath, QCoreApplication::translate("NoteCommands", "Its folder cannot be made."));
        ContentHash written = m_fileState.newHash();
        const TextFileWriter files;
        const std::unique_ptr<TextStream> stream
            = files.openTextFile(notesPath, TextFileWriter::ForWriting, TextFileWriter::CreateIfMissing, &written);
        m_noteEdit.textInPieces([&stream](QStringView piece) { stream->write(piece); });
        stream->close();
        m_fileState.saved(FileVersion::of(notesPath), written.result());
        m_noteEdit.document()->setModified(false); // the text is now what the file holds
    } catch (const FileWriteError &error) {
        return {SaveOutcome::Failed,
                QCoreApplication::translate("NoteCommands", "The note was not saved.\n\nFile: %1\nReason: %2\n\n"
                                                            "Your text is still in the window.")
                    .arg(error.path(), error.reason())};
    }
    return {SaveOutcome::Saved, QString()};
}

void NoteCommands::clear()
{
    m_noteEdit.clearText();
}
