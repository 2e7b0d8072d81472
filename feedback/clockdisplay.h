// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

class Clock;
class QLabel;

// The clock in the corner: each tick writes the current time to the label.
class ClockDisplay
{
public:
    static constexpr int Interval = 100; // milliseconds between two ticks

    ClockDisplay(const Clock &clock, QLabel &label);

    void onTick();

private:
    const Clock &m_clock;
    QLabel &m_label;
};
