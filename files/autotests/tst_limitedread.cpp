// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/limitedread.h"

#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

// A file is read only up to a limit, however large it says it is or grows to be
// once its size was checked: no more than one byte past the limit is ever read.
class TestLimitedRead : public QObject
{
    Q_OBJECT

private slots:
    void aFileIsReadUpToTheLimit_data();
    void aFileIsReadUpToTheLimit();
    void noMoreThanOneBytePastTheLimitIsRead_data();
    void noMoreThanOneBytePastTheLimitIsRead();
};

namespace {

using Outcome = LimitedRead::Outcome;

constexpr qint64 Gigabytes200 = qint64(200) * 1000 * 1000 * 1000;

// Sets the file's size with ftruncate: a large one is sparse, and fills no disk.
bool sizeTo(const QString &path, qint64 size)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const bool done = fd >= 0 && ::ftruncate(fd, off_t(size)) == 0;
    if (fd >= 0)
        ::close(fd);
    return done;
}

} // namespace

void TestLimitedRead::aFileIsReadUpToTheLimit_data()
{
    QTest::addColumn<qint64>("size");  // when its size is checked
    QTest::addColumn<qint64>("grown"); // right after; negative, not grown
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("problem"); // what it says, in part

    const qint64 gb = qint64(1) << 30;
    QTest::newRow("empty") << qint64(0) << qint64(-1) << qint64(20) << Outcome::Read << QString();
    QTest::newRow("under the limit") << qint64(10) << qint64(-1) << qint64(20) << Outcome::Read << QString();
    QTest::newRow("at the limit") << qint64(20) << qint64(-1) << qint64(20) << Outcome::Read << QString();
    QTest::newRow("a byte past the limit") << qint64(21) << qint64(-1) << qint64(20) << Outcome::TooLarge
                                           << "It is 21 bytes, more than the text area holds";
    QTest::newRow("200 GB, sparse")
        << Gigabytes200 << qint64(-1) << gb << Outcome::TooLarge
        << "It is 200.0 GB, more than the text area holds: at most 1073 million characters.";
    QTest::newRow("grown within the limit") << qint64(10) << qint64(20) << qint64(20) << Outcome::Read << QString();
    QTest::newRow("20 bytes grown to 200 GB once opened")
        << qint64(20) << Gigabytes200 << qint64(4096) << Outcome::TooLarge << "It is 200.0 GB";
}

void TestLimitedRead::aFileIsReadUpToTheLimit()
{
    QFETCH(qint64, size);
    QFETCH(qint64, grown);
    QFETCH(qint64, limit);
    QFETCH(Outcome, outcome);
    QFETCH(QString, problem);

    QTemporaryDir folder;
    const QString path = folder.filePath("file.txt");
    QVERIFY(sizeTo(path, size));
    bool checked = false;
    QByteArray bytes = "left from before";
    FileVersion version;
    QString said;
    const Outcome got = LimitedRead::readFile(path, limit, bytes, version, said, [&] {
        checked = true;
        if (grown >= 0)
            QVERIFY(sizeTo(path, grown));
    });
    QCOMPARE(got, outcome);
    QCOMPARE(version.size(), size);
    // A file over the limit from the start is refused before anything is read.
    QCOMPARE(checked, size <= limit);
    if (outcome == Outcome::Read) {
        QCOMPARE(bytes, QByteArray(std::max(size, grown), '\0'));
        QCOMPARE(said, QString());
    } else {
        QVERIFY(bytes.isEmpty());
        QVERIFY2(said.startsWith(problem), qPrintable(said));
    }
}

// Through a pipe of the test's own, which says no size at all, and through a sparse
// file: what the descriptor still holds past the limit is never read.
void TestLimitedRead::noMoreThanOneBytePastTheLimitIsRead_data()
{
    QTest::addColumn<bool>("pipe");
    QTest::addColumn<qint64>("limit");
    QTest::newRow("a pipe") << true << qint64(1000);
    QTest::newRow("a sparse file of 200 GB") << false << qint64(100000);
}

void TestLimitedRead::noMoreThanOneBytePastTheLimitIsRead()
{
    QFETCH(bool, pipe);
    QFETCH(qint64, limit);
    QTemporaryDir folder;
    int fds[2] = {-1, -1};
    if (pipe) {
        QCOMPARE(::pipe2(fds, O_CLOEXEC), 0);
        // Ten times the limit, all in the pipe's buffer; the end is never written,
        // so a read that wanted all of it would wait for ever.
        const QByteArray written(int(limit) * 10, 'x');
        QCOMPARE(::write(fds[1], written.constData(), size_t(written.size())), ssize_t(written.size()));
    } else {
        const QString path = folder.filePath("sparse.txt");
        QVERIFY(sizeTo(path, Gigabytes200));
        fds[0] = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fds[0] >= 0);
    }
    QByteArray bytes;
    QString problem;
    QCOMPARE(LimitedRead::readAtMost(fds[0], limit, bytes, problem), Outcome::TooLarge);
    QVERIFY(bytes.isEmpty());
    if (pipe) {
        int left = 0;
        QCOMPARE(::ioctl(fds[0], FIONREAD, &left), 0);
        QCOMPARE(qint64(left), limit * 10 - (limit + 1));
        ::close(fds[1]);
    } else {
        QCOMPARE(qint64(::lseek(fds[0], 0, SEEK_CUR)), limit + 1);
    }
    ::close(fds[0]);
}

QTEST_GUILESS_MAIN(TestLimitedRead)
#include "tst_limitedread.moc"
