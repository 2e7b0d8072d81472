// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>

namespace TextDecoding {

// The text of a file's bytes: UTF-8 when the bytes are valid UTF-8, otherwise
// Windows-1252, the encoding of notes written on older systems. A leading UTF-8
// byte-order mark is not part of the text. Line breaks are left as they are.
QString decodeFileBytes(QByteArrayView bytes);

} // namespace TextDecoding
