// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "feedback/clockdisplay.h"

#include "feedback/clock.h"
#include "feedback/timetext.h"

#include <QLabel>

ClockDisplay::ClockDisplay(const Clock &clock, QLabel &label) : m_clock(clock), m_label(label)
{
}

void ClockDisplay::onTick()
{
    const QString time = TimeText::toText(m_clock.now());
    m_label.setText(time);
    // The label's accessible name is "Clock"; a screen reader finds the time here.
    if (m_label.accessibleDescription() != time)
        m_label.setAccessibleDescription(time);
}
