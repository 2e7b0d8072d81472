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
    static constexpr int ForWriting = 2;
    enum IfMissing { FailIfMissing, CreateIfMissing };

    // Throws FileWriteError when the file cannot be opened, or, with FailIfMissing,
    // does not exist; throws ToolkitError for a mode other than ForWriting.
    // `hash`, when given, is fed every byte the stream writes.
    std::unique_ptr<TextStream> openTextFile(const QString &name, int mode, IfMissing ifMissing,
                                             ContentHash *hash = nullptr) const;
};
