// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "drafts/draftformat.h"
#include "drafts/draftstore.h"
#include "notefiles.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

// Whole texts in a draft, above all the text Load Theirs sets aside: kept as UTF-8,
// about the text's own size, and every code unit restored as it was.
class TestDraftStore : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_state = std::make_unique<QTemporaryDir>(); }

    void setAsideTextIsRestoredExactly_data();
    void setAsideTextIsRestoredExactly();
    void wholeTextRecordKeepsEveryCodeUnit_data();
    void wholeTextRecordKeepsEveryCodeUnit();
    void draftOfAnEarlierVersionIsRestored();
    void damagedUtf8RecordIsNotTakenForText_data();
    void damagedUtf8RecordIsNotTakenForText();
    void hostileCountsEndTheDraft_data();
    void hostileCountsEndTheDraft();
    void aDraftIsNamedAsAnEarlierRunsAre();

private:
    QString folder() const { return m_state->filePath(QStringLiteral("quillet")); }
    std::unique_ptr<QTemporaryDir> m_state;
};

namespace {

const QString NotesPath = QStringLiteral("/home/someone/Notes.txt");

// A text of `size` code units of ordinary words.
QString words(qsizetype size)
{
    return QString::fromLatin1(NoteFiles::ordinaryLines(size, " "));
}

// The bytes a text takes in a whole-text record: its UTF-8 when it is valid UTF-16,
// else its UTF-16.
qint64 bytesKept(const QString &text)
{
    return text.isValidUtf16() ? text.toUtf8().size() : text.size() * 2;
}

// The texts a whole-text record must keep.
void addTexts()
{
    QTest::addColumn<QString>("raw");
    const auto row = [](const char *name, const QString &raw) { QTest::newRow(name) << raw; };
    row("ASCII", words(3 * DraftStore::Piece + 5));
    // The pair of U+1F36E across the end of the first piece.
    row("emoji split at a piece boundary",
        words(DraftStore::Piece - 1) + QStringLiteral("\U0001F36E") + words(100) + QStringLiteral("\U0001F36E"));
    row("CR LF, CR, LF and NUL", QStringLiteral("a\r\nb\rc\nd") + QChar(0) + QStringLiteral("e\u2029\0"));
    row("byte-order mark first", QStringLiteral("\uFEFF\uFEFFtext\u00E9\u20AC"));
    row("lone high surrogate", QStringLiteral("a") + QChar(0xD83C) + QStringLiteral("b"));
    row("lone low surrogate last", QStringLiteral("a") + QChar(0xDF6E));
    row("lone high surrogate at a piece boundary", words(DraftStore::Piece - 1) + QChar(0xD83C) + QStringLiteral("b"));
    row("lone high surrogate last", words(DraftStore::Piece - 1) + QChar(0xD83C));
}

std::optional<DraftFormat::Draft> readDraft(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return std::nullopt;
    return DraftFormat::read(buffer);
}

// A draft of batches, each closed by a mark with the checksum of its bytes.
struct Batches
{
    QByteArray file;
    quint32 checksum = 0;

    Batches() { add(DraftFormat::header(NotesPath, {FileVersion::Unknown, 0, {}}, {}, true)); }
    void add(const QByteArray &bytes)
    {
        file += bytes;
        checksum = DraftFormat::checksum(bytes, checksum);
    }
    void mark(qsizetype length)
    {
        file += DraftFormat::markRecord(1000, length, QStringLiteral("\n"), checksum);
        checksum = 0;
    }
};

} // namespace

void TestDraftStore::setAsideTextIsRestoredExactly_data()
{
    addTexts();
}

void TestDraftStore::setAsideTextIsRestoredExactly()
{
    QFETCH(QString, raw);
    const DraftStore store(folder(), NotesPath);
    QTextDocument document;
    document.setPlainText(raw);
    // From a text whole, and from a document a piece at a time.
    for (const bool pieces : {false, true}) {
        const QString text = pieces ? document.toRawText() : raw;
        QCOMPARE(text.isValidUtf16(), raw.isValidUtf16()); // the document keeps a lone surrogate
        const QString path
            = pieces ? store.keepAside(document, QStringLiteral("\r\n")) : store.keepAside(raw, QStringLiteral("\r\n"));
        QVERIFY(!path.isEmpty());
        // The text's own bytes and little more: the header and the mark.
        const qint64 size = QFileInfo(path).size();
        QVERIFY2(size >= bytesKept(text) && size < bytesKept(text) + 200,
                 qPrintable(QStringLiteral("%1 bytes for %2").arg(size).arg(bytesKept(text))));

        const QList<DraftStore::Orphan> orphans = store.orphans(QString());
        QCOMPARE(orphans.size(), 1);
        QVERIFY(orphans[0].draft);
        QVERIFY(orphans[0].draft->setAside);
        QCOMPARE(orphans[0].draft->lineBreak, QStringLiteral("\r\n"));
        QVERIFY(orphans[0].draft->raw == text); // QCOMPARE would print megabytes
        QVERIFY(QFile::remove(path));
    }
}

void TestDraftStore::wholeTextRecordKeepsEveryCodeUnit_data()
{
    addTexts();
}

void TestDraftStore::wholeTextRecordKeepsEveryCodeUnit()
{
    // As the window's own draft writes a whole text.
    QFETCH(QString, raw);
    Batches draft;
    const QByteArray record = DraftFormat::textRecord(raw);
    QVERIFY(record.size() >= bytesKept(raw) && record.size() < bytesKept(raw) + 20);
    draft.add(record);
    draft.mark(raw.size());
    const std::optional<DraftFormat::Draft> read = readDraft(draft.file);
    QVERIFY(read);
    QVERIFY(read->raw == raw);
}

void TestDraftStore::draftOfAnEarlierVersionIsRestored()
{
    // Set aside by a Quillet that kept every whole text as UTF-16.
    const DraftStore store(folder(), NotesPath);
    const QString path = store.newDraftPath();
    QVERIFY(QDir().mkpath(folder()));
    QVERIFY(QFile::copy(QStringLiteral(QUILLET_FIXTURES "/drafts/setaside-utf16.draft"), path));

    const QList<DraftStore::Orphan> orphans = store.orphans(QString());
    QCOMPARE(orphans.size(), 1);
    QVERIFY(orphans[0].draft);
    QCOMPARE(orphans[0].draft->raw,
             QStringLiteral("old\u2029text\r\n") + QChar(0) + QStringLiteral("\U0001F36E\u00E9"));
    QVERIFY(orphans[0].draft->setAside);
    QCOMPARE(orphans[0].draft->lineBreak, QStringLiteral("\r\n"));
    QCOMPARE(orphans[0].draft->lastEdit.toMSecsSinceEpoch(), qint64(1700000000000));
}

void TestDraftStore::damagedUtf8RecordIsNotTakenForText_data()
{
    // A second batch's UTF-8 record, its length field and its bytes; the checksum is
    // over the bytes as given, unless told.
    QTest::addColumn<QByteArray>("size");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("checksumRight");
    QTest::newRow("intact") << QByteArray("5") << QByteArray("caf\xC3\xA9") << true;
    QTest::newRow("length one short") << QByteArray("4") << QByteArray("caf\xC3\xA9") << true;
    QTest::newRow("length one over") << QByteArray("6") << QByteArray("caf\xC3\xA9") << true;
    QTest::newRow("length in code units") << QByteArray("2") << QByteArray("\xF0\x9F\x8D\xAE") << true;
    QTest::newRow("checksum wrong") << QByteArray("5") << QByteArray("caf\xC3\xA9") << false;
    QTest::newRow("character cut short") << QByteArray("4") << QByteArray("caf\xC3") << true;
    QTest::newRow("not UTF-8") << QByteArray("5") << QByteArray("caf\xE9!") << true;
    QTest::newRow("surrogate in UTF-8") << QByteArray("5")
                                        << QByteArray("a\xED\xA0\xBC"
                                                      "b")
                                        << true;
}

void TestDraftStore::damagedUtf8RecordIsNotTakenForText()
{
    QFETCH(QByteArray, size);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, checksumRight);
    Batches draft;
    draft.add(DraftFormat::textRecord(u"first"));
    draft.mark(5);
    // The length a reader that let the damage through would find.
    const QString lenient = QString::fromUtf8(bytes);
    draft.add("utf8 " + size + '\n' + bytes + '\n');
    if (!checksumRight)
        draft.checksum ^= 1;
    draft.mark(lenient.size());

    const std::optional<DraftFormat::Draft> read = readDraft(draft.file);
    QVERIFY(read);
    const bool intact = QByteArray(QTest::currentDataTag()) == "intact";
    QCOMPARE(read->raw, intact ? lenient : QStringLiteral("first"));
}

void TestDraftStore::hostileCountsEndTheDraft_data()
{
    // A second batch's record whose numbers overflow the arithmetic a reader does
    // with them (the sanitizers' build tells an overflow that happens to end well).
    QTest::addColumn<QByteArray>("record");
    QTest::newRow("text of the most code units") << QByteArray("text 9223372036854775807\nx\n");
    QTest::newRow("edit of the most code units") << QByteArray("edit 0 0 9223372036854775807\nx\n");
    QTest::newRow("edit whose place and removal wrap")
        << QByteArray("edit 9223372036854775807 9223372036854775807 0\n\n");
}

void TestDraftStore::hostileCountsEndTheDraft()
{
    QFETCH(QByteArray, record);
    Batches draft;
    draft.add(DraftFormat::textRecord(u"first"));
    draft.mark(5);
    draft.add(record);
    draft.mark(0);
    const std::optional<DraftFormat::Draft> read = readDraft(draft.file);
    QVERIFY(read);
    QCOMPARE(read->raw, QStringLiteral("first"));
}

void TestDraftStore::aDraftIsNamedAsAnEarlierRunsAre()
{
    // The start that drafts on disk already have in their names (NoteKey), and that an
    // earlier run's draft is found by: another would leave them behind.
    const DraftStore store(folder(), NotesPath);
    QVERIFY(QFileInfo(store.newDraftPath()).fileName().startsWith(u"1ce943cb5b3500e11e539a11921b133e."));
}

QTEST_MAIN(TestDraftStore)
#include "tst_draftstore.moc"
