// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "feedback/clock.h"

// A clock that shows whatever time the test sets.
class FakeClock : public Clock
{
public:
    QTime time = QTime(13, 45, 7);
    QTime now() const override { return time; }
};
