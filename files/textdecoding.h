// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <functional>

namespace TextDecoding {

// The text of a file's bytes: UTF-8 when the bytes are valid UTF-8, otherwise
// Windows-1252, the encoding of notes written on older systems. A leading UTF-8
// byte-order mark is not part of the text. Line breaks are left as they are.
QString decodeFileBytes(QByteArrayView bytes);

// The same text, handed to `take` in pieces of about `pieceSize` characters, so
// that a large file's text need never be whole in memory. A piece never ends inside
// a surrogate pair. Empty bytes give no piece.
constexpr qsizetype PieceSize = qsizetype(64) * 1024;
void decodeFileBytesInPieces(QByteArrayView bytes, const std::function<void(QStringView)> &take,
                             qsizetype pieceSize = PieceSize);

} // namespace TextDecoding
