// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>

class Announcer;
class TextBox;

// The notice that another program changed or deleted the note while its text here
// was edited, or made it too large to show: over the text area's top edge, taking no focus, gone after a few
// seconds or at the next key; a screen reader says it where the focus is.
class OutsideNotice
{
    Q_DECLARE_TR_FUNCTIONS(OutsideNotice)
public:
    OutsideNotice(TextBox &notes, Announcer &announcer);

    void tellChanged();
    void tellDeleted();
    // The file grew past what the text area holds, as `problem` says.
    void tellTooLarge(const QString &problem);

private:
    void show(const QString &message);

    TextBox &m_notes;
    Announcer &m_announcer;
};
