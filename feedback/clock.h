// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QTime>

// Where the current time of day comes from; tests give a clock of their own.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QTime now() const = 0;
};
