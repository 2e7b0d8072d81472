// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/textdecoding.h"

#include <QStringDecoder>

#include <algorithm>

namespace TextDecoding {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five bytes it leaves
// undefined map to the control characters of the same value, as Windows does, so
// that no byte turns into a replacement character. Eight to a row, as code charts
// give them:
// clang-format off
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

// The bytes from `from`, about `size` of them, ending before a UTF-8 sequence
// rather than inside one: shorter where that is possible, longer where the run
// would otherwise be part of one sequence. Where the bytes are not UTF-8, any end
// will do.
QByteArrayView utf8Run(QByteArrayView bytes, qsizetype from, qsizetype size)
{
    const auto inside = [bytes](qsizetype at) { return at < bytes.size() && (bytes[at] & 0xC0) == 0x80; };
    qsizetype to = std::min(bytes.size(), from + size);
    qsizetype shorter = to;
    while (shorter > from && to - shorter < 3 && inside(shorter))
        --shorter;
    if (shorter > from && !inside(shorter))
        to = shorter;
    else
        for (int longer = 0; longer < 3 && inside(to); ++longer)
            ++to;
    return bytes.sliced(from, to - from);
}

// Each run is decoded on its own: a run never ends inside a sequence, so that is
// the same as decoding all the bytes at once.
template<typename Take>
bool decodeUtf8(QByteArrayView bytes, qsizetype pieceSize, QChar *buffer, Take take)
{
    // The mark is dropped before, once; the decoder must not drop a second one.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    for (qsizetype from = 0; from < bytes.size();) {
        const QByteArrayView run = utf8Run(bytes, from, pieceSize);
        QChar *end = utf8.appendToBuffer(buffer, run);
        if (utf8.hasError())
            return false;
        take(QStringView(buffer, end - buffer));
        from += run.size();
    }
    return true;
}

} // namespace

void decodeFileBytesInPieces(QByteArrayView bytes, const std::function<void(QStringView)> &take, qsizetype pieceSize)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    // A first pass decides the encoding, so that no piece is handed over in one
    // that turns out to be wrong later in the file. Qt's check goes over ASCII many
    // bytes at a time, far faster than a decoding: the first piece of a large note
    // waits for it.
    // UTF-8 never decodes to more characters than it has bytes, and a run is at most
    // three bytes longer than a piece.
    QString buffer(std::min(pieceSize + 3, bytes.size()), Qt::Uninitialized);
    if (bytes.isValidUtf8()) {
        decodeUtf8(bytes, pieceSize, buffer.data(), take); // valid, as the first pass found
        return;
    }
    for (qsizetype from = 0; from < bytes.size(); from += pieceSize) {
        QChar *out = buffer.data();
        for (const char c : bytes.sliced(from, std::min(pieceSize, bytes.size() - from))) {
            const auto byte = static_cast<unsigned char>(c);
            *out++ = (byte >= 0x80 && byte <= 0x9F) ? QChar(Cp1252High[byte - 0x80]) : QChar(char16_t(byte));
        }
        take(QStringView(buffer.constData(), out - buffer.constData()));
    }
}

QString decodeFileBytes(QByteArrayView bytes)
{
    QString text;
    // Never more characters than bytes, in either encoding.
    text.reserve(bytes.size());
    decodeFileBytesInPieces(bytes, [&text](QStringView piece) { text += piece; });
    return text;
}

} // namespace TextDecoding
