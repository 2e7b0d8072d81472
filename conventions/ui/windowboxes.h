// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "conventions/ui/usermessages.h"

class QWidget;

// The message boxes the controllers open, each over the window and titled with the
// program's name.
class WindowBoxes
{
public:
    WindowBoxes(UserMessages &messages, QWidget &window);

    void tell(const QString &message) const;
    UserMessages::ReplaceAnswer askReplace(const QString &question, bool offerTheirs) const;
    UserMessages::RestoreAnswer askRestore(const QString &question) const;

private:
    UserMessages &m_messages;
    QWidget &m_window;
};
