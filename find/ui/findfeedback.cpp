// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "find/ui/findfeedback.h"

#include "controls/announcer.h"
#include "controls/textbox.h"
#include "find/ui/finddialog.h"

#include <QShortcut>
#include <QToolTip>

FindFeedback::FindFeedback(FindDialog &box, TextBox &notes, QShortcut &stopShortcut, Announcer &announcer)
    : m_box(box), m_notes(notes), m_stopShortcut(stopShortcut), m_announcer(announcer)
{
}

void FindFeedback::onWorking()
{
    showSearching(true);
}

void FindFeedback::onFound(const TextSearch::Found &found, bool backwards)
{
    showSearching(false);
    QString message;
    if (found.at < 0)
        message = tr("Cannot find \"%1\".").arg(m_box.what());
    else if (found.wrapped)
        message = backwards ? tr("Passed the start of the note; found again from its end.")
                            : tr("Passed the end of the note; found again from its start.");
    tell(message);
}

void FindFeedback::onReplacedAll(qsizetype count)
{
    showSearching(false);
    tell(count == 0 ? tr("Cannot find \"%1\".").arg(m_box.what())
                    : tr("Replaced %n occurrence(s).", nullptr, int(count)));
}

void FindFeedback::onCancelled(qsizetype replaced)
{
    showSearching(false);
    tell(replaced == 0 ? tr("Search stopped.")
                       : tr("Stopped after replacing %n occurrence(s).", nullptr, int(replaced)));
}

// A search that takes a while says so, and Escape stops it, in the box or in the
// text area.
void FindFeedback::showSearching(bool searching)
{
    m_box.setBusy(searching);
    m_stopShortcut.setEnabled(searching);
    if (searching) {
        m_notes.viewport()->setCursor(Qt::BusyCursor);
        tell(tr("Searching… Press Esc to stop."));
    } else {
        m_notes.viewport()->setCursor(Qt::IBeamCursor);
    }
}

void FindFeedback::tell(const QString &message)
{
    if (m_box.isVisible())
        m_box.tell(message);
    else if (!message.isEmpty())
        QToolTip::showText(m_notes.viewport()->mapToGlobal(m_notes.cursorRect().bottomLeft()), message, &m_notes);
    m_announcer.say(message);
}
