#include "notes/noteloader.h"

#include "platform/apppath.h"
#include "platform/documentview.h"
#include "platform/textbox.h"
#include "platform/viewframe.h"

#include <QFileInfo>

NoteLoader::NoteLoader(const QObject &window, const AppPath &appPath, DocumentView &view,
                       TextBox &notes)
    : m_window(window), m_appPath(appPath), m_view(view), m_notes(notes)
{
}

void NoteLoader::onDocumentComplete(ViewFrame *frame, const QVariant &url)
{
    // Only the top-level document is hosted by the window itself.
    if (!frame || frame->container() != &m_window)
        return;

    // Plain equality: the folder may hold any character, "#" and "[" included.
    if (url.typeId() != QMetaType::QString || url.toString() != m_appPath.notesPath())
        return;

    m_notes.setText(noteFromBody(m_view.bodyInnerHtml()));
}

QString NoteLoader::noteFromBody(QString body)
{
    body.remove(QStringLiteral("<PRE>"));
    body.remove(QStringLiteral("</PRE>"));
    // The view writes these three characters as entities; "&amp;" goes last so that
    // a note holding the text "&lt;" keeps it.
    body.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    body.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    body.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return body;
}

std::optional<QString> NoteLoader::onNavigateError(const QString &address, const QString &reason) const
{
    if (address != m_appPath.notesPath() || !QFileInfo::exists(address))
        return std::nullopt;
    return QStringLiteral("The note could not be read, so it is not shown.\n\nFile: %1\nReason: %2\n\n"
                          "Save Changes will not replace it while it cannot be read.")
        .arg(address, reason);
}
