// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/trustedpath.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// Files in the program's folder that no other user could have put there or changed.
class TestTrustedPath : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheUserOrRootAndNoOtherWriterPass_data();
    void onlyTheUserOrRootAndNoOtherWriterPass();
    void opensOnlyARegularFileInAFolderThatPasses_data();
    void opensOnlyARegularFileInAFolderThatPasses();
};

void TestTrustedPath::onlyTheUserOrRootAndNoOtherWriterPass_data()
{
    QTest::addColumn<uint>("owner");
    QTest::addColumn<uint>("mode");
    QTest::addColumn<bool>("passes");

    // The user is 1000 throughout.
    QTest::newRow("the user's file") << 1000u << uint(S_IFREG | 0644) << true;
    QTest::newRow("root's file, as a package installs it") << 0u << uint(S_IFREG | 0644) << true;
    QTest::newRow("root's folder") << 0u << uint(S_IFDIR | 0755) << true;
    QTest::newRow("another user's file") << 1001u << uint(S_IFREG | 0644) << false;
    QTest::newRow("another user's folder, closed to all") << 1001u << uint(S_IFDIR | 0700) << false;
    QTest::newRow("a file its group may write") << 1000u << uint(S_IFREG | 0664) << false;
    QTest::newRow("a file anyone may write") << 0u << uint(S_IFREG | 0646) << false;
    QTest::newRow("a sticky folder open to everyone, like /tmp") << 0u << uint(S_IFDIR | 01777) << false;
}

void TestTrustedPath::onlyTheUserOrRootAndNoOtherWriterPass()
{
    QFETCH(uint, owner);
    QFETCH(uint, mode);
    QFETCH(bool, passes);
    struct stat info = {};
    info.st_uid = uid_t(owner);
    info.st_gid = 1000;
    info.st_mode = mode_t(mode);
    QCOMPARE(TrustedPath::passes(info, 1000), passes);
}

void TestTrustedPath::opensOnlyARegularFileInAFolderThatPasses_data()
{
    QTest::addColumn<QString>("what"); // what lies at the name
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<bool>("opened");

    QTest::newRow("a file of the user's") << "file" << 0755 << true;
    QTest::newRow("the same in a folder its group may write") << "file" << 0775 << false;
    QTest::newRow("nothing") << "" << 0755 << false;
    QTest::newRow("a link to a file of the user's") << "link" << 0755 << false;
    // Refused without waiting for a writer.
    QTest::newRow("a FIFO") << "fifo" << 0755 << false;
    QTest::newRow("a folder") << "folder" << 0755 << false;
}

void TestTrustedPath::opensOnlyARegularFileInAFolderThatPasses()
{
    QFETCH(QString, what);
    QFETCH(int, folderMode);
    QFETCH(bool, opened);

    QTemporaryDir folder;
    const QString path = folder.filePath("installed-copy");
    const QByteArray bytes = QFile::encodeName(path);
    QFile file(folder.filePath("file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("marker");
    file.close();
    if (what == "file")
        QVERIFY(QFile::rename(file.fileName(), path));
    else if (what == "link")
        QVERIFY(QFile::link(file.fileName(), path));
    else if (what == "fifo")
        QCOMPARE(::mkfifo(bytes.constData(), 0644), 0);
    else if (what == "folder")
        QCOMPARE(::mkdir(bytes.constData(), 0755), 0);
    QCOMPARE(::chmod(QFile::encodeName(folder.path()).constData(), mode_t(folderMode)), 0);

    QString problem;
    const int fd = TrustedPath::open(folder.path(), "installed-copy", ::geteuid(), problem);
    QCOMPARE(fd >= 0, opened);
    QCOMPARE(problem.isEmpty(), opened);
    if (fd >= 0) {
        char read[16] = {};
        QCOMPARE(::read(fd, read, sizeof read), qsizetype(6));
        QCOMPARE(QByteArray(read), QByteArray("marker"));
        ::close(fd);
    }
}

QTEST_MAIN(TestTrustedPath)
#include "tst_trustedpath.moc"
