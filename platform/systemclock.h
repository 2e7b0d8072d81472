#pragma once

#include "platform/clock.h"

class SystemClock : public Clock
{
public:
    QTime now() const override;
};
