// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "notes/noteloader.h"

#include <QCoreApplication>

#include "conventions/viewdocument.h"
#include "conventions/viewframe.h"
#include "document/notedocument.h"
#include "document/textintake.h"
#include "files/apppath.h"
#include "notes/notefilestate.h"

NoteLoader::NoteLoader(const QObject &window, const AppPath &appPath, ViewDocument &view, NoteDocument &notes,
                       NoteFileState &fileState)
    : m_window(window), m_appPath(appPath), m_view(view), m_notes(notes), m_fileState(fileState)
{
}

bool NoteLoader::onDocumentComplete(ViewFrame *frame, const QVariant &url, const std::function<void()> &read)
{
    // Only the top-level document is hosted by the window itself.
    if (!frame || frame->container() != &m_window || url.typeId() != QMetaType::QString)
        return false;

    // Plain equality: the folder may hold any character, "#" and "[" included.
    if (url.toString() != m_appPath.notesPath())
        return url.toString() == ViewDocument::errorUrl();

    m_fileState.loaded(m_view.completingFileVersion(), m_view.completingFileBytes());
    if (read)
        read();
    // Piece by piece, so that the note is never whole in memory but in the file's
    // bytes and the text area: each piece of the view's body holds its tags and
    // entities whole.
    // The bytes are shared with the intake, on its own thread for a large note, and go
    // with it: the view lets go of them now.
    const QByteArray bytes = m_view.fileBytes();
    m_view.forgetDocument();
    m_notes.intake().start(
        NoteDocument::Intake::Load,
        [bytes](const NoteDocument::PieceTaker &take) {
            ViewDocument::renderTextFile(bytes, [&take](QStringView piece) { take(noteFromBody(piece.toString())); });
        },
        bytes.size());
    return true;
}

std::optional<QString> NoteLoader::onNavigateError(const QString &address, const QString &reason) const
{
    if (address != m_appPath.notesPath())
        return std::nullopt;
    if (address.isEmpty())
        return m_appPath.problem();
    if (FileVersion::of(address).kind() == FileVersion::Missing)
        return std::nullopt;
    return QCoreApplication::translate("NoteLoader",
                                       "The note could not be read, so it is not shown.\n\nFile: %1\nReason: %2\n\n"
                                       "Save Changes will not replace it while it cannot be read.")
        .arg(address, reason);
}

namespace {

const QString Open = QStringLiteral("<PRE>");
const QString Close = QStringLiteral("</PRE>");

// "&lt;", "&gt;" and "&amp;" back to their characters in one pass. Replacing each in
// turn gives the same: no two of them can overlap, and none can be formed by
// replacing another.
QString withoutEntities(QStringView body)
{
    QString text;
    text.reserve(body.size());
    qsizetype from = 0;
    for (qsizetype at; (at = body.indexOf(u'&', from)) >= 0;) {
        text += body.sliced(from, at - from);
        const QStringView rest = body.sliced(at);
        if (rest.startsWith(u"&lt;")) {
            text += u'<';
            from = at + 4;
        } else if (rest.startsWith(u"&gt;")) {
            text += u'>';
            from = at + 4;
        } else if (rest.startsWith(u"&amp;")) {
            text += u'&';
            from = at + 5;
        } else {
            text += u'&';
            from = at + 1;
        }
    }
    text += body.sliced(from);
    return text;
}

} // namespace

QString NoteLoader::noteFromBody(QString body)
{
    // Every tag goes first, then the entities the view writes.
    body.remove(Open);
    body.remove(Close);
    return withoutEntities(body);
}
