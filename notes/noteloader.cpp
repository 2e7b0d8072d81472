#include "notes/noteloader.h"

#include "platform/apppath.h"
#include "platform/documentview.h"
#include "platform/textbox.h"
#include "platform/viewframe.h"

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
