// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "files/textstream.h"

#include <memory>

// Opens text files for writing. The stream it gives writes to a fresh file beside
// the target, which takes the target's place only when the stream is closed, so the
// target holds its old content or the new one, whole, whatever fails in between.
class TextFileWriter
{
public:
    // A missing file is made. Throws FileWriteError when the file cannot be opened.
    // `hash`, when given, is fed every byte the stream writes.
    std::unique_ptr<TextStream> openTextFile(const QString &name, ContentHash *hash = nullptr) const;
};
