// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "conventions/toolkittimer.h"

#include "conventions/toolkiterror.h"

ToolkitTimer::ToolkitTimer(QObject *parent) : QObject(parent)
{
    connect(&m_timer, &QTimer::timeout, this, &ToolkitTimer::ticked);
}

void ToolkitTimer::setEnabled(bool enabled)
{
    m_enabled = enabled;
    apply();
}

void ToolkitTimer::setInterval(int milliseconds)
{
    if (milliseconds < 0 || milliseconds > 65535)
        throw ToolkitError(ToolkitError::InvalidPropertyValue,
                           QT_TRANSLATE_NOOP("ToolkitError", "Invalid property value"));
    m_interval = milliseconds;
    apply();
}

void ToolkitTimer::apply()
{
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval);
    else
        m_timer.stop();
}
