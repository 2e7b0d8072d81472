// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
// Fuzzes how a note file becomes the text that is loaded: the document view's
// rendering of the file's bytes and the loader's reading of the rendered body, piece
// by piece as the program loads a note, in pieces of a size the input picks. For any
// bytes nothing may crash, and for any valid UTF-8 the loaded text must be the
// file's text (without a leading byte-order mark), whatever the pieces.

#include "conventions/viewdocument.h"
#include "notes/noteloader.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype pieceSize = 1 + data[0] % 16;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size) - 1);
    QString loaded;
    ViewDocument::renderTextFile(
        bytes, [&loaded](QStringView piece) { loaded += NoteLoader::noteFromBody(piece.toString()); }, pieceSize);

    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return 0;
    if (text.startsWith(QChar::ByteOrderMark))
        text.remove(0, 1);
    if (loaded != text) {
        std::fprintf(stderr, "loaded text differs from the file's text\n");
        std::abort();
    }
    return 0;
}
