// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "feedback/timetext.h"

#include <QString>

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
    // Brackets that held only the zone go with it (Spanish writes "H:mm:ss (t)"),
    // found by hand: this runs at each tick of the clock, and a regular expression
    // would bring its library's compiler in for this alone.
    QString kept;
    kept.reserve(result.size());
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (result.at(i) == u'(') {
            qsizetype close = i + 1;
            while (close < result.size() && result.at(close).isSpace())
                ++close;
            if (close < result.size() && result.at(close) == u')') {
                i = close;
                continue;
            }
        }
        kept += result.at(i);
    }
    return kept.simplified();
}

QString toText(const QTime &time, const QLocale &locale)
{
    return locale.toString(time, format(locale));
}

} // namespace TimeText
