// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "drafts/draftformat.h"

#include "document/standins.h"
#include "drafts/wholecharacters.h"
#include "files/contenthash.h"
#include "files/regularfile.h"
#include "files/textdecoding.h"

#include <QCryptographicHash>
#include <QFile>
#include <QIODevice>
#include <QStringDecoder>
#include <QUrl>

#include <limits>

#include <zlib.h>

namespace DraftFormat {

namespace {

const QByteArray Magic1 = "quillet-draft 1\n";
const QByteArray Magic2 = "quillet-draft 2\n";
constexpr QChar Separator = QChar::ParagraphSeparator;
// A record's header line is short; only the header's lines (a path) may be long.
constexpr qint64 RecordLineLimit = 4096;

QByteArray utf16Bytes(QStringView text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

QString lineBreakName(const QString &lineBreak)
{
    return lineBreak == u"\r\n" ? QStringLiteral("CRLF")
           : lineBreak == u"\r" ? QStringLiteral("CR")
                                : QStringLiteral("LF");
}

std::optional<QString> lineBreakOf(QByteArrayView name)
{
    if (name == "CRLF")
        return QStringLiteral("\r\n");
    if (name == "LF")
        return QStringLiteral("\n");
    if (name == "CR")
        return QStringLiteral("\r");
    return std::nullopt;
}

QByteArray kindName(FileVersion::Kind kind)
{
    return kind == FileVersion::Missing   ? "missing"
           : kind == FileVersion::Regular ? "regular"
           : kind == FileVersion::Unknown ? "unknown"
                                          : "other";
}

std::optional<FileVersion::Kind> kindOf(QByteArrayView name)
{
    if (name == "missing")
        return FileVersion::Missing;
    if (name == "regular")
        return FileVersion::Regular;
    if (name == "other")
        return FileVersion::NotRegular;
    if (name == "unknown")
        return FileVersion::Unknown;
    return std::nullopt;
}

// Reads the records of a draft one by one, each from its header line, keeping the
// checksum of what it read since the last mark.
class Reader
{
public:
    Reader(QIODevice &file, quint32 checksumSoFar) : m_file(file), m_checksum(checksumSoFar) { }

    // The next line without its line feed, split at spaces; empty at the end or
    // when the line is not whole. A limit of 0: none.
    QList<QByteArray> nextLine(qint64 limit = RecordLineLimit)
    {
        m_beforeLine = m_checksum;
        const QByteArray line = m_file.readLine(limit);
        m_checksum = checksum(line, m_checksum);
        if (!line.endsWith('\n'))
            return {};
        return line.chopped(1).split(' ');
    }

    // `size` bytes and the line feed after them.
    std::optional<QByteArray> payload(qint64 size)
    {
        if (size < 0 || size > m_file.size())
            return std::nullopt;
        QByteArray bytes = m_file.read(size + 1);
        m_checksum = checksum(bytes, m_checksum);
        if (bytes.size() != size + 1 || !bytes.endsWith('\n'))
            return std::nullopt;
        bytes.chop(1);
        return bytes;
    }

    // The checksum of what came before the last line read; a mark ends it.
    quint32 checksumBeforeLine() const { return m_beforeLine; }
    void startBatch() { m_checksum = 0; }

private:
    QIODevice &m_file;
    quint32 m_checksum = 0;
    quint32 m_beforeLine = 0;
};

// A count of UTF-16 code units as bytes; nothing when it could not fit.
std::optional<qint64> codeUnitBytes(std::optional<qint64> units)
{
    if (!units || *units > std::numeric_limits<qint64>::max() / 2)
        return std::nullopt;
    return *units * 2;
}

std::optional<qint64> number(const QByteArray &field)
{
    bool ok = false;
    const qint64 value = field.toLongLong(&ok);
    return ok && value >= 0 ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<quint64> hexNumber(const QByteArray &field)
{
    bool ok = false;
    const quint64 value = field.toULongLong(&ok, 16);
    return ok ? std::optional<quint64>(value) : std::nullopt;
}

QString fromUtf16Bytes(const QByteArray &bytes)
{
    return QString(reinterpret_cast<const QChar *>(bytes.constData()), bytes.size() / 2);
}

// Nothing when the bytes are not strict UTF-8; a byte-order mark at the start is text.
std::optional<QString> fromUtf8Bytes(const QByteArray &bytes)
{
    // Stateless: a character cut short at the end is an error too.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<MadeOver> madeOverFrom(const QList<QByteArray> &fields)
{
    if (fields.size() != 4 || fields[0] != "over")
        return std::nullopt;
    const std::optional<FileVersion::Kind> kind = kindOf(fields[1]);
    const std::optional<qint64> size = number(fields[2]);
    if (!kind || !size)
        return std::nullopt;
    return MadeOver{*kind, *size, fields[3] == "-" ? QByteArray() : QByteArray::fromHex(fields[3])};
}

// Reads the file once for both its SHA-256 and its hash under `hashKey`.
// Nothing, unread, when the file opened does not have the size `expected`, if one is
// given: a note grown to any size since is not read whole for a hash that cannot
// match.
std::optional<std::pair<QByteArray, quint64>> hashesOf(const QString &path, std::optional<qint64> expected,
                                                       qint64 *size, quint64 hashKey)
{
    QFile file;
    FileVersion version;
    QString problem;
    if (!RegularFile::openForReading(path, file, version, problem) || (expected && version.size() != *expected))
        return std::nullopt;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    ContentHash hash(hashKey);
    QByteArray block(qsizetype(1024) * 1024, Qt::Uninitialized);
    *size = 0;
    for (qint64 got; (got = file.read(block.data(), block.size())) != 0; *size += got) {
        if (got < 0)
            return std::nullopt;
        const QByteArrayView bytes(block.constData(), got);
        digest.addData(bytes);
        hash.addData(bytes);
    }
    return std::pair(digest.result(), hash.result());
}

// The bytes of the note file, while it holds `size` bytes of hash `hash` under `key`.
std::optional<QByteArray> noteBytes(const QString &path, qint64 size, quint64 key, quint64 hash)
{
    QFile file;
    FileVersion version;
    QString problem;
    if (!RegularFile::openForReading(path, file, version, problem) || version.size() != size)
        return std::nullopt;
    QByteArray bytes = file.read(size + 1);
    ContentHash read(key);
    read.addData(bytes);
    if (bytes.size() != size || read.result() != hash)
        return std::nullopt;
    return bytes;
}

} // namespace

MadeOver madeOverOf(const QString &path, FileVersion::Kind kind, qint64 size, quint64 hash, quint64 hashKey)
{
    if (kind != FileVersion::Regular)
        return {FileVersion::of(path).kind() == kind ? kind : FileVersion::Unknown, 0, {}};
    qint64 read = 0;
    const std::optional<std::pair<QByteArray, quint64>> hashes = hashesOf(path, size, &read, hashKey);
    if (!hashes || read != size || hashes->second != hash)
        return {FileVersion::Unknown, 0, {}};
    return {FileVersion::Regular, size, hashes->first};
}

std::optional<QByteArray> digestOf(const QString &path)
{
    qint64 size = 0;
    const std::optional<std::pair<QByteArray, quint64>> hashes = hashesOf(path, std::nullopt, &size, 0);
    return hashes ? std::optional<QByteArray>(hashes->first) : std::nullopt;
}

QByteArray header(const QString &notesPath, const MadeOver &over, const QStringList &supersedes, bool setAside)
{
    QByteArray header = Magic2 + "note " + QUrl::toPercentEncoding(notesPath, "/") + '\n';
    header += "over " + kindName(over.kind) + ' ' + QByteArray::number(over.size) + ' '
              + (over.digest.isEmpty() ? QByteArray("-") : over.digest.toHex()) + '\n';
    header += "supersedes";
    for (const QString &name : supersedes)
        header += ' ' + QUrl::toPercentEncoding(name);
    header += '\n';
    return setAside ? header + "aside\n" : header;
}

QByteArray baseRecordStart(qint64 size)
{
    return "base " + QByteArray::number(size) + '\n';
}

QByteArray fileRecord(qint64 size, quint64 hashKey, quint64 hash)
{
    return "file " + QByteArray::number(size) + ' ' + QByteArray::number(hashKey, 16) + ' '
           + QByteArray::number(hash, 16) + '\n';
}

QByteArray textRecord(QStringView raw)
{
    if (!raw.isValidUtf16())
        return utf16RecordStart(raw.size()) + utf16Bytes(raw) + '\n';
    const QByteArray utf8 = raw.toUtf8();
    return utf8RecordStart(utf8.size()) + utf8 + '\n';
}

bool writeTextRecord(const TextPieces &give, qsizetype length, const std::function<void(QByteArrayView)> &write)
{
    // A first pass tells whether UTF-8 can hold the text, and its size for the
    // record's start; the second hands on each piece's UTF-8 as it comes.
    qint64 utf8Size = 0;
    bool valid = true;
    WholeCharacters measured;
    give([&](QStringView piece) {
        measured.take(piece, [&](QStringView whole) {
            valid = valid && whole.isValidUtf16();
            utf8Size += DraftFormat::utf8Size(whole);
        });
    });
    valid = valid && !measured.leftOver();
    write(valid ? utf8RecordStart(utf8Size) : utf16RecordStart(length));
    qsizetype given = 0;
    qint64 utf8Written = 0;
    WholeCharacters encoded;
    give([&](QStringView piece) {
        given += piece.size();
        if (!valid) {
            write(utf16Bytes(piece));
            return;
        }
        encoded.take(piece, [&](QStringView whole) {
            const QByteArray utf8 = whole.toUtf8();
            utf8Written += utf8.size();
            write(utf8);
        });
    });
    write("\n");
    return given == length && (!valid || (utf8Written == utf8Size && !encoded.leftOver()));
}

QByteArray utf8RecordStart(qint64 bytes)
{
    return "utf8 " + QByteArray::number(bytes) + '\n';
}

QByteArray utf16RecordStart(qint64 units)
{
    return "text " + QByteArray::number(units) + '\n';
}

qint64 utf8Size(QStringView text)
{
    qint64 size = 0;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        // Each half of a surrogate pair stands for two of its four bytes.
        size += unit < 0x80 ? 1 : unit < 0x800 || QChar::isSurrogate(unit) ? 2 : 3;
    }
    return size;
}

QByteArray editRecord(qsizetype at, qsizetype removed, QStringView inserted)
{
    const QByteArray place = QByteArray::number(at) + ' ' + QByteArray::number(removed) + ' ';
    if (!inserted.isValidUtf16())
        return "edit " + place + QByteArray::number(inserted.size()) + '\n' + utf16Bytes(inserted) + '\n';
    const QByteArray utf8 = inserted.toUtf8();
    return "edit8 " + place + QByteArray::number(utf8.size()) + '\n' + utf8 + '\n';
}

QByteArray markRecord(qint64 msecsSinceEpoch, qsizetype length, const QString &lineBreak, quint32 batchChecksum)
{
    const QByteArray mark = "mark " + QByteArray::number(msecsSinceEpoch) + ' ' + QByteArray::number(length) + ' '
                            + lineBreakName(lineBreak).toLatin1() + ' ';
    return mark + QByteArray::number(checksum(mark, batchChecksum), 16) + '\n';
}

quint32 checksum(QByteArrayView bytes, quint32 before)
{
    uLong crc = before;
    // zlib takes at most 4 GiB a call.
    for (qsizetype from = 0; from < bytes.size(); from += 1 << 30) {
        const qsizetype size = std::min<qsizetype>(bytes.size() - from, 1 << 30);
        crc = ::crc32(crc, reinterpret_cast<const Bytef *>(bytes.data() + from), uInt(size));
    }
    return quint32(crc);
}

QString rawFromPlainText(QStringView text)
{
    QString raw;
    raw.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n') {
            raw += Separator;
            ++at;
        } else if (c == u'\r' || c == u'\n') {
            raw += Separator;
        } else {
            raw += QChar(StandIns::into(c.unicode()));
        }
    }
    return raw;
}

std::optional<Draft> read(QIODevice &file)
{
    const QByteArray magic = file.read(Magic2.size());
    if (magic != Magic1 && magic != Magic2)
        return std::nullopt;
    const bool checked = magic == Magic2;
    Reader reader(file, checksum(magic));
    Draft draft;
    QList<QByteArray> line = reader.nextLine(0);
    if (line.size() < 2 || line[0] != "note")
        return std::nullopt;
    // A path may hold anything, spaces included, and is of any length.
    draft.notesPath = QUrl::fromPercentEncoding(line.mid(1).join(' '));
    if (checked) {
        draft.madeOver = madeOverFrom(reader.nextLine(0));
        line = reader.nextLine(0);
        if (!draft.madeOver || line.isEmpty() || line[0] != "supersedes")
            return std::nullopt;
        for (const QByteArray &name : line.mid(1))
            draft.supersedes.append(QUrl::fromPercentEncoding(name));
    }

    // A batch's records are gathered and checked first and applied only at its
    // mark, so that the text is changed in place and never for a batch cut short.
    struct Edit
    {
        qint64 at = -1; // -1: the whole text, from `text`
        qint64 removed = 0;
        QString text;
    };
    bool anyBatch = false;
    QList<Edit> batch;
    qint64 length = draft.raw.size(); // the text's length once the batch so far is applied
    for (;;) {
        const QList<QByteArray> fields = reader.nextLine();
        if (fields.isEmpty())
            break;
        const QByteArray &kind = fields[0];
        if (kind == "aside" && fields.size() == 1 && checked && !anyBatch && batch.isEmpty() && !draft.setAside) {
            draft.setAside = true; // still the header: the first batch's checksum takes it in
        } else if ((kind == "base" || kind == "text" || kind == "utf8") && fields.size() == 2) {
            // The size counts bytes, but for "text": code units of two bytes.
            const std::optional<qint64> size = kind == "text" ? codeUnitBytes(number(fields[1])) : number(fields[1]);
            const std::optional<QByteArray> bytes = size ? reader.payload(*size) : std::nullopt;
            if (!bytes)
                break;
            Edit whole;
            if (kind == "utf8") {
                std::optional<QString> text = fromUtf8Bytes(*bytes);
                if (!text)
                    break;
                whole.text = std::move(*text);
            } else {
                whole.text
                    = kind == "base" ? rawFromPlainText(TextDecoding::decodeFileBytes(*bytes)) : fromUtf16Bytes(*bytes);
            }
            length = whole.text.size();
            batch = {std::move(whole)};
        } else if (kind == "file" && fields.size() == 4 && checked) {
            const std::optional<qint64> size = number(fields[1]);
            const std::optional<quint64> key = hexNumber(fields[2]), hash = hexNumber(fields[3]);
            const std::optional<QByteArray> bytes
                = size && key && hash ? noteBytes(draft.notesPath, *size, *key, *hash) : std::nullopt;
            if (!bytes)
                break; // the note is no longer the version the edits were made over
            Edit whole;
            whole.text = rawFromPlainText(TextDecoding::decodeFileBytes(*bytes));
            length = whole.text.size();
            batch = {std::move(whole)};
        } else if ((kind == "edit" || (kind == "edit8" && checked)) && fields.size() == 4) {
            // The size counts UTF-16 code units, but for "edit8": bytes of UTF-8.
            const std::optional<qint64> at = number(fields[1]), removed = number(fields[2]);
            const std::optional<qint64> size = kind == "edit" ? codeUnitBytes(number(fields[3])) : number(fields[3]);
            const std::optional<QByteArray> bytes = size ? reader.payload(*size) : std::nullopt;
            if (!at || !removed || !bytes || *at > length || *removed > length - *at)
                break;
            std::optional<QString> inserted = kind == "edit" ? fromUtf16Bytes(*bytes) : fromUtf8Bytes(*bytes);
            if (!inserted)
                break;
            length += inserted->size() - *removed;
            batch.append({*at, *removed, std::move(*inserted)});
        } else if (kind == "mark" && fields.size() == (checked ? 5 : 4)) {
            const std::optional<qint64> msecs = number(fields[1]), marked = number(fields[2]);
            const std::optional<QString> lineBreak = lineBreakOf(fields[3]);
            if (!msecs || !marked || !lineBreak || *marked != length)
                break;
            if (checked
                && hexNumber(fields[4]) != checksum(fields.first(4).join(' ') + ' ', reader.checksumBeforeLine()))
                break; // damaged: what is read so far is all that can be trusted
            for (Edit &edit : batch) {
                if (edit.at < 0)
                    draft.raw = std::move(edit.text);
                else
                    draft.raw.replace(edit.at, edit.removed, edit.text);
            }
            batch.clear();
            reader.startBatch();
            draft.lastEdit = QDateTime::fromMSecsSinceEpoch(*msecs);
            draft.lineBreak = *lineBreak;
            anyBatch = true;
        } else {
            break;
        }
    }
    if (!anyBatch)
        return std::nullopt;
    return draft;
}

} // namespace DraftFormat
