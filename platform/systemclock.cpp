#include "platform/systemclock.h"

QTime SystemClock::now() const
{
    return QTime::currentTime();
}
