// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "conventions/twips.h"

#include <cmath>

namespace Twips {

int toPixels(int twips, qreal logicalDpi)
{
    return int(std::lround(twips * logicalDpi / 1440.0));
}

QRect toPixels(int left, int top, int width, int height, qreal dpiX, qreal dpiY)
{
    return QRect(toPixels(left, dpiX), toPixels(top, dpiY), toPixels(width, dpiX), toPixels(height, dpiY));
}

} // namespace Twips
