// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "notes/draftformat.h"

#include "platform/textdecoding.h"

#include <QIODevice>
#include <QUrl>

namespace DraftFormat {

namespace {

const QByteArray Magic = "quillet-draft 1\n";
constexpr QChar Separator = QChar::ParagraphSeparator;

QByteArray utf16Bytes(QStringView text)
{
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

QString lineBreakName(const QString &lineBreak)
{
    return lineBreak == u"\r\n" ? QStringLiteral("CRLF") : lineBreak == u"\r" ? QStringLiteral("CR") : QStringLiteral("LF");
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

// Reads the records of a draft one by one, each from its header line.
class Reader
{
public:
    explicit Reader(QIODevice &file) : m_file(file) {}

    // The next header line split at spaces, without its line feed; empty at the end
    // or when the line is not whole.
    QList<QByteArray> nextLine()
    {
        const QByteArray line = m_file.readLine(4096);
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
        if (bytes.size() != size + 1 || !bytes.endsWith('\n'))
            return std::nullopt;
        bytes.chop(1);
        return bytes;
    }

private:
    QIODevice &m_file;
};

std::optional<qint64> number(const QByteArray &field)
{
    bool ok = false;
    const qint64 value = field.toLongLong(&ok);
    return ok && value >= 0 ? std::optional<qint64>(value) : std::nullopt;
}

QString fromUtf16Bytes(const QByteArray &bytes)
{
    return QString(reinterpret_cast<const QChar *>(bytes.constData()), bytes.size() / 2);
}

} // namespace

QByteArray header(const QString &notesPath)
{
    return Magic + "note " + QUrl::toPercentEncoding(notesPath, "/ ") + '\n';
}

QByteArray baseRecordStart(qint64 size)
{
    return "base " + QByteArray::number(size) + '\n';
}

QByteArray textRecord(QStringView raw)
{
    return "text " + QByteArray::number(raw.size()) + '\n' + utf16Bytes(raw) + '\n';
}

QByteArray editRecord(qsizetype at, qsizetype removed, QStringView inserted)
{
    return "edit " + QByteArray::number(at) + ' ' + QByteArray::number(removed) + ' '
         + QByteArray::number(inserted.size()) + '\n' + utf16Bytes(inserted) + '\n';
}

QByteArray markRecord(qint64 msecsSinceEpoch, qsizetype length, const QString &lineBreak)
{
    return "mark " + QByteArray::number(msecsSinceEpoch) + ' ' + QByteArray::number(length) + ' '
         + lineBreakName(lineBreak).toLatin1() + '\n';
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
        } else if (c == u'\r' || c == u'\n' || c == Separator || c == QChar(0xFDD0) || c == QChar(0xFDD1)) {
            // 0xFDD0 and 0xFDD1 mark the start and end of a frame to the editor.
            raw += Separator;
        } else {
            raw += c;
        }
    }
    return raw;
}

std::optional<Draft> read(QIODevice &file)
{
    if (file.read(Magic.size()) != Magic)
        return std::nullopt;
    Reader reader(file);
    const QList<QByteArray> noteLine = reader.nextLine();
    if (noteLine.size() != 2 || noteLine[0] != "note")
        return std::nullopt;

    // A batch's records are gathered and checked first and applied only at its
    // mark, so that the text is changed in place and never for a batch cut short.
    struct Edit
    {
        qint64 at = -1; // -1: the whole text, from `text`
        qint64 removed = 0;
        QString text;
    };
    Draft draft;
    draft.notesPath = QUrl::fromPercentEncoding(noteLine[1]);
    bool anyBatch = false;
    QList<Edit> batch;
    qint64 length = 0; // the text's length once the batch so far is applied
    for (;;) {
        const QList<QByteArray> fields = reader.nextLine();
        if (fields.isEmpty())
            break;
        const QByteArray &kind = fields[0];
        if ((kind == "base" || kind == "text") && fields.size() == 2) {
            const std::optional<qint64> size = number(fields[1]);
            const std::optional<QByteArray> bytes = size ? reader.payload(kind == "base" ? *size : *size * 2)
                                                         : std::nullopt;
            if (!bytes)
                break;
            Edit whole;
            whole.text = kind == "base" ? rawFromPlainText(TextDecoding::decodeFileBytes(*bytes)) : fromUtf16Bytes(*bytes);
            length = whole.text.size();
            batch = {std::move(whole)};
        } else if (kind == "edit" && fields.size() == 4) {
            const std::optional<qint64> at = number(fields[1]), removed = number(fields[2]), size = number(fields[3]);
            const std::optional<QByteArray> bytes = size ? reader.payload(*size * 2) : std::nullopt;
            if (!at || !removed || !bytes || *at + *removed > length)
                break;
            batch.append({*at, *removed, fromUtf16Bytes(*bytes)});
            length += *size - *removed;
        } else if (kind == "mark" && fields.size() == 4) {
            const std::optional<qint64> msecs = number(fields[1]), marked = number(fields[2]);
            const std::optional<QString> lineBreak = lineBreakOf(fields[3]);
            if (!msecs || !marked || !lineBreak || *marked != length)
                break;
            for (Edit &edit : batch) {
                if (edit.at < 0)
                    draft.raw = std::move(edit.text);
                else
                    draft.raw.replace(edit.at, edit.removed, edit.text);
            }
            batch.clear();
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
