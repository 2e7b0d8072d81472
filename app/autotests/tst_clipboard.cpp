// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/textbox.h"
#include "conventions/ui/toolkitfont.h"
#include "loadedwindow.h"
#include "notefiles.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Cut, copy and paste keep every character of the note: what the clipboard gives
// another program, and what a paste puts in and a save writes, is the note's own
// text, line breaks given to other programs as LF.
class TestClipboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolkitFont::useDefaultFont(); }
    void everyCharacterGoesThroughTheClipboard_data();
    void everyCharacterGoesThroughTheClipboard();
    void pastedStandInsAreTold_data();
    void pastedStandInsAreTold();
};

namespace {

void keys(TextBox &notes, const QList<Qt::Key> &keys)
{
    for (Qt::Key key : keys)
        QTest::keyClick(&notes, key, key == Qt::Key_Delete ? Qt::NoModifier : Qt::ControlModifier);
}

} // namespace

void TestClipboard::everyCharacterGoesThroughTheClipboard_data()
{
    QTest::addColumn<QByteArray>("note");
    QTest::newRow("a no-break space") << QStringLiteral("a\u00A0b").toUtf8();
    QTest::newRow("a line separator") << QStringLiteral("a\u2028b").toUtf8();
    QTest::newRow("a paragraph separator") << QStringLiteral("a\u2029b").toUtf8();
    QTest::newRow("frame start and end") << QStringLiteral("\uFDD0a\uFDD1").toUtf8();
    QTest::newRow("a surrogate pair") << QStringLiteral("\U0001F36E!").toUtf8();
    QTest::newRow("a CR LF note") << QByteArray("one\r\ntwo\u00A0\r\n");
    QTest::newRow("a CR note") << QByteArray("one\rtwo\r");
    QTest::newRow("NUL") << QByteArray("a\0b", 3);
}

void TestClipboard::everyCharacterGoesThroughTheClipboard()
{
    QFETCH(QByteArray, note);
    QTemporaryDir folder;
    const QString notesPath = folder.filePath("Notes.txt");
    QVERIFY(NoteFiles::write(notesPath, note));
    LoadedWindow loaded(folder.path());
    QVERIFY(loaded.waitForNote());
    TextBox &notes = loaded.window.noteEdit();
    const QString saved = notes.note().text(); // what a save writes
    QCOMPARE(saved.toUtf8(), note);

    // Copied out to another program.
    keys(notes, {Qt::Key_A, Qt::Key_C});
    QClipboard &clipboard = *QGuiApplication::clipboard();
    QCOMPARE(clipboard.text(), QString(saved).replace(notes.note().lineBreak(), QStringLiteral("\n")));
    // A program that would rather take HTML is offered none that could hold the stand-ins.
    QVERIFY(!clipboard.mimeData()->hasHtml());

    // Cut, pasted back within the window, and saved.
    keys(notes, {Qt::Key_A, Qt::Key_X});
    QCOMPARE(notes.note().text(), QString());
    keys(notes, {Qt::Key_V, Qt::Key_S});
    QCOMPARE(NoteFiles::read(notesPath), note);

    // Pasted in from another program, with the note's own line breaks.
    clipboard.setText(QString::fromUtf8(note));
    keys(notes, {Qt::Key_A, Qt::Key_Delete});
    QCOMPARE(notes.note().text(), QString());
    keys(notes, {Qt::Key_V, Qt::Key_S});
    QCOMPARE(NoteFiles::read(notesPath), note);
    QCOMPARE(loaded.test.messages->errors, QStringList());
}

// The stand-ins cannot come in as themselves: the user is told when a paste or a
// pasted file brings one in, as when a loaded note does.
void TestClipboard::pastedStandInsAreTold_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<bool>("asFile"); // the text in a file whose address is pasted
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("told");
    QTest::newRow("U+FDD2") << QStringLiteral("a\uFDD2b") << false << QStringLiteral("a\u2029b") << true;
    QTest::newRow("U+FDD3 and U+FDD4") << QStringLiteral("\uFDD3a\uFDD4") << false << QStringLiteral("\uFDD0a\uFDD1")
                                       << true;
    QTest::newRow("in a file") << QStringLiteral("a\uFDD4") << true << QStringLiteral("a\uFDD1") << true;
    QTest::newRow("what they stand in for")
        << QStringLiteral("\u2029\uFDD0\uFDD1") << false << QStringLiteral("\u2029\uFDD0\uFDD1") << false;
}

void TestClipboard::pastedStandInsAreTold()
{
    QFETCH(QString, pasted);
    QFETCH(bool, asFile);
    QFETCH(QString, saved);
    QFETCH(bool, told);
    QTemporaryDir folder;
    const QString notesPath = folder.filePath("Notes.txt");
    QVERIFY(NoteFiles::write(notesPath, ""));
    LoadedWindow loaded(folder.path());
    QVERIFY(loaded.waitForNote());
    auto *mime = new QMimeData;
    if (asFile) {
        const QString pastedPath = folder.filePath("pasted.txt");
        QVERIFY(NoteFiles::write(pastedPath, pasted.toUtf8()));
        mime->setUrls({QUrl::fromLocalFile(pastedPath)});
    } else {
        mime->setText(pasted);
    }
    QGuiApplication::clipboard()->setMimeData(mime);
    keys(loaded.window.noteEdit(), {Qt::Key_V, Qt::Key_S});
    QCOMPARE(NoteFiles::read(notesPath), saved.toUtf8());
    const QStringList &errors = loaded.test.messages->errors;
    QCOMPARE(errors.size(), told ? 1 : 0);
    if (told)
        QVERIFY2(errors[0].contains("U+FDD2"), qPrintable(errors[0]));
}

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
