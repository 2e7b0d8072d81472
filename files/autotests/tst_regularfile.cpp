// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "actingasnobody.h"
#include "files/regularfile.h"

#include "notefiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// A file opened for reading is the one its links led to when they were judged,
// whatever is put at its name between the walk and the open.
class TestRegularFile : public QObject
{
    Q_OBJECT

private slots:
    void whatIsSwappedInAsTheFileIsOpenedIsJudged_data();
    void whatIsSwappedInAsTheFileIsOpenedIsJudged();
};

namespace {

enum class Swapped { Nothing, OthersLink, OwnLink, Fifo };

} // namespace

void TestRegularFile::whatIsSwappedInAsTheFileIsOpenedIsJudged_data()
{
    QTest::addColumn<Swapped>("swapped");
    QTest::addColumn<QByteArray>("read"); // empty: refused
    QTest::newRow("nothing") << Swapped::Nothing << QByteArray("the note\n");
    QTest::newRow("another user's link to a root-only file") << Swapped::OthersLink << QByteArray();
    // Walked anew, it is judged as any link of the user's.
    QTest::newRow("the user's own link") << Swapped::OwnLink << QByteArray("elsewhere\n");
    QTest::newRow("a FIFO, refused without waiting") << Swapped::Fifo << QByteArray();
}

void TestRegularFile::whatIsSwappedInAsTheFileIsOpenedIsJudged()
{
    QFETCH(Swapped, swapped);
    QFETCH(QByteArray, read);
    if (swapped == Swapped::OthersLink && ::geteuid() != 0)
        QSKIP("only root may give a link to another user");
    QTemporaryDir folder;
    const QString path = folder.filePath("Notes.txt");
    const QString elsewhere = folder.filePath("root-only.txt");
    QVERIFY(NoteFiles::write(path, "the note\n"));
    QVERIFY(NoteFiles::write(elsewhere, "elsewhere\n"));
    QVERIFY(::chmod(QFile::encodeName(elsewhere).constData(), 0600) == 0);
    const QByteArray name = QFile::encodeName(path);
    int opens = 0;
    const auto swap = [&] {
        if (opens++ > 0 || swapped == Swapped::Nothing)
            return;
        QVERIFY(QFile::remove(path));
        if (swapped == Swapped::Fifo) {
            QVERIFY(::mkfifo(name.constData(), 0600) == 0);
            return;
        }
        QVERIFY(QFile::link(elsewhere, path));
        if (swapped == Swapped::OthersLink)
            QVERIFY(::lchown(name.constData(), ActingAsNobody::Nobody, gid_t(-1)) == 0);
    };

    QFile file;
    FileVersion version;
    QString problem;
    const bool opened = RegularFile::openForReading(path, file, version, problem, swap);
    QCOMPARE(opened, !read.isEmpty());
    QVERIFY2(opened == problem.isEmpty(), qPrintable(problem));
    if (opened)
        QCOMPARE(file.readAll(), read);
    if (swapped == Swapped::OthersLink)
        QVERIFY2(problem.contains(QStringLiteral("another user")), qPrintable(problem));
}

QTEST_MAIN(TestRegularFile)
#include "tst_regularfile.moc"
