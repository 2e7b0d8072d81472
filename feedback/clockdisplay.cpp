// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "feedback/clockdisplay.h"

#include "platform/clock.h"
#include "platform/timetext.h"

#include <QLabel>

ClockDisplay::ClockDisplay(const Clock &clock, QLabel &label)
    : m_clock(clock), m_label(label)
{
}

void ClockDisplay::onTick()
{
    m_label.setText(TimeText::toText(m_clock.now()));
}
