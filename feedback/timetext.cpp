// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "feedback/timetext.h"

namespace TimeText {

QString format(const QLocale &locale)
{
    // Drop every run of the zone letter 't' that is not quoted literal text.
    const QString longFormat = locale.timeFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (const QChar c : longFormat) {
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't')
            result += c;
    }
    return result.simplified();
}

QString toText(const QTime &time, const QLocale &locale)
{
    return locale.toString(time, format(locale));
}

} // namespace TimeText
