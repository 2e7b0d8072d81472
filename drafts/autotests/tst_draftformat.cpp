// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "document/notedocument.h"
#include "draftbuilder.h"
#include "drafts/draftformat.h"

#include <QBuffer>
#include <QTest>
#include <QTextDocument>

#include <algorithm>

// The draft file's format read back: any path in its header, and a file cut or
// damaged anywhere read as far as its last sound batch.
class TestDraftFormat : public QObject
{
    Q_OBJECT

private slots:
    void headerKeepsAnyPath_data();
    void headerKeepsAnyPath();
    void cutAnywhereReadsAsTheLastCompleteBatch();
    void damagedAnywhereReadsAsTheLastIntactBatch();
    void rawTextIsTheEditors();
};

namespace {

std::optional<DraftFormat::Draft> readDraft(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return std::nullopt;
    return DraftFormat::read(buffer);
}

// The text a reader must find in `builder`'s file when it is read up to `end`, or is
// sound only up to there: the last batch that ends before it.
std::optional<QString> lastBatchBefore(const DraftBuilder &builder, qsizetype end)
{
    std::optional<QString> text;
    for (const auto &[markEnd, marked] : builder.marks)
        if (end >= markEnd)
            text = marked;
    return text;
}

} // namespace

void TestDraftFormat::headerKeepsAnyPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("a space") << QStringLiteral("/home/someone/my notes/Notes.txt");
    QTest::newRow("percent signs and line breaks") << QStringLiteral("/tmp/100% a\nb\r/Notes.txt");
    // Longer than any one line a record may have.
    QTest::newRow("5,000 bytes of non-ASCII") << QStringLiteral("/") + QString(2500, QChar(0x00E9)) + "/Notes.txt";
}

void TestDraftFormat::headerKeepsAnyPath()
{
    QFETCH(QString, path);
    DraftBuilder builder(path);
    builder.add(DraftFormat::textRecord(u"text"));
    builder.mark(1, "text");
    const std::optional<DraftFormat::Draft> draft = readDraft(builder.file);
    QVERIFY(draft);
    QCOMPARE(draft->notesPath, path);
    QCOMPARE(draft->raw, QStringLiteral("text"));
}

void TestDraftFormat::cutAnywhereReadsAsTheLastCompleteBatch()
{
    const QString path = QStringLiteral("/home/someone/Notes.txt");
    const QByteArray base = "one\r\ntwo";
    DraftBuilder builder(path);
    builder.add(DraftFormat::baseRecordStart(base.size()) + base + '\n');
    builder.add(DraftFormat::editRecord(3, 0, u"!"));
    builder.mark(1000, QStringLiteral("one!\u2029two"));
    builder.add(DraftFormat::editRecord(0, 3, u"ONE") + DraftFormat::editRecord(8, 0, u"\u2029\U0001F36E"));
    builder.mark(2000, QStringLiteral("ONE!\u2029two\u2029\U0001F36E"));
    builder.add(DraftFormat::textRecord(u"all new"));
    builder.mark(3000, QStringLiteral("all new"), QStringLiteral("\n"));

    for (qsizetype cut = 0; cut <= builder.file.size(); ++cut) {
        const std::optional<DraftFormat::Draft> draft = readDraft(builder.file.left(cut));
        const std::optional<QString> expected = lastBatchBefore(builder, cut);
        QCOMPARE(draft.has_value(), expected.has_value());
        if (draft) {
            QCOMPARE(draft->raw, *expected);
            QCOMPARE(draft->notesPath, path);
        }
    }

    // Edits that do not add up to the marked length are not taken for the text.
    DraftBuilder wrong(path);
    wrong.add(DraftFormat::textRecord(u"abc"));
    wrong.mark(1, "abc");
    wrong.add(DraftFormat::editRecord(0, 1, u""));
    wrong.mark(2, "abc");
    QCOMPARE(readDraft(wrong.file)->raw, QStringLiteral("abc"));
}

void TestDraftFormat::damagedAnywhereReadsAsTheLastIntactBatch()
{
    DraftBuilder builder(QStringLiteral("/home/someone/Notes.txt"));
    builder.add(DraftFormat::textRecord(u"first text"));
    builder.mark(1000, "first text");
    builder.add(DraftFormat::editRecord(0, 5, u"FIRST") + DraftFormat::editRecord(10, 0, u"\u2029more"));
    builder.mark(2000, QStringLiteral("FIRST text\u2029more"));
    builder.add(DraftFormat::textRecord(u"third"));
    builder.mark(3000, "third");

    // One flipped bit in any byte: the text of the last batch before it, or none.
    for (qsizetype at = 0; at < builder.file.size(); ++at) {
        QByteArray damaged = builder.file;
        damaged[at] = char(damaged[at] ^ 0x01);
        const std::optional<DraftFormat::Draft> draft = readDraft(damaged);
        const std::optional<QString> expected = lastBatchBefore(builder, at);
        QVERIFY2(draft.has_value() == expected.has_value(), qPrintable(QString::number(at)));
        if (draft) {
            QCOMPARE(draft->raw, *expected);
            const auto intact = std::count_if(builder.marks.cbegin(), builder.marks.cend(),
                                              [at](const auto &mark) { return mark.first <= at; });
            QCOMPARE(draft->lastEdit.toMSecsSinceEpoch(), qint64(1000 * intact));
        }
    }
}

void TestDraftFormat::rawTextIsTheEditors()
{
    // Every character the editor takes as a line break, and some it does not.
    const QString text = QStringLiteral("a\r\nb\rc\nd\u2029e\uFDD0f\uFDD1g\u2028h\u00A0i\r\r\n\n\t\U0001F36E");
    NoteDocument note;
    note.setText(text);
    QCOMPARE(DraftFormat::rawFromPlainText(text), note.textDocument().toRawText());
}

QTEST_MAIN(TestDraftFormat)
#include "tst_draftformat.moc"
