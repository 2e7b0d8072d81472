// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/textbox.h"
#include "document/textintake.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QUrl>

// A text going into the text area in pieces between the window's events: the same
// text as in one go, the text area closed to edits meanwhile, a paste one edit that
// Escape stops, and a file too large for the text area refused.
class TestTextIntake : public QObject
{
    Q_OBJECT

private slots:
    void piecesBetweenEventsGiveTheSameText_data();
    void piecesBetweenEventsGiveTheSameText();
    void noKeyReachesTheTextWhileItComesIn();
    void aPasteInPiecesIsOneEdit_data();
    void aPasteInPiecesIsOneEdit();
    void aFileLargerThanTheTextAreaHoldsIsRefused();
    void aFileThatHoldsMoreThanItSaidIsReadNoFurtherThanTheRoomLeft();
    void aPastedFileIsReadOffTheWindowsThread_data();
    void aPastedFileIsReadOffTheWindowsThread();
};

namespace {

// Every text in pieces, one piece between two of the window's events.
constexpr TextIntake::Pace PieceBySlice{0, 0};

TextFeed::Giver giving(const QStringList &pieces)
{
    return [pieces](const TextFeed::PieceTaker &take) {
        for (const QString &piece : pieces)
            take(piece);
    };
}

bool waitUntilIn(TextBox &box)
{
    return QTest::qWaitFor([&box] { return !box.note().intake().busy(); }, 10000);
}

} // namespace

void TestTextIntake::piecesBetweenEventsGiveTheSameText_data()
{
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<NoteDocument::Intake>("how");

    const QString big(NoteDocument::PieceSize - 1, u'x');
    const auto rows = [&](const char *name, const QStringList &pieces) {
        for (const auto &[how, what] :
             {std::pair{NoteDocument::Intake::Load, "load"}, std::pair{NoteDocument::Intake::Follow, "follow"},
              std::pair{NoteDocument::Intake::AsEdit, "as an edit"}})
            QTest::addRow("%s, %s", name, what) << pieces << how;
    };
    rows("CR LF split between pieces", {"one\r", "\ntwo\r", "\n"});
    rows("a lone CR ends a piece", {"one\r", "two\n"});
    rows("the text ends with CR", {"one\ntwo\r"});
    rows("an emoji split between pieces", {QStringLiteral("a") + QChar(0xD83C), QChar(0xDF6E) + QStringLiteral("\nb")});
    rows("stand-ins and the characters they stand for",
         {QStringLiteral("a\u2029b\uFDD0"), QStringLiteral("c\uFDD1\uFDD2\r"), QStringLiteral("\n\u00A0d")});
    rows("the first line break in a later piece", {"no break", " yet", "\rthen\n"});
    rows("nothing", {});
    rows("CR LF where a long piece is cut", {big + "\r\n" + big + "\r\n", big});
}

void TestTextIntake::piecesBetweenEventsGiveTheSameText()
{
    QFETCH(QStringList, pieces);
    QFETCH(NoteDocument::Intake, how);

    TextBox inOneGo, inPieces;
    for (TextBox *box : {&inOneGo, &inPieces}) {
        box->note().setText(QStringLiteral("an earlier text\r\nof two lines"));
        box->moveCursor(QTextCursor::End);
    }
    inOneGo.note().intake().start(how, giving(pieces), 0);
    QVERIFY(!inOneGo.note().intake().busy());

    inPieces.note().intake().setPace(PieceBySlice);
    inPieces.show();
    QSignalSpy said(&inPieces.note().intake(), &TextIntake::said);
    inPieces.note().intake().start(how, giving(pieces), 1);
    // Until it is all in: no edit, a busy pointer, and words saying so.
    QVERIFY(inPieces.note().intake().busy());
    QVERIFY(inPieces.isReadOnly());
    QCOMPARE(inPieces.viewport()->cursor().shape(), Qt::BusyCursor);
    QVERIFY(inPieces.busyWords().startsWith(u"The note is still loading"));
    QCOMPARE(said.value(0).value(0).toString(), QStringLiteral("The note is still loading…"));
    QVERIFY(waitUntilIn(inPieces));

    QCOMPARE(inPieces.note().text(), inOneGo.note().text());
    QCOMPARE(inPieces.document()->toRawText(), inOneGo.document()->toRawText());
    QCOMPARE(inPieces.note().lineBreak(), inOneGo.note().lineBreak());
    QCOMPARE(inPieces.note().loadedStandIns(), inOneGo.note().loadedStandIns());
    QCOMPARE(inPieces.document()->isModified(), false);
    QCOMPARE(inPieces.textCursor().position(), inOneGo.textCursor().position());
    // As an edit, one undo gives the earlier text back; a load cannot be undone.
    QCOMPARE(inPieces.document()->isUndoAvailable(), how == NoteDocument::Intake::AsEdit);
    if (how == NoteDocument::Intake::AsEdit) {
        inPieces.undo();
        QCOMPARE(inPieces.document()->toRawText(), QStringLiteral("an earlier text\u2029of two lines"));
    }
    QVERIFY(!inPieces.isReadOnly());
    QCOMPARE(inPieces.viewport()->cursor().shape(), Qt::IBeamCursor);
    QCOMPARE(inPieces.busyWords(), QString());
    QCOMPARE(said.last().value(0).toString(), QStringLiteral("The note is loaded."));
}

void TestTextIntake::noKeyReachesTheTextWhileItComesIn()
{
    TextBox box;
    box.note().intake().setPace(PieceBySlice);
    box.show();
    box.setFocus();
    const QStringList pieces{"first ", "second ", "third"};
    box.note().intake().start(NoteDocument::Intake::Load, giving(pieces), 1);
    QTest::keyClicks(&box, QStringLiteral("typed"));
    QTest::keyClick(&box, Qt::Key_Return);
    QVERIFY(waitUntilIn(box));
    QCOMPARE(box.note().text(), pieces.join(QString()));
    // Once it is in, keys reach it again.
    QTest::keyClicks(&box, QStringLiteral("typed"));
    QCOMPARE(box.note().text(), QStringLiteral("typed") + pieces.join(QString()));
}

void TestTextIntake::aPasteInPiecesIsOneEdit_data()
{
    QTest::addColumn<bool>("stopped"); // by Escape, after the first two pieces
    QTest::newRow("all of it") << false;
    QTest::newRow("stopped by Escape") << true;
}

void TestTextIntake::aPasteInPiecesIsOneEdit()
{
    QFETCH(bool, stopped);
    TextBox box;
    box.note().setText(QStringLiteral("before after"));
    box.note().intake().setPace(PieceBySlice);
    box.show();
    box.setFocus();
    QTextCursor at(box.document());
    at.setPosition(7);
    at.setPosition(12, QTextCursor::KeepAnchor); // "after", replaced
    box.setTextCursor(at);
    // Pieces given only as fast as the test lets them, so that Escape comes between.
    QStringList pieces;
    for (int i = 0; i < 6; ++i)
        pieces << QStringLiteral("piece %1\r").arg(i);
    QSignalSpy said(&box.note().intake(), &TextIntake::said);
    box.note().intake().paste(box.textCursor(), giving(pieces), 1);
    QVERIFY(box.busyWords().startsWith(u"Putting the text in"));
    QVERIFY(QTest::qWaitFor([&box] { return box.document()->toRawText().contains(u"piece 1"); }));
    if (stopped) {
        QTest::keyClick(&box, Qt::Key_Escape);
        QVERIFY(!box.note().intake().busy());
        QCOMPARE(said.last().value(0).toString(),
                 QStringLiteral("Stopped. What was put in is one edit, which Ctrl+Z takes back."));
        QVERIFY(!box.document()->toRawText().contains(u"piece 5"));
        QVERIFY(box.document()->toRawText().startsWith(u"before piece 0\u2029piece 1"));
    } else {
        QVERIFY(waitUntilIn(box));
        QCOMPARE(box.note().text(), QStringLiteral("before ") + pieces.join(QString()).replace(u'\r', u'\n'));
        QCOMPARE(box.note().lineBreak(), QStringLiteral("\n")); // a paste keeps the note's form
    }
    QVERIFY(box.document()->isModified());
    QVERIFY(!box.isReadOnly());
    box.undo();
    QCOMPARE(box.note().text(), QStringLiteral("before after"));
    QVERIFY(!box.document()->isUndoAvailable());
}

void TestTextIntake::aFileLargerThanTheTextAreaHoldsIsRefused()
{
    QTemporaryDir folder;
    QFile huge(folder.filePath("huge.txt"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QVERIFY(huge.resize(NoteDocument::MaxCharacters)); // sparse: no disk is filled
    huge.close();
    TextBox box;
    box.note().setText(QStringLiteral("kept"));
    QSignalSpy refused(&box, &TextBox::dropRefused);
    auto *mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(huge.fileName())});
    QGuiApplication::clipboard()->setMimeData(mime);
    box.paste();
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused[0][0].toString(),
             QStringLiteral("\"%1\" is too large to be put in the note: the text area holds at most 1073 million "
                            "characters.")
                 .arg(huge.fileName()));
    QVERIFY(!box.note().intake().busy());
    QCOMPARE(box.note().text(), QStringLiteral("kept"));
}

void TestTextIntake::aFileThatHoldsMoreThanItSaidIsReadNoFurtherThanTheRoomLeft()
{
    // The system's own account of this test, a regular file that says it is empty
    // and holds more than a kilobyte once read, as a file another user makes grow
    // once it was opened and checked.
    const QString grows = QStringLiteral("/proc/self/status");
    TextBox box;
    box.note().setText(QStringLiteral("kept"));
    box.setMaxCharacters(box.document()->characterCount() + 100);
    box.note().intake().setPace(PieceBySlice);
    QSignalSpy refused(&box, &TextBox::dropRefused);
    auto *mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(grows)});
    QGuiApplication::clipboard()->setMimeData(mime);
    box.paste();
    QVERIFY(waitUntilIn(box));
    QCOMPARE(refused.count(), 1);
    QCOMPARE(refused[0][0].toString(),
             QStringLiteral("\"%1\" is too large to be put in the note: the text area holds at most 0 million "
                            "characters.")
                 .arg(grows));
    QCOMPARE(box.note().text(), QStringLiteral("kept"));
}

void TestTextIntake::aPastedFileIsReadOffTheWindowsThread_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("problem"); // %1 the file's path; empty, none
    const QByteArray lines = QByteArray("a line of the file, \xC3\xA9t\xC3\xA9\r\n").repeated(20000);
    QTest::newRow("UTF-8 lines") << lines << QString();
    QTest::newRow("Windows-1252") << QByteArray("na\xEFve\r\n").repeated(60000) << QString();
    QTest::newRow("a NUL far in") << lines + QByteArray("\0", 1)
                                  << "\"%1\" is not a text file, so it is not put in the note.";
}

void TestTextIntake::aPastedFileIsReadOffTheWindowsThread()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, problem);
    QTemporaryDir folder;
    QFile pasted(folder.filePath("pasted.txt"));
    QVERIFY(pasted.open(QIODevice::WriteOnly));
    QCOMPARE(pasted.write(file), file.size());
    pasted.close();

    TextBox box;
    box.note().setText(QStringLiteral("note\n"));
    box.moveCursor(QTextCursor::End);
    box.note().intake().setPace(PieceBySlice);
    QSignalSpy refused(&box, &TextBox::dropRefused);
    auto *mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(pasted.fileName())});
    QGuiApplication::clipboard()->setMimeData(mime);
    box.paste();
    QVERIFY(box.note().intake().busy()); // the paste goes on after paste() returns
    QVERIFY(waitUntilIn(box));
    if (problem.isEmpty()) {
        QCOMPARE(refused.count(), 0);
        QString expected = QStringLiteral("note\n");
        expected += file.startsWith("na") ? QString::fromLatin1(file) : QString::fromUtf8(file);
        QCOMPARE(box.note().text(), expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        box.undo();
        QCOMPARE(box.note().text(), QStringLiteral("note\n"));
    } else {
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused[0][0].toString(), problem.arg(pasted.fileName()));
        QCOMPARE(box.note().text(), QStringLiteral("note\n"));
    }
}

QTEST_MAIN(TestTextIntake)
#include "tst_textintake.moc"
