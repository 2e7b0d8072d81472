// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "drafts/draftformat.h"

class QTextDocument;

// The raw text of `document` (line breaks as U+2029), handed over a piece of
// `pieceSize` code units at a time each time it is asked for: toRawText() would copy
// it all at once, on top of the document's own. The document must outlive it.
DraftFormat::TextPieces rawPiecesOf(const QTextDocument &document, qsizetype pieceSize);
