// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "actingasnobody.h"
#include "files/statefolder.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// The folder drafts of unsaved text are kept in.
class TestStateFolder : public QObject
{
    Q_OBJECT

private slots:
    void usedOnlyWhenTheUsersOwnAndClosedToOthers_data();
    void usedOnlyWhenTheUsersOwnAndClosedToOthers();
};

namespace {

int modeOf(const QString &path)
{
    struct stat info = {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// The user for whom `path` is another user's: as root, nobody now owns it and root
// stands as the user; otherwise the user stands as someone else.
uid_t userForWhomItIsAnothers(const QString &path)
{
    if (::geteuid() != 0)
        return ::geteuid() + 1;
    if (::lchown(QFile::encodeName(path).constData(), ActingAsNobody::Nobody, gid_t(-1)) != 0)
        qFatal("cannot give the folder to nobody");
    return 0;
}

} // namespace

void TestStateFolder::usedOnlyWhenTheUsersOwnAndClosedToOthers_data()
{
    QTest::addColumn<QString>("what"); // what is there before: nothing, "folder", "link", "file"
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("anothers");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<bool>("told");
    QTest::addColumn<int>("modeAfter");

    QTest::newRow("none yet: made closed") << "" << 0 << false << true << false << 0700;
    QTest::newRow("the user's own, open to reading: closed") << "folder" << 0755 << false << true << false << 0700;
    QTest::newRow("the user's own, open to all: closed") << "folder" << 0777 << false << true << false << 0700;
    QTest::newRow("another user's, closed to all") << "folder" << 0700 << true << false << true << 0700;
    QTest::newRow("another user's, open to all: left to them") << "folder" << 0777 << true << false << true << 0777;
    QTest::newRow("another user's link to a folder of the user's") << "link" << 0700 << true << false << true << 0777;
    // Drafts then cannot be written, as in any folder the user cannot write.
    QTest::newRow("a file in its place") << "file" << 0644 << false << false << false << 0644;
}

void TestStateFolder::usedOnlyWhenTheUsersOwnAndClosedToOthers()
{
    QFETCH(QString, what);
    QFETCH(int, mode);
    QFETCH(bool, anothers);
    QFETCH(bool, usable);
    QFETCH(bool, told);
    QFETCH(int, modeAfter);

    QTemporaryDir state;
    const QString folder = state.filePath("quillet");
    const QByteArray path = QFile::encodeName(folder);
    if (what == "folder") {
        QCOMPARE(::mkdir(path.constData(), 0700), 0);
        QCOMPARE(::chmod(path.constData(), mode_t(mode)), 0);
    } else if (what == "link") {
        const QByteArray target = QFile::encodeName(state.filePath("users-own"));
        QCOMPARE(::mkdir(target.constData(), 0700), 0);
        QCOMPARE(::symlink(target.constData(), path.constData()), 0);
    } else if (what == "file") {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(::chmod(path.constData(), mode_t(mode)), 0);
    }
    // For a link, as root, the folder it leads to stays the user's.
    const uid_t user = anothers ? userForWhomItIsAnothers(folder) : ::geteuid();

    QString problem;
    QCOMPARE(StateFolder::claim(folder, user, problem), usable);
    QVERIFY2(problem.isEmpty() != told, qPrintable(problem));
    if (told)
        QVERIFY2(problem.contains(folder), qPrintable(problem));
    QCOMPARE(modeOf(folder), modeAfter);
}

QTEST_MAIN(TestStateFolder)
#include "tst_statefolder.moc"
