// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QtGlobal>

// The colours the controls are given, as 32-bit values: 0x00BBGGRR for a direct
// colour, or 0x800000nn for system colour nn, taken from the palette at the time of
// the write.
namespace ColorValue {

constexpr quint32 ButtonFace = 0x8000000F;
constexpr quint32 ButtonText = 0x80000012;
constexpr quint32 InfoText = 0x80000017;
constexpr quint32 InfoBackground = 0x80000018;

// Whether the value names a system colour rather than giving one.
constexpr bool isSystem(quint32 value)
{
    return (value & 0x80000000) != 0;
}

// Throws ToolkitError for a system colour that has no palette role here.
QColor toQColor(quint32 value, const QPalette &palette = QGuiApplication::palette());

} // namespace ColorValue
