// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "platform/systemclock.h"

QTime SystemClock::now() const
{
    return QTime::currentTime();
}
