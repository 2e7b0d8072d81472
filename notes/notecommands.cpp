// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "notes/notecommands.h"

#include "platform/apppath.h"
#include "platform/filewriteerror.h"
#include "platform/textbox.h"
#include "platform/textfilewriter.h"

#include <QFile>
#include <QFileInfo>

namespace {

// A note that cannot be read was never shown, so what the text area holds is not
// an edit of it; replacing it would lose it.
void refuseToReplaceUnreadable(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return;
    QFile note(path);
    if (!note.open(QIODevice::ReadOnly))
        throw FileWriteError(path, QStringLiteral("The note already in the file cannot be read (%1), "
                                                  "so it is not replaced.")
                                       .arg(note.errorString()));
}

} // namespace

NoteCommands::NoteCommands(const AppPath &appPath, TextBox &noteEdit)
    : m_appPath(appPath), m_noteEdit(noteEdit)
{
}

std::optional<QString> NoteCommands::save()
{
    const QString notesPath = m_appPath.notesPath();
    try {
        refuseToReplaceUnreadable(notesPath);
        const TextFileWriter files;
        const std::unique_ptr<TextStream> stream =
            files.openTextFile(notesPath, TextFileWriter::ForWriting, TextFileWriter::CreateIfMissing);
        m_noteEdit.textInPieces([&stream](QStringView piece) { stream->write(piece); });
        stream->close();
    } catch (const FileWriteError &error) {
        return QStringLiteral("The note was not saved.\n\nFile: %1\nReason: %2\n\n"
                              "Your text is still in the window.")
            .arg(error.path(), error.reason());
    }
    return std::nullopt;
}

void NoteCommands::clear()
{
    m_noteEdit.setText(QString());
}
