// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/textfilewriter.h"

std::unique_ptr<TextStream> TextFileWriter::openTextFile(const QString &name, ContentHash *hash) const
{
    auto stream = std::make_unique<TextStream>(name, hash);
    stream->open();
    return stream;
}
