// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/trustedfolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Folders reached so that no other user chose them, walked by descriptor from /.
class TestTrustedFolder : public QObject
{
    Q_OBJECT

private slots:
    void opensOnlyAWayNoOtherUserChose_data();
    void opensOnlyAWayNoOtherUserChose();
    void opensOnlyARegularFileOfTheUsersOwn_data();
    void opensOnlyARegularFileOfTheUsersOwn();
};

namespace {

constexpr uid_t Other = 65534;

// Lays out `entries` in `base`, each "d:PATH:MODE", "l:PATH:TARGET", "f:PATH" or
// "p:PATH" (a FIFO), with ":other" after it for one another user owns. False, with
// the test skipped, when that needs root and this is not root.
bool layOut(const QString &base, const QStringList &entries)
{
    for (const QString &entry : entries) {
        const QStringList part = entry.split(u':');
        const QByteArray path = QFile::encodeName(base + u'/' + part[1]);
        bool made = false;
        if (part[0] == "d")
            made = ::mkdir(path.constData(), 0700) == 0 && ::chmod(path.constData(), part[2].toUInt(nullptr, 8)) == 0;
        else if (part[0] == "l")
            made = ::symlink(QFile::encodeName(part[2]).constData(), path.constData()) == 0;
        else if (part[0] == "f")
            made = ::close(::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600)) == 0;
        else if (part[0] == "p")
            made = ::mkfifo(path.constData(), 0600) == 0;
        if (!made)
            qWarning("could not make %s", qPrintable(entry));
        if (part.last() == "other") {
            if (::geteuid() != 0) {
                qWarning("giving a file to another user needs root");
                return false;
            }
            made = made && ::lchown(path.constData(), Other, gid_t(-1)) == 0;
        }
        if (!made)
            return false;
    }
    return true;
}

bool same(int fd, const QString &path)
{
    struct stat opened = {};
    struct stat there = {};
    return ::fstat(fd, &opened) == 0 && ::stat(QFile::encodeName(path).constData(), &there) == 0
           && opened.st_dev == there.st_dev && opened.st_ino == there.st_ino;
}

} // namespace

void TestTrustedFolder::opensOnlyAWayNoOtherUserChose_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("open"); // from the test's folder
    QTest::addColumn<bool>("make");
    QTest::addColumn<QString>("opened"); // the folder opened, or empty when refused

    QTest::newRow("the user's folders") << QStringList{"d:a:0755", "d:a/b:0700"} << "a/b" << false << "a/b";
    QTest::newRow("missing folders, made") << QStringList{"d:a:0755"} << "a/new/newer" << true << "a/new/newer";
    QTest::newRow("missing folders, not made") << QStringList{"d:a:0755"} << "a/new" << false << "";
    QTest::newRow("a sticky folder open to everyone on the way, like /tmp")
        << QStringList{"d:shared:1777", "d:shared/mine:0700"} << "shared/mine" << false << "shared/mine";
    QTest::newRow("a folder everyone may write on the way")
        << QStringList{"d:open:0777", "d:open/mine:0700"} << "open/mine" << false << "";
    QTest::newRow("a folder its group may write on the way")
        << QStringList{"d:team:0775", "d:team/mine:0700"} << "team/mine" << false << "";
    QTest::newRow("the folder itself sticky and open to everyone")
        << QStringList{"d:shared:1777"} << "shared" << false << "";
    QTest::newRow("another user's folder on the way")
        << QStringList{"d:theirs:0755:other", "d:theirs/mine:0700"} << "theirs/mine" << false << "";
    QTest::newRow("the folder itself another user's")
        << QStringList{"d:shared:1777", "d:shared/theirs:0700:other"} << "shared/theirs" << false << "";
    QTest::newRow("another user's folder where one is to be made")
        << QStringList{"d:shared:1777", "d:shared/mine:0777:other"} << "shared/mine/history" << true << "";
    QTest::newRow("the user's own link on the way")
        << QStringList{"d:real:0700", "d:real/x:0700", "l:via:real"} << "via/x" << false << "real/x";
    QTest::newRow("the user's own link, relative and climbing")
        << QStringList{"d:a:0700", "d:a/b:0700", "d:c:0700", "l:a/b/up:../../c"} << "a/b/up" << false << "c";
    QTest::newRow("another user's link on the way")
        << QStringList{"d:real:0700", "d:real/x:0700", "l:via:real:other"} << "via/x" << false << "";
    QTest::newRow("another user's link at the end")
        << QStringList{"d:shared:1777", "d:real:0700", "l:shared/via:../real:other"} << "shared/via" << false << "";
    QTest::newRow("a loop of links") << QStringList{"l:loop:loop"} << "loop/x" << true << "";
    QTest::newRow("a file in the way") << QStringList{"f:file"} << "file/x" << true << "";
}

void TestTrustedFolder::opensOnlyAWayNoOtherUserChose()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, open);
    QFETCH(bool, make);
    QFETCH(QString, opened);
    QTemporaryDir base;
    if (!layOut(base.path(), entries))
        QSKIP("this row needs root to give a file to another user");
    QString problem;
    const int fd = TrustedFolder::open(base.filePath(open), ::geteuid(), make, problem);
    if (opened.isEmpty()) {
        QCOMPARE(fd, -1);
        QVERIFY(!problem.isEmpty());
        return;
    }
    QVERIFY2(fd >= 0, qPrintable(problem));
    QVERIFY(same(fd, base.filePath(opened)));
    struct stat info = {};
    QCOMPARE(::fstat(fd, &info), 0);
    QVERIFY(S_ISDIR(info.st_mode));
    if (make)
        QCOMPARE(int(info.st_mode & 07777), 0700);
    // Open for reading: its names can be listed.
    QVERIFY(::fcntl(fd, F_GETFL) != -1 && (::fcntl(fd, F_GETFL) & O_PATH) == 0);
    ::close(fd);
}

void TestTrustedFolder::opensOnlyARegularFileOfTheUsersOwn_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("opened"); // "mine/x"

    QTest::newRow("the user's file") << QStringList{"d:mine:0700", "f:mine/x"} << true;
    QTest::newRow("a link to the user's file") << QStringList{"d:mine:0700", "f:mine/y", "l:mine/x:y"} << false;
    QTest::newRow("another user's file") << QStringList{"d:mine:0700", "f:mine/x:other"} << false;
    QTest::newRow("the user's file in another user's folder") << QStringList{"d:mine:0700:other", "f:mine/x"} << false;
    // Refused without waiting for a writer.
    QTest::newRow("a FIFO") << QStringList{"d:mine:0700", "p:mine/x"} << false;
    QTest::newRow("a folder") << QStringList{"d:mine:0700", "d:mine/x:0700"} << false;
}

void TestTrustedFolder::opensOnlyARegularFileOfTheUsersOwn()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, opened);
    QTemporaryDir base;
    if (!layOut(base.path(), entries))
        QSKIP("this row needs root to give a file to another user");
    QString problem;
    const int fd = TrustedFolder::openFile(base.filePath("mine/x"), ::geteuid(), problem);
    QCOMPARE(fd >= 0, opened);
    QCOMPARE(problem.isEmpty(), opened);
    if (fd >= 0) {
        QVERIFY(same(fd, base.filePath("mine/x")));
        QCOMPARE(::fcntl(fd, F_GETFL) & O_ACCMODE, O_RDONLY);
        ::close(fd);
    }
}

QTEST_GUILESS_MAIN(TestTrustedFolder)
#include "tst_trustedfolder.moc"
