// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

namespace TimeText {

// The locale's long time format (hours, minutes and seconds) without its time zone.
QString format(const QLocale &locale);
QString toText(const QTime &time, const QLocale &locale = QLocale::system());

} // namespace TimeText
