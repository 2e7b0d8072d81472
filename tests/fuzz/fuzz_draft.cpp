// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
// Fuzzes the reading of a draft, a file another run of the program (or anyone who
// could write the drafts' folder) left behind: for any bytes nothing may crash or
// overflow, and a draft read holds a text that its own marks vouched for.

#include "drafts/draftformat.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer file(&bytes);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    (void)DraftFormat::read(file);
    return 0;
}
