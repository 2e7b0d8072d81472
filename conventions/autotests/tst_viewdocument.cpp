// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "conventions/viewdocument.h"
#include "notefiles.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestViewDocument : public QObject
{
    Q_OBJECT

private slots:
    void startLocationCompletesFirstAsAnEmptyDocument();
    void navigateReturnsBeforeTheDocumentCompletes();
    void rendersATextFile_data();
    void rendersATextFile();
    void unreadableAddressCompletesAnErrorDocument_data();
    void unreadableAddressCompletesAnErrorDocument();
};

void TestViewDocument::startLocationCompletesFirstAsAnEmptyDocument()
{
    QObject host;
    ViewDocument view(QStringLiteral("http:///"), &host);
    QSignalSpy completions(&view, &ViewDocument::documentComplete);
    QVERIFY(completions.wait());
    QCOMPARE(completions.count(), 1);
    QCOMPARE(completions[0][1].value<QVariant>(), QVariant(QStringLiteral("http:///")));
    auto *frame = completions[0][0].value<ViewFrame *>();
    QCOMPARE(frame->container(), &host);
    QCOMPARE(view.bodyInnerHtml(), QString());
}

void TestViewDocument::navigateReturnsBeforeTheDocumentCompletes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Notes.txt");
    QVERIFY(NoteFiles::write(path, "text"));
    QObject host;
    ViewDocument view(QStringLiteral("http:///"), &host);
    QSignalSpy completions(&view, &ViewDocument::documentComplete);

    view.navigate(path);
    QCOMPARE(completions.count(), 0);

    QTRY_COMPARE(completions.count(), 2);
    QCOMPARE(completions[0][1].value<QVariant>().toString(), QStringLiteral("http:///"));
    QCOMPARE(completions[1][1].value<QVariant>().toString(), path);
    QCOMPARE(view.bodyInnerHtml(), QStringLiteral("<PRE>text</PRE>"));
}

void TestViewDocument::rendersATextFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("body");

    QTest::newRow("empty") << QByteArray() << QStringLiteral("<PRE></PRE>");
    QTest::newRow("line breaks kept as they are")
        << QByteArray("a\r\nb\nc\rd\n") << QStringLiteral("<PRE>a\r\nb\nc\rd\n</PRE>");
    QTest::newRow("markup characters escaped")
        << QByteArray("a < b && c > \"d\" '<PRE>'")
        << QStringLiteral("<PRE>a &lt; b &amp;&amp; c &gt; \"d\" '&lt;PRE&gt;'</PRE>");
    QTest::newRow("an entity in the text") << QByteArray("&amp;") << QStringLiteral("<PRE>&amp;amp;</PRE>");
    QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9 \xF0\x9F\x98\x80 \xE6\x97\xA5")
                           << QStringLiteral("<PRE>café \U0001F600 日</PRE>");
    QTest::newRow("byte-order mark dropped") << QByteArray("\xEF\xBB\xBFhi") << QStringLiteral("<PRE>hi</PRE>");
    QTest::newRow("only the first byte-order mark is dropped")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFhi") << QStringLiteral("<PRE>\uFEFFhi</PRE>");
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9 \x80 \x93q\x94 \xA0|")
                                  << QStringLiteral("<PRE>café € \u201Cq\u201D \u00A0|</PRE>");
    QTest::newRow("Windows-1252 undefined bytes are kept")
        << QByteArray("\x81\x8D\x8F\x90\x9D") << QStringLiteral("<PRE>\u0081\u008D\u008F\u0090\u009D</PRE>");
    QTest::newRow("UTF-8 cut short reads as Windows-1252")
        << QByteArray("ok \xC3") << QStringLiteral("<PRE>ok \u00C3</PRE>");
    QTest::newRow("a late byte that is not UTF-8 makes all of it Windows-1252")
        << QByteArray("caf\xC3\xA9 and on, caf\xE9") << QStringLiteral("<PRE>caf\u00C3\u00A9 and on, caf\u00E9</PRE>");
}

void TestViewDocument::rendersATextFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, body);

    QTemporaryDir dir;
    const QString path = dir.filePath("note.txt");
    QVERIFY(NoteFiles::write(path, bytes));
    QObject host;
    ViewDocument view(QStringLiteral("http:///"), &host);
    QSignalSpy completions(&view, &ViewDocument::documentComplete);
    view.navigate(path);
    QTRY_COMPARE(completions.count(), 2);
    QCOMPARE(completions[1][1].value<QVariant>().toString(), path);
    QCOMPARE(view.bodyInnerHtml(), body);

    // In pieces, small enough to fall inside every sequence, entity and tag: the
    // same body, and no piece ends inside any of them.
    for (const qsizetype pieceSize : {1, 2, 3, 5}) {
        QString joined;
        view.bodyInnerHtmlInPieces(
            [&joined](QStringView piece) {
                QVERIFY2(piece.isEmpty() || !piece.back().isHighSurrogate(), "a piece ends inside a surrogate pair");
                const qsizetype amp = piece.lastIndexOf(u'&'), open = piece.lastIndexOf(u'<');
                QVERIFY2(amp < 0 || piece.indexOf(u';', amp) > amp, "a piece ends inside an entity");
                QVERIFY2(open < 0 || piece.indexOf(u'>', open) > open, "a piece ends inside a tag");
                joined += piece;
            },
            pieceSize);
        QCOMPARE(joined, body);
    }
}

void TestViewDocument::unreadableAddressCompletesAnErrorDocument_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("missing file") << QStringLiteral("missing.txt");
    QTest::newRow("a folder") << QStringLiteral("folder");
    QTest::newRow("empty address") << QString();
}

void TestViewDocument::unreadableAddressCompletesAnErrorDocument()
{
    QFETCH(QString, name);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    const QString address = name.isEmpty() ? QString() : dir.filePath(name);
    QObject host;
    ViewDocument view(QStringLiteral("http:///"), &host);
    QSignalSpy completions(&view, &ViewDocument::documentComplete);
    view.navigate(address);
    QTRY_COMPARE(completions.count(), 2);
    QCOMPARE(completions[1][1].value<QVariant>().toString(), ViewDocument::errorUrl());
    QVERIFY(ViewDocument::errorUrl() != address);
    QVERIFY(!view.bodyInnerHtml().startsWith("<PRE>"));
}

QTEST_GUILESS_MAIN(TestViewDocument)
#include "tst_viewdocument.moc"
