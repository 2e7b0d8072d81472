// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "notes/ui/outsidenotice.h"

#include "controls/announcer.h"
#include "controls/textbox.h"

#include <QToolTip>

OutsideNotice::OutsideNotice(TextBox &notes, Announcer &announcer) : m_notes(notes), m_announcer(announcer)
{
}

void OutsideNotice::tellChanged()
{
    show(tr("Notes.txt was changed by another program.\n"
            "Your text stays as it is; Save Changes asks which to keep."));
}

void OutsideNotice::tellDeleted()
{
    show(tr("Notes.txt was deleted by another program.\nYour text stays; Save Changes writes it again."));
}

void OutsideNotice::tellTooLarge(const QString &problem)
{
    show(tr("Notes.txt was changed by another program and is too large to show. %1\n"
            "Your text stays as it is; Save Changes does not replace the file.")
             .arg(problem));
}

void OutsideNotice::show(const QString &message)
{
    const QRect area = m_notes.viewport()->rect();
    // Its lower edge on the area's top edge, covering the frame's caption rather than
    // the text (Qt shows a tip 16 pixels below the point it is given).
    const int lines = int(message.count(u'\n')) + 1;
    const QPoint at(0, -16 - lines * m_notes.fontMetrics().lineSpacing() - 8);
    QToolTip::showText(m_notes.viewport()->mapToGlobal(at), message, m_notes.viewport(), area, 8000);
    m_announcer.say(message);
}
