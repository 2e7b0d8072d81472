// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "files/fileversion.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

class QIODevice;

// The file a draft of unsaved text is kept in: a header naming the note and the
// version of the note file the text was made over, then batches of records, each
// closed by a mark. A batch counts only once its mark is written and its checksum
// matches, so a file cut short anywhere (the program killed mid-write) or damaged
// reads as the last batch that was complete and intact.
//
//   quillet-draft 2\n
//   note <the note's path, UTF-8, percent-encoded but for "/">\n
//   over <missing|regular|other|unknown> <size> <SHA-256 of its bytes, hex, or ->\n
//   supersedes[ <draft file name>]...\n     drafts of earlier runs whose text this one took over
//   aside\n                                   only in a text Load Theirs set aside
//   base <n>\n<n bytes of the note file>\n     the text as the editor makes of them
//   file <n> <key, hex> <hash, hex>\n            the same, of the note file itself, while
//                                             it has n bytes of that keyed hash
//   utf8 <n>\n<n bytes of UTF-8>\n              the whole text
//   text <n>\n<n UTF-16 code units>\n          the whole text, when UTF-8 cannot hold it
//   edit <at> <removed> <n>\n<n UTF-16 code units>\n
//   edit8 <at> <removed> <n>\n<n bytes of UTF-8>\n   the same, when UTF-8 can hold it
//   mark <milliseconds since the epoch> <length> <CRLF|LF|CR> <CRC-32, hex>\n
//
// Texts are the editor's raw text: each line break one U+2029. A whole text or an
// edit is kept as UTF-8 (its length in bytes) when it is valid UTF-16, and otherwise
// (a lone surrogate, which a paste can bring) as UTF-16 (its length in code units),
// so that every code unit comes back as it was. A mark gives the time of the last
// edit in its batch, the text's length in code units after it (a check on the
// edits), the form its line breaks take in the file, and the CRC-32 of every byte
// since the previous mark (the first batch's from the start of the file), the mark's
// own up to the checksum included. A "file" base reads only while the note file is
// still that version; a copy of it follows (see DraftWriter). Version 1 drafts,
// without "over", "supersedes" and checksums, and version 2 drafts without "aside",
// "utf8", "file" or "edit8", are still read.
namespace DraftFormat {

// The note file a draft's text was made over, as a later run can tell it again.
struct MadeOver
{
    // Unknown: the file had changed before it could be read again for its digest.
    FileVersion::Kind kind = FileVersion::Missing;
    qint64 size = 0;
    QByteArray digest; // SHA-256 of a regular file's bytes
};
// The note file at `path` as a draft records it, read once on the draft's thread.
// It must still be the version this run knows, by its kind, size and its hash under
// this run's `hashKey`; otherwise it is recorded as Unknown.
MadeOver madeOverOf(const QString &path, FileVersion::Kind kind, qint64 size, quint64 hash, quint64 hashKey);
// The SHA-256 of the file's bytes, or nothing when it is not a regular file that
// can be read to its end.
std::optional<QByteArray> digestOf(const QString &path);

// `setAside`: the draft holds the text a window took out of its text area to load
// the other version of the note, not the text it shows.
QByteArray header(const QString &notesPath, const MadeOver &over, const QStringList &supersedes, bool setAside = false);
QByteArray baseRecordStart(qint64 size);
// A base that is the note file itself, while it holds `size` bytes whose hash under
// `hashKey` (see ContentHash) is `hash`: written at once, where a copy of a large
// file would keep the first edits waiting for it.
QByteArray fileRecord(qint64 size, quint64 hashKey, quint64 hash);
// The whole text as a "utf8" record, or as a "text" one when UTF-8 cannot hold it.
QByteArray textRecord(QStringView raw);
// The same for a text of `length` code units that `give` hands over in pieces, twice
// (once to measure it), the record's bytes handed to `write` as they are made, so
// that neither the text nor the record need be whole in memory. False when the text
// was not the same both times.
using TextPieces = std::function<void(const std::function<void(QStringView)> &take)>;
bool writeTextRecord(const TextPieces &give, qsizetype length, const std::function<void(QByteArrayView)> &write);
// The start of a "utf8" record of `bytes` bytes, or of a "text" record of `units`
// UTF-16 code units; the text and a line feed follow.
QByteArray utf8RecordStart(qint64 bytes);
QByteArray utf16RecordStart(qint64 units);

// The size of `text`'s UTF-8, when it is valid UTF-16.
qint64 utf8Size(QStringView text);
QByteArray editRecord(qsizetype at, qsizetype removed, QStringView inserted);
// `batchChecksum`: the checksum of the batch's bytes before its mark.
QByteArray markRecord(qint64 msecsSinceEpoch, qsizetype length, const QString &lineBreak, quint32 batchChecksum);
// The CRC-32 of `bytes` following bytes whose CRC-32 is `before`.
quint32 checksum(QByteArrayView bytes, quint32 before = 0);

// The raw text the editor makes of a plain text: every form of line break (CR LF,
// LF, CR) becomes one U+2029, and the characters the editor would take for its own
// separators become their stand-ins (see TextBox).
QString rawFromPlainText(QStringView text);

struct Draft
{
    QString notesPath;
    QString raw; // the text as of the last complete batch
    QDateTime lastEdit;
    QString lineBreak;
    std::optional<MadeOver> madeOver; // nothing in a version 1 draft
    QStringList supersedes;
    bool setAside = false;
};

// The draft as of its last complete, intact batch; nothing when the file holds no
// such batch, is not a draft, or its edits do not add up.
std::optional<Draft> read(QIODevice &file);

} // namespace DraftFormat
