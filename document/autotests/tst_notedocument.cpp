// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "document/notedocument.h"

#include <QStringEncoder>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::StringLiterals;

// The note's text apart from any view: in and out in pieces, line breaks in the note's own form, every character of
// a note kept.
class TestNoteDocument : public QObject
{
    Q_OBJECT

private slots:
    void textInPieces_data();
    void textInPieces();
    void setTextInPieces_data();
    void setTextInPieces();
    void aLongLineIsLaidOutOnlyWithItsFirstPieceAndWhole_data();
    void aLongLineIsLaidOutOnlyWithItsFirstPieceAndWhole();
};

void TestNoteDocument::textInPieces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("pieceSize");

    QTest::newRow("CR LF breaks across pieces") << QStringLiteral("ab\r\ncd\r\n\r\nef") << qsizetype(3);
    QTest::newRow("only line breaks, each grows") << QStringLiteral("\r\n\r\n\r\n\r\n") << qsizetype(1);
    QTest::newRow("emoji on a piece boundary") << QStringLiteral("ab\U0001F36Ecd\U0001F36E") << qsizetype(3);
    QTest::newRow("emoji filling pieces of one") << QStringLiteral("\U0001F36E\U0001F36E\n") << qsizetype(1);
    QTest::newRow("LF, one piece") << QStringLiteral("one\ntwo\n") << NoteDocument::PieceSize;
    QTest::newRow("empty") << QString() << qsizetype(4);
    // Characters the editor would take for its own separators.
    QTest::newRow("paragraph and frame separators")
        << QStringLiteral("a\u2029b\uFDD0c\uFDD1\u2029\r\n\u2028d") << qsizetype(2);
}

void TestNoteDocument::textInPieces()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, pieceSize);

    NoteDocument note;
    note.setText(text);
    QString joined;
    QByteArray encodedPieceByPiece;
    note.textInPieces(
        [&](QStringView piece) {
            QVERIFY(!piece.isEmpty());
            QVERIFY2(!piece.back().isHighSurrogate(), "a piece ends inside a surrogate pair");
            QVERIFY(piece.size() <= pieceSize * note.lineBreak().size() + 1);
            joined += piece;
            QStringEncoder encoder(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
            encodedPieceByPiece += encoder.encode(piece);
            QVERIFY(!encoder.hasError());
        },
        pieceSize);
    QCOMPARE(joined, text);
    QCOMPARE(note.text(), text);
    QCOMPARE(encodedPieceByPiece, text.toUtf8());
}

void TestNoteDocument::setTextInPieces_data()
{
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QString>("lineBreak"); // what text() gives line breaks back as

    const QString big(NoteDocument::PieceSize - 1, u'x');
    QTest::newRow("CR LF split between pieces") << QStringList{"one\r", "\ntwo\r", "\n"} << "\r\n";
    QTest::newRow("a lone CR ends a piece") << QStringList{"one\r", "two\n"} << "\r";
    QTest::newRow("the text ends with CR") << QStringList{"one\ntwo\r"} << "\n";
    QTest::newRow("empty pieces between CR and LF") << QStringList{"a\r", "", "", "\nb"} << "\r\n";
    QTest::newRow("the first line break in a later piece") << QStringList{"no break", " yet", "\rthen\n"} << "\r";
    QTest::newRow("an emoji split between pieces")
        << QStringList{QStringLiteral("a") + QChar(0xD83C), QChar(0xDF6E) + QStringLiteral("\nb")} << "\n";
    QTest::newRow("no line break") << QStringList{"just", " words"} << "\n";
    QTest::newRow("nothing") << QStringList{} << "\n";
    // Pieces longer than the editor is given at once.
    QTest::newRow("CR LF where a long piece is cut") << QStringList{big + "\r\n" + big + "\r\n"} << "\r\n";
    QTest::newRow("an emoji where a long piece is cut") << QStringList{big + "\U0001F36E" + big} << "\n";
    // A line of many pieces, part of it held back until it ends.
    QTest::newRow("a long line, CR LF split after it") << QStringList{big, big, big + "\r", "\nnext\r\nlast"} << "\r\n";
    QTest::newRow("a long line at the end") << QStringList{"first\n", big, big, big, big} << "\n";
    QTest::newRow("long lines between short ones")
        << QStringList{"a\n" + big, big, big + "\nb\n" + big, big, big, "\u2028" + big, big, "\n"} << "\n";
}

void TestNoteDocument::setTextInPieces()
{
    QFETCH(QStringList, pieces);
    QFETCH(QString, lineBreak);

    NoteDocument note;
    note.setText("an earlier text, with a change to undo");
    QTextCursor(&note.textDocument()).insertText("!");
    note.setTextInPieces([&pieces](const NoteDocument::PieceTaker &take) {
        for (const QString &piece : pieces)
            take(piece);
    });

    // The same document as Qt's own makes of the whole text.
    QTextDocument stock;
    stock.setPlainText(pieces.join(QString()));
    QCOMPARE(note.textDocument().toRawText(), stock.toRawText());
    QCOMPARE(note.textDocument().blockCount(), stock.blockCount());
    QCOMPARE(note.lineBreak(), lineBreak);
    QVERIFY(!note.textDocument().isUndoAvailable());
    QVERIFY(!note.textDocument().isModified());
    // Still a text that takes back what is typed next.
    QTextCursor(&note.textDocument()).insertText("typed");
    QVERIFY(note.textDocument().isUndoAvailable());
}

void TestNoteDocument::aLongLineIsLaidOutOnlyWithItsFirstPieceAndWhole_data()
{
    QTest::addColumn<NoteDocument::Intake>("how");
    QTest::newRow("load") << NoteDocument::Intake::Load;
    QTest::newRow("paste") << NoteDocument::Intake::Paste;
}

// The document lays out again each paragraph a slice changed: a line of many pieces
// changed at each slice would be laid out at each, its cost the square of its length.
void TestNoteDocument::aLongLineIsLaidOutOnlyWithItsFirstPieceAndWhole()
{
    QFETCH(NoteDocument::Intake, how);
    NoteDocument note;
    note.setText("before\n");
    const QString piece(NoteDocument::PieceSize, u'x');
    QTextCursor end(&note.textDocument());
    end.movePosition(QTextCursor::End);
    note.beginIntake(how, end);
    int changes = 0;
    connect(&note.textDocument(), &QTextDocument::contentsChange, &note, [&changes] { ++changes; });
    constexpr int Slices = 20;
    for (int i = 0; i < Slices; ++i) {
        note.beginSlice();
        note.takeIn(piece);
        note.endSlice();
    }
    note.endIntake();
    const QString whole = (how == NoteDocument::Intake::Paste ? u"before\n"_s : QString()) + piece.repeated(Slices);
    QCOMPARE(note.text(), whole);
    QCOMPARE(note.textDocument().lastBlock().length() - 1, NoteDocument::PieceSize * Slices);
    QVERIFY2(changes <= 2, qPrintable(QString::number(changes)));
}

QTEST_MAIN(TestNoteDocument)
#include "tst_notedocument.moc"
