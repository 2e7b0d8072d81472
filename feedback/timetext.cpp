// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "feedback/timetext.h"

#include <QRegularExpression>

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
    // Brackets that held only the zone go with it (Spanish writes "H:mm:ss (t)").
    static const QRegularExpression emptyBrackets(QStringLiteral("\\(\\s*\\)"));
    return result.remove(emptyBrackets).simplified();
}

QString toText(const QTime &time, const QLocale &locale)
{
    return locale.toString(time, format(locale));
}

} // namespace TimeText
