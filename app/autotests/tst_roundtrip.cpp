// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/commandbutton.h"
#include "controls/textbox.h"
#include "conventions/ui/toolkitfont.h"
#include "loadedwindow.h"
#include "notefiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A note loaded through the real view and loader into the real text area, and saved
// unchanged, is written back as it was: byte for byte, except where a conversion is
// intended (Windows-1252 becomes UTF-8, a byte-order mark is dropped, mixed line
// breaks take the form of the first one).
class TestRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolkitFont::useDefaultFont(); }
    void savedUnchanged_data();
    void savedUnchanged();
};

void TestRoundTrip::savedUnchanged_data()
{
    QTest::addColumn<QByteArray>("note");
    QTest::addColumn<QByteArray>("saved");

    const QDir fixtures(QStringLiteral(QUILLET_FIXTURES "/roundtrip"));
    const QStringList names = fixtures.entryList({"*.txt"}, QDir::Files, QDir::Name);
    QVERIFY(!names.isEmpty());
    for (const QString &name : names) {
        const QByteArray note = NoteFiles::read(fixtures.filePath(name));
        const QString expected = fixtures.filePath(QString(name).replace(".txt", ".expected"));
        QTest::newRow(qPrintable(name)) << note << (QFile::exists(expected) ? NoteFiles::read(expected) : note);
    }

    const QByteArray tenMegabytes = NoteFiles::ordinaryLines(10 * 1024 * 1024);
    QTest::newRow("10 MB of lines") << tenMegabytes << tenMegabytes;
    const QByteArray oneLine = NoteFiles::ordinaryLines(2 * 1024 * 1024).replace('\n', ' ');
    QTest::newRow("2 MB on one line") << oneLine << oneLine;
}

void TestRoundTrip::savedUnchanged()
{
    QFETCH(QByteArray, note);
    QFETCH(QByteArray, saved);

    QTemporaryDir folder;
    const QString notesPath = folder.filePath("Notes.txt");
    QVERIFY(NoteFiles::write(notesPath, note));

    LoadedWindow loaded(folder.path());
    QVERIFY(loaded.waitForNote());
    QTest::mouseClick(&loaded.window.saveButton(), Qt::LeftButton);

    QCOMPARE(loaded.test.messages->errors, QStringList());
    const QByteArray written = NoteFiles::read(notesPath);
    QCOMPARE(written.size(), saved.size());
    QVERIFY(written == saved); // whole-note comparison; the size above says how far apart they are
}

QTEST_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"
