// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "actingasnobody.h"
#include "controls/commandbutton.h"
#include "controls/textbox.h"
#include "conventions/toolkiterror.h"
#include "conventions/ui/documentview.h"
#include "conventions/ui/toolkitfont.h"
#include "conventions/viewframe.h"
#include "files/textdecoding.h"
#include "loadedwindow.h"
#include "notefiles.h"
#include "notes/notefilestate.h"
#include "notes/noteloader.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The note goes from a file beside the program, through the real document view and
// loader, into the real text area.
class TestLoading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolkitFont::useDefaultFont(); }
    void loadsTheNote_data();
    void loadsTheNote();
    void missingNoteLeavesTheAreaEmpty();
    void unreadableNoteIsReported_data();
    void unreadableNoteIsReported();
    void noteHoldingAStandInIsToldAtLoad();
    void textTypedBeforeTheLoadIsReplaced();
    void installedCopyKeepsEachUsersNoteInTheirDataFolder_data();
    void installedCopyKeepsEachUsersNoteInTheirDataFolder();
};

void TestLoading::loadsTheNote_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("shown");     // one line of the text area to each LF
    QTest::addColumn<QString>("lineBreak"); // what text() gives back line breaks as

    const QString lf = QStringLiteral("\n"), crlf = QStringLiteral("\r\n"), cr = QStringLiteral("\r");
    QTest::newRow("plain") << "program" << QByteArray("Buy milk\n") << "Buy milk\n" << lf;
    QTest::newRow("empty") << "program" << QByteArray() << "" << lf;
    QTest::newRow("CR LF") << "program" << QByteArray("one\r\ntwo\r\n") << "one\ntwo\n" << crlf;
    QTest::newRow("LF") << "program" << QByteArray("one\ntwo\n") << "one\ntwo\n" << lf;
    QTest::newRow("CR") << "program" << QByteArray("one\rtwo") << "one\ntwo" << cr;
    QTest::newRow("no final line break") << "program" << QByteArray("one\r\ntwo") << "one\ntwo" << crlf;
    QTest::newRow("ampersand and angle brackets") << "program" << QByteArray("a < b & c > d") << "a < b & c > d" << lf;
    QTest::newRow("tags and entities written in the note")
        << "program" << QByteArray("<PRE>x</PRE> &amp; &lt;pre&gt; <pre>") << "<PRE>x</PRE> &amp; &lt;pre&gt; <pre>"
        << lf;
    QTest::newRow("UTF-8 accents and emoji")
        << "program" << QByteArray("Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9\x65 \xF0\x9F\x8D\xAE")
        << QStringLiteral("Crème brûlée \U0001F36E") << lf;
    QTest::newRow("Windows-1252 bytes") << "program" << QByteArray("na\xEFve \x93quotes\x94 \x80 5")
                                        << QStringLiteral("naïve “quotes” € 5") << lf;
    QTest::newRow("byte-order mark") << "program" << QByteArray("\xEF\xBB\xBFmarked") << "marked" << lf;
    QTest::newRow("no-break space kept") << "program" << QByteArray("a\xC2\xA0\x62") << QStringLiteral("a\u00A0b")
                                         << lf;
    QTest::newRow("folder with # and [1]") << "notes #2 [1]" << QByteArray("still found") << "still found" << lf;
    QTest::newRow("folder with ? and *") << "what? *" << QByteArray("found") << "found" << lf;
    // Kept as characters, not taken for the editor's own paragraph and frame separators.
    QTest::newRow("U+2029, U+FDD0 and U+FDD1") << "program" << QStringLiteral("a\u2029b\uFDD0c\uFDD1").toUtf8()
                                               << QStringLiteral("a\u2029b\uFDD0c\uFDD1") << lf;

    // A large note comes in pieces; what lies across their ends must come in whole.
    const qsizetype piece = TextDecoding::PieceSize;
    QTest::newRow("CR LF across two pieces")
        << "program" << QByteArray(piece - 1, 'x') + "\r\ny" << QString(piece - 1, u'x') + "\ny" << crlf;
    QTest::newRow("an emoji across two pieces") << "program" << QByteArray(piece - 2, 'x') + "\xF0\x9F\x8D\xAE"
                                                << QString(piece - 2, u'x') + "\U0001F36E" << lf;
    QTest::newRow("an entity's character across two pieces")
        << "program" << QByteArray(piece - 1, 'x') + "&<>" << QString(piece - 1, u'x') + "&<>" << lf;
    QTest::newRow("a byte that is not UTF-8 in a later piece")
        << "program" << QByteArray("caf\xC3\xA9 ") + QByteArray(piece, 'x') + "\xE9"
        << QStringLiteral("caf\u00C3\u00A9 ") + QString(piece, u'x') + u'\u00E9' << lf;
}

void TestLoading::loadsTheNote()
{
    QFETCH(QString, folderName);
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);
    QFETCH(QString, lineBreak);

    QTemporaryDir root;
    const QString folder = root.filePath(folderName);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(NoteFiles::write(folder + "/Notes.txt", file));

    LoadedWindow loaded(folder);
    QVERIFY(loaded.waitForNote());
    TextBox &notes = loaded.window.noteEdit();
    QCOMPARE(notes.blockCount(), shown.count(u'\n') + 1);
    QCOMPARE(notes.note().text(), QString(shown).replace(u'\n', lineBreak));
    QCOMPARE(loaded.test.messages->errors, QStringList());
}

void TestLoading::missingNoteLeavesTheAreaEmpty()
{
    QTemporaryDir folder;
    LoadedWindow loaded(folder.path());
    QVERIFY(loaded.waitForNote());
    QCOMPARE(loaded.completions[1][1].value<QVariant>().toString(), ViewDocument::errorUrl());
    QCOMPARE(loaded.window.note().text(), QString());
    QCOMPARE(loaded.test.messages->errors, QStringList());
    QVERIFY(loaded.test.exits->isEmpty());
}

void TestLoading::unreadableNoteIsReported_data()
{
    QTest::addColumn<bool>("folderInPlaceOfFile");
    QTest::newRow("a file the user may not read") << false;
    QTest::newRow("a folder in place of the file") << true;
}

void TestLoading::unreadableNoteIsReported()
{
    QFETCH(bool, folderInPlaceOfFile);

    QTemporaryDir folder;
    const QString notesPath = folder.filePath("Notes.txt");
    if (folderInPlaceOfFile) {
        QVERIFY(QDir().mkdir(notesPath));
    } else {
        QVERIFY(NoteFiles::write(notesPath, "secret"));
        QVERIFY(chown(notesPath.toLocal8Bit(), ActingAsNobody::actingUser(), gid_t(-1)) == 0);
        QVERIFY(QFile::setPermissions(notesPath, QFile::WriteOwner));
        QVERIFY(QFile::setPermissions(folder.path(), QFile::Permissions(0x7777)));
    }

    ActingAsNobody nobody;
    LoadedWindow loaded(folder.path());
    QVERIFY(loaded.waitForNote());
    QCOMPARE(loaded.window.note().text(), QString());
    QCOMPARE(loaded.test.messages->errors.size(), 1);
    const QString message = loaded.test.messages->errors.first();
    QVERIFY2(message.contains("could not be read") && message.contains(notesPath), qPrintable(message));
    QCOMPARE(loaded.test.messages->awayFromTheWindow, 0);
    QVERIFY(loaded.test.exits->isEmpty());
}

void TestLoading::noteHoldingAStandInIsToldAtLoad()
{
    // The character the text area holds U+2029 as cannot be kept as itself.
    QTemporaryDir folder;
    QVERIFY(NoteFiles::write(folder.filePath("Notes.txt"), QStringLiteral("x\uFDD2").toUtf8()));
    LoadedWindow loaded(folder.path());
    QVERIFY(loaded.waitForNote());
    QCOMPARE(loaded.test.messages->errors.size(), 1);
    QVERIFY2(loaded.test.messages->errors[0].contains("U+FDD2"), qPrintable(loaded.test.messages->errors[0]));
    QCOMPARE(loaded.test.messages->awayFromTheWindow, 0);
}

void TestLoading::textTypedBeforeTheLoadIsReplaced()
{
    QTemporaryDir folder;
    QVERIFY(NoteFiles::write(folder.filePath("Notes.txt"), "from the file"));

    LoadedWindow loaded(folder.path());
    QTest::keyClicks(&loaded.window.noteEdit(), "typed early");
    QCOMPARE(loaded.window.note().text(), QStringLiteral("typed early"));
    QVERIFY(loaded.waitForNote());
    QCOMPARE(loaded.window.note().text(), QStringLiteral("from the file"));
}

void TestLoading::installedCopyKeepsEachUsersNoteInTheirDataFolder_data()
{
    QTest::addColumn<QByteArray>("beside"); // the note an older install kept beside the program
    QTest::addColumn<QByteArray>("data");   // the user's note already in the data folder
    QTest::addColumn<QString>("shown");

    QTest::newRow("first start: nothing anywhere") << QByteArray() << QByteArray() << "";
    QTest::newRow("an older install's note is brought over") << QByteArray("older") << QByteArray() << "older";
    QTest::newRow("the user's own note wins") << QByteArray("older") << QByteArray("mine") << "mine";
}

void TestLoading::installedCopyKeepsEachUsersNoteInTheirDataFolder()
{
    QFETCH(QByteArray, beside);
    QFETCH(QByteArray, data);
    QFETCH(QString, shown);

    QTemporaryDir program, home;
    QVERIFY(NoteFiles::write(program.filePath(AppPath::InstalledMarker), ""));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    const QString userNote = home.filePath("quillet/Notes.txt");
    if (!beside.isEmpty())
        QVERIFY(NoteFiles::write(program.filePath("Notes.txt"), beside));
    if (!data.isEmpty()) {
        QVERIFY(QDir().mkpath(home.filePath("quillet")));
        QVERIFY(NoteFiles::write(userNote, data));
    }

    LoadedWindow loaded(program.path());
    QVERIFY(loaded.waitForNote());
    QCOMPARE(loaded.window.note().text(), shown);
    QTest::keyClicks(&loaded.window.noteEdit(), "+");
    QTest::mouseClick(&loaded.window.saveButton(), Qt::LeftButton);
    QCOMPARE(loaded.test.messages->errors, QStringList());
    QCOMPARE(NoteFiles::read(userNote), ("+" + shown).toUtf8());
    // A folder Quillet made for the note is as private as the drafts of it.
    if (data.isEmpty())
        QCOMPARE(QFile::permissions(home.filePath("quillet")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                                   | QFile::ReadUser | QFile::WriteUser
                                                                   | QFile::ExeUser);
    // The note beside the program is left as it was, and the sound is still looked for there.
    QCOMPARE(QFileInfo::exists(program.filePath("Notes.txt")), !beside.isEmpty());
    if (!beside.isEmpty())
        QCOMPARE(NoteFiles::read(program.filePath("Notes.txt")), beside);
    QCOMPARE(AppPath(program.path()).chimePath(), program.filePath("tada.wav"));
}

QTEST_MAIN(TestLoading)
#include "tst_loading.moc"
