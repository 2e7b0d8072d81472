// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "conventions/ui/windowboxes.h"

#include <QCoreApplication>

WindowBoxes::WindowBoxes(UserMessages &messages, QWidget &window) : m_messages(messages), m_window(window)
{
}

void WindowBoxes::tell(const QString &message) const
{
    m_messages.showError(&m_window, QCoreApplication::applicationName(), message);
}

UserMessages::ReplaceAnswer WindowBoxes::askReplace(const QString &question, bool offerTheirs) const
{
    return m_messages.confirmReplace(&m_window, QCoreApplication::applicationName(), question, offerTheirs);
}

UserMessages::RestoreAnswer WindowBoxes::askRestore(const QString &question) const
{
    return m_messages.confirmRestore(&m_window, QCoreApplication::applicationName(), question);
}
