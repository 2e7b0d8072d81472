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

    QString text = m_view.bodyInnerHtml();
    text.remove(QStringLiteral("<PRE>"));
    text.remove(QStringLiteral("</PRE>"));
    // The view writes these three characters as entities; "&amp;" goes last so that
    // a note holding the text "&lt;" keeps it.
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    m_notes.setText(text);
}

std::optional<QString> NoteLoader::onNavigateError(const QString &address, const QString &reason) const
{
    if (address != m_appPath.notesPath() || !QFileInfo::exists(address))
        return std::nullopt;
    return QStringLiteral("The note could not be read, so it is not shown.\n\nFile: %1\nReason: %2\n\n"
                          "Save Changes will not replace it while it cannot be read.")
        .arg(address, reason);
}
