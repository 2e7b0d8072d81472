// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "actingasnobody.h"
#include "files/apppath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The program's folder and the paths in it.
class TestAppPath : public QObject
{
    Q_OBJECT

private slots:
    void appPath();
    void installedOnlyByAMarkerNoOtherUserCouldPut_data();
    void installedOnlyByAMarkerNoOtherUserCouldPut();
};

void TestAppPath::appPath()
{
    // The running executable's folder, without a trailing separator.
    const QString ours = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
    QCOMPARE(AppPath().path(), QDir::toNativeSeparators(ours));
    QCOMPARE(AppPath().notesPath(), QDir::toNativeSeparators(ours + "/Notes.txt"));

    QCOMPARE(AppPath().problem(), QString());

    QCOMPARE(AppPath("/srv/notes #1 [a]/").path(), QStringLiteral("/srv/notes #1 [a]"));
    QCOMPARE(AppPath("/srv/notes #1 [a]").notesPath(), QStringLiteral("/srv/notes #1 [a]/Notes.txt"));
    QCOMPARE(AppPath("/srv/notes").chimePath(), QStringLiteral("/srv/notes/tada.wav"));

    // A folder whose name is valid UTF-8 is found; one that is not has no name that
    // would reach it, so it has none at all rather than another file's.
    QCOMPARE(AppPath::folderOfExecutable("/srv/caf\xC3\xA9/quillet"),
             std::optional<QString>(QStringLiteral("/srv/café")));
    QCOMPARE(AppPath::folderOfExecutable("/srv/caf\xE9/quillet"), std::nullopt);
    QCOMPARE(AppPath::folderOfExecutable("/srv/ok/\xFF\xFE/quillet"), std::nullopt);
}

void TestAppPath::installedOnlyByAMarkerNoOtherUserCouldPut_data()
{
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("markerMode");
    QTest::addColumn<QString>("ofAnotherUser"); // "folder", "marker" or neither
    QTest::addColumn<bool>("installed");

    QTest::newRow("the user's own install") << 0755 << 0644 << "" << true;
    QTest::newRow("planted in a sticky folder open to everyone") << 01777 << 0644 << "" << false;
    QTest::newRow("planted in a folder its group may write") << 0775 << 0644 << "" << false;
    QTest::newRow("a marker anyone may write") << 0755 << 0666 << "" << false;
    QTest::newRow("another user's marker") << 0755 << 0644 << "marker" << false;
    QTest::newRow("in another user's folder") << 0755 << 0644 << "folder" << false;
}

void TestAppPath::installedOnlyByAMarkerNoOtherUserCouldPut()
{
    QFETCH(int, folderMode);
    QFETCH(int, markerMode);
    QFETCH(QString, ofAnotherUser);
    QFETCH(bool, installed);
    if (!ofAnotherUser.isEmpty() && geteuid() != 0)
        QSKIP("only root can give a file to another user");

    QTemporaryDir program, data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    const QString marker = program.filePath(AppPath::InstalledMarker);
    QFile file(marker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QCOMPARE(::chmod(QFile::encodeName(marker).constData(), mode_t(markerMode)), 0);
    QCOMPARE(::chmod(QFile::encodeName(program.path()).constData(), mode_t(folderMode)), 0);
    if (!ofAnotherUser.isEmpty()) {
        const QString given = ofAnotherUser == "folder" ? program.path() : marker;
        QCOMPARE(::chown(QFile::encodeName(given).constData(), ActingAsNobody::Nobody, gid_t(-1)), 0);
    }

    const AppPath appPath(program.path());
    QCOMPARE(appPath.isInstalled(), installed);
    // Otherwise the note is where any copy keeps it, and no one else's is brought in.
    QCOMPARE(appPath.notesPath(), installed ? data.filePath("quillet/Notes.txt") : program.filePath("Notes.txt"));
}

QTEST_MAIN(TestAppPath)
#include "tst_apppath.moc"
