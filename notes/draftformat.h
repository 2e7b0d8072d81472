// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QStringView>

#include <optional>

class QIODevice;

// The file a draft of unsaved text is kept in: a header naming the note, then
// batches of records, each closed by a mark. A batch counts only once its mark is
// written, so a file cut short anywhere (the program killed mid-write) still reads
// as the last batch that was complete.
//
//   quillet-draft 1\n
//   note <the note's path, as UTF-8 with "%" and line breaks percent-encoded>\n
//   base <n>\n<n bytes of the note file>\n     the text as the editor makes of them
//   text <n>\n<n UTF-16 code units>\n          the whole text
//   edit <at> <removed> <n>\n<n UTF-16 code units>\n
//   mark <milliseconds since the epoch> <length> <CRLF|LF|CR>\n
//
// Texts are the editor's raw text: each line break one U+2029, kept as UTF-16 so
// that every character comes back as it was. A mark gives the time of the last edit
// in its batch, the text's length after it (a check on the edits) and the form its
// line breaks take in the file.
namespace DraftFormat {

QByteArray header(const QString &notesPath);
QByteArray baseRecordStart(qint64 size);
QByteArray textRecord(QStringView raw);
QByteArray editRecord(qsizetype at, qsizetype removed, QStringView inserted);
QByteArray markRecord(qint64 msecsSinceEpoch, qsizetype length, const QString &lineBreak);

// The raw text the editor makes of a plain text: every form of line break (CR LF,
// LF, CR, and the characters the editor also takes as one) becomes one U+2029.
QString rawFromPlainText(QStringView text);

struct Draft
{
    QString notesPath;
    QString raw; // the text as of the last complete batch
    QDateTime lastEdit;
    QString lineBreak;
};

// The draft as of its last complete batch; nothing when the file holds no complete
// batch, is not a draft, or its edits do not add up.
std::optional<Draft> read(QIODevice &file);

} // namespace DraftFormat
