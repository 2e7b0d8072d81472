// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "document/standins.h"

namespace StandIns {

bool anyStandIn(QStringView text)
{
    const char16_t *const chars = text.utf16();
    bool any = false;
    for (qsizetype at = 0; at < text.size(); ++at)
        any |= isStandIn(chars[at]);
    return any;
}

bool putIn(QString &text)
{
    bool heldStandIns = false;
    for (QChar &c : text) {
        heldStandIns |= isStandIn(c.unicode());
        c = QChar(into(c.unicode()));
    }
    return heldStandIns;
}

void restoreOriginals(QChar *text, qsizetype size)
{
    for (qsizetype at = 0; at < size; ++at)
        text[at] = QChar(outOf(text[at].unicode()));
}

} // namespace StandIns
