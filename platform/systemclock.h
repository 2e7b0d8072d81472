// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "platform/clock.h"

class SystemClock : public Clock
{
public:
    QTime now() const override;
};
