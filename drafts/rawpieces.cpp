// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "drafts/rawpieces.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

DraftFormat::TextPieces rawPiecesOf(const QTextDocument &document, qsizetype pieceSize)
{
    return [&document, pieceSize](const std::function<void(QStringView)> &take) {
        const qsizetype length = document.characterCount() - 1;
        QTextCursor range(const_cast<QTextDocument *>(&document));
        for (qsizetype from = 0; from < length; from += pieceSize) {
            range.setPosition(int(from));
            range.setPosition(int(std::min(length, from + pieceSize)), QTextCursor::KeepAnchor);
            take(range.selectedText());
        }
    };
}
