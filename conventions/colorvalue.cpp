// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "conventions/colorvalue.h"

#include "conventions/toolkiterror.h"

namespace ColorValue {

namespace {

constexpr quint32 SystemColorFlag = 0x80000000;

bool systemRole(quint32 index, QPalette::ColorRole *role)
{
    switch (index) {
    case 15: *role = QPalette::Button; return true; // button face
    case 18: *role = QPalette::ButtonText; return true;
    case 23: *role = QPalette::ToolTipText; return true; // info text
    case 24: *role = QPalette::ToolTipBase; return true; // info background
    default: return false;
    }
}

} // namespace

QColor toQColor(quint32 value, const QPalette &palette)
{
    if (value & SystemColorFlag) {
        QPalette::ColorRole role;
        if ((value & 0x7FFFFF00) != 0 || !systemRole(value & 0xFF, &role))
            throw ToolkitError(ToolkitError::InvalidPropertyValue,
                               QT_TRANSLATE_NOOP("ToolkitError", "Invalid property value"));
        return palette.color(QPalette::Active, role);
    }
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace ColorValue
