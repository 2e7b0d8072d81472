// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "history/lostlines.h"

#include <QHash>

namespace LostLines {

QStringList of(QStringView mine, QStringView theirs, QChar lineBreak)
{
    QHash<QStringView, int> left; // how many of each line theirs still has to match
    for (const QStringView line : theirs.split(lineBreak))
        ++left[line];
    QStringList lost;
    for (const QStringView line : mine.split(lineBreak)) {
        if (line.trimmed().isEmpty())
            continue;
        int &count = left[line];
        if (count > 0)
            --count;
        else
            lost << line.toString();
    }
    return lost;
}

} // namespace LostLines
