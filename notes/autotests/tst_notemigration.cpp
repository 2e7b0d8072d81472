// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "actingasnobody.h"
#include "files/apppath.h"
#include "notefiles.h"
#include "notes/notemigration.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The note an older install kept beside the program, brought into the user's data
// folder by an installed copy.
class TestNoteMigration : public QObject
{
    Q_OBJECT

private slots:
    void onlyANoteNoOtherUserCouldHaveWrittenIsBrought_data();
    void onlyANoteNoOtherUserCouldHaveWrittenIsBrought();
};

void TestNoteMigration::onlyANoteNoOtherUserCouldHaveWrittenIsBrought_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ofAnotherUser");
    QTest::addColumn<bool>("brought");

    QTest::newRow("the user's own note") << 0644 << false << true;
    QTest::newRow("a note its group may write") << 0664 << false << false;
    QTest::newRow("a note anyone may write") << 0646 << false << false;
    QTest::newRow("another user's note") << 0644 << true << false;
}

void TestNoteMigration::onlyANoteNoOtherUserCouldHaveWrittenIsBrought()
{
    QFETCH(int, mode);
    QFETCH(bool, ofAnotherUser);
    QFETCH(bool, brought);
    if (ofAnotherUser && geteuid() != 0)
        QSKIP("only root can give a file to another user");

    QTemporaryDir program, data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QVERIFY(NoteFiles::write(program.filePath(AppPath::InstalledMarker), ""));
    const QString older = program.filePath("Notes.txt");
    QVERIFY(NoteFiles::write(older, "the older note"));
    QCOMPARE(::chmod(QFile::encodeName(older).constData(), mode_t(mode)), 0);
    if (ofAnotherUser)
        QCOMPARE(::chown(QFile::encodeName(older).constData(), ActingAsNobody::Nobody, gid_t(-1)), 0);

    QVERIFY(NoteMigration::bringOlderNote(AppPath(program.path())));
    const QString userNote = data.filePath("quillet/Notes.txt");
    QCOMPARE(QFileInfo::exists(userNote), brought);
    if (brought)
        QCOMPARE(NoteFiles::read(userNote), QByteArray("the older note"));
    QCOMPARE(NoteFiles::read(older), QByteArray("the older note"));
}

QTEST_MAIN(TestNoteMigration)
#include "tst_notemigration.moc"
