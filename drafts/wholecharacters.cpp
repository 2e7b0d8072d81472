// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "drafts/wholecharacters.h"

#include <utility>

void WholeCharacters::take(QStringView piece, const std::function<void(QStringView)> &use)
{
    if (piece.isEmpty())
        return;
    if (m_carried != 0) {
        const char16_t pair[2] = {std::exchange(m_carried, 0), piece.front().unicode()};
        use(QStringView(pair, 2));
        piece = piece.sliced(1);
    }
    if (!piece.isEmpty() && piece.back().isHighSurrogate()) {
        m_carried = piece.back().unicode();
        piece.chop(1);
    }
    if (!piece.isEmpty())
        use(piece);
}
