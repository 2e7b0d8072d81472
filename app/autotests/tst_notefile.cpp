// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "actingasnobody.h"
#include "controls/commandbutton.h"
#include "controls/textbox.h"
#include "conventions/toolkittimer.h"
#include "conventions/ui/toolkitfont.h"
#include "loadedwindow.h"
#include "notefiles.h"
#include "notes/notefilestate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// What a save may and may not do to the file on disk: replace only a regular note,
// keep its mode and owner, and never replace, unasked, a note someone else has
// written since this window loaded or saved it.
class TestNoteFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolkitFont::useDefaultFont(); }
    void init();

    void onlyARegularNoteIsReplaced_data();
    void onlyARegularNoteIsReplaced();
    void linkToAMissingNoteCreatesItsTarget();
    void aSaveWritesOnlyThroughLinksItLoaded_data();
    void aSaveWritesOnlyThroughLinksItLoaded();
    void modeOwnerAndGroupAreKept();
    void outsideChangesAreNotSilentlyReplaced_data();
    void outsideChangesAreNotSilentlyReplaced();
    void timesThatCannotTellAChangeAreNotTrusted_data();
    void timesThatCannotTellAChangeAreNotTrusted();
    void twoWindowsOnOneNote();
    void aVersionPutInPlaceDuringASaveIsNotLost_data();
    void aVersionPutInPlaceDuringASaveIsNotLost();

private:
    QString notesPath() const { return m_folder->filePath("Notes.txt"); }
    std::unique_ptr<QTemporaryDir> m_folder;
};

namespace {

enum class Thing { Fifo, Device, LinkLoop, LinkToFifo, Folder };
enum class Link { PlantedOverAMissingNote, PlantedOverTheNote, OthersFromTheStart, OwnFromTheStart };
enum class During { RenamedOverAsWritten, RenamedOverAfterTheCheck, LinkSwappedAsWritten };

void typeAtEnd(MainWindow &window, const QString &text)
{
    QTest::keyClick(&window.noteEdit(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(&window.noteEdit(), text);
}

// What stands at the path, links followed, as the stat mode's type bits.
mode_t typeAt(const QString &path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

} // namespace

void TestNoteFile::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestNoteFile::onlyARegularNoteIsReplaced_data()
{
    QTest::addColumn<Thing>("thing");
    QTest::addColumn<mode_t>("type"); // what must still stand there after the save

    QTest::newRow("a FIFO") << Thing::Fifo << mode_t(S_IFIFO);
    QTest::newRow("a device node") << Thing::Device << mode_t(S_IFCHR);
    QTest::newRow("a loop of links") << Thing::LinkLoop << mode_t(0);
    QTest::newRow("a link to a FIFO") << Thing::LinkToFifo << mode_t(S_IFIFO);
    QTest::newRow("a folder") << Thing::Folder << mode_t(S_IFDIR);
}

void TestNoteFile::onlyARegularNoteIsReplaced()
{
    QFETCH(Thing, thing);
    QFETCH(mode_t, type);

    const QByteArray path = QFile::encodeName(notesPath());
    const QByteArray fifo = QFile::encodeName(m_folder->filePath("fifo"));
    switch (thing) {
    case Thing::Fifo: QCOMPARE(::mkfifo(path.constData(), 0600), 0); break;
    case Thing::Device:
        if (geteuid() != 0)
            QSKIP("making a device node needs root");
        // A node of our own with the numbers of the zero device: read, it never ends.
        QCOMPARE(::mknod(path.constData(), S_IFCHR | 0600, makedev(1, 5)), 0);
        break;
    case Thing::LinkLoop: QCOMPARE(::symlink("Notes.txt", path.constData()), 0); break;
    case Thing::LinkToFifo:
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        QCOMPARE(::symlink(fifo.constData(), path.constData()), 0);
        break;
    case Thing::Folder: QVERIFY(QDir().mkdir(notesPath())); break;
    }

    // Start-up neither hangs on it nor reads it: it says so and shows nothing.
    LoadedWindow loaded(m_folder->path());
    QVERIFY(loaded.waitForNote());
    QCOMPARE(loaded.window.note().text(), QString());
    QCOMPARE(loaded.test.messages->errors.size(), 1);
    QVERIFY2(loaded.test.messages->errors[0].contains("could not be read"),
             qPrintable(loaded.test.messages->errors[0]));

    typeAtEnd(loaded.window, "typed");
    QTest::mouseClick(&loaded.window.saveButton(), Qt::LeftButton);
    QCOMPARE(loaded.test.messages->errors.size(), 2);
    const QString message = loaded.test.messages->errors[1];
    QVERIFY2(message.contains("not saved") && message.contains("cannot be read") && message.contains("not replaced"),
             qPrintable(message));
    QCOMPARE(typeAt(notesPath()), type);
    QCOMPARE(QFileInfo(notesPath()).isSymLink(), thing == Thing::LinkLoop || thing == Thing::LinkToFifo);
    QVERIFY(!loaded.window.saveTimer().isTicking());
    QCOMPARE(loaded.window.note().text(), QStringLiteral("typed"));
}

void TestNoteFile::linkToAMissingNoteCreatesItsTarget()
{
    const QString target = m_folder->filePath("elsewhere.txt");
    QVERIFY(QFile::link(target, notesPath()));

    LoadedWindow loaded(m_folder->path());
    QVERIFY(loaded.waitForNote());
    typeAtEnd(loaded.window, "first");
    QTest::mouseClick(&loaded.window.saveButton(), Qt::LeftButton);

    QCOMPARE(loaded.test.messages->errors, QStringList());
    QVERIFY(QFileInfo(notesPath()).isSymLink());
    QCOMPARE(NoteFiles::read(target), QByteArray("first"));
}

void TestNoteFile::aSaveWritesOnlyThroughLinksItLoaded_data()
{
    QTest::addColumn<Link>("link");
    QTest::addColumn<bool>("existing"); // whether the file the link leads to exists

    QTest::newRow("put over a missing note, to a missing file") << Link::PlantedOverAMissingNote << false;
    QTest::newRow("put over a missing note, to a file") << Link::PlantedOverAMissingNote << true;
    QTest::newRow("put over the note loaded") << Link::PlantedOverTheNote << true;
    QTest::newRow("another user's, there from the start") << Link::OthersFromTheStart << true;
    QTest::newRow("the user's own, there from the start") << Link::OwnFromTheStart << true;
}

void TestNoteFile::aSaveWritesOnlyThroughLinksItLoaded()
{
    // Another user who may write the note's folder puts a link at Notes.txt to a file
    // of the user's, which a save through it would create or overwrite.
    QFETCH(Link, link);
    QFETCH(bool, existing);
    const QString victim = m_folder->filePath("victim.txt");
    const QByteArray victimBytes = "the user's other file\n";
    if (existing)
        QVERIFY(NoteFiles::write(victim, victimBytes));
    const QByteArray path = QFile::encodeName(notesPath());
    if (link == Link::PlantedOverTheNote)
        QVERIFY(NoteFiles::write(notesPath(), "the note\n"));
    if (link == Link::OthersFromTheStart || link == Link::OwnFromTheStart)
        QVERIFY(QFile::link(victim, notesPath()));
    if (link == Link::OthersFromTheStart) {
        if (geteuid() != 0)
            QSKIP("giving a link to another user needs root");
        QCOMPARE(::lchown(path.constData(), ActingAsNobody::Nobody, ActingAsNobody::NoGroup), 0);
    }

    LoadedWindow loaded(m_folder->path());
    QVERIFY(loaded.waitForNote());
    if (link == Link::PlantedOverTheNote)
        QVERIFY(QFile::remove(notesPath()));
    if (link == Link::PlantedOverTheNote || link == Link::PlantedOverAMissingNote)
        QVERIFY(QFile::link(victim, notesPath()));
    typeAtEnd(loaded.window, "typed");
    QTest::mouseClick(&loaded.window.saveButton(), Qt::LeftButton);

    QCOMPARE(loaded.test.messages->questions, QStringList());
    QVERIFY(QFileInfo(notesPath()).isSymLink());
    if (link == Link::OwnFromTheStart) {
        QCOMPARE(loaded.test.messages->errors, QStringList());
        QCOMPARE(NoteFiles::read(victim), victimBytes + "typed");
        return;
    }
    // Another user's link is not even read through: the file behind it is not shown.
    if (link == Link::OthersFromTheStart)
        QCOMPARE(loaded.window.note().text(), QStringLiteral("typed"));
    QVERIFY(!loaded.test.messages->errors.isEmpty());
    const QString message = loaded.test.messages->errors.last();
    QVERIFY2(message.contains("not saved") && message.contains("symbolic link"), qPrintable(message));
    QCOMPARE(QFileInfo::exists(victim), existing);
    if (existing)
        QCOMPARE(NoteFiles::read(victim), victimBytes);
    QVERIFY(!loaded.window.saveTimer().isTicking());
}

void TestNoteFile::modeOwnerAndGroupAreKept()
{
    QVERIFY(NoteFiles::write(notesPath(), "read only\n"));
    const bool root = geteuid() == 0;
    // Root saves a note that belongs to someone else and that nobody may write;
    // anyone else their own note with set-group-id and a mode of its own.
    const mode_t mode = root ? 0444 : 02640;
    const uid_t owner = root ? ActingAsNobody::Nobody : geteuid();
    const gid_t group = root ? ActingAsNobody::NoGroup : getegid();
    const QByteArray path = QFile::encodeName(notesPath());
    QCOMPARE(::chown(path.constData(), owner, group), 0);
    QCOMPARE(::chmod(path.constData(), mode), 0);

    LoadedWindow loaded(m_folder->path());
    QVERIFY(loaded.waitForNote());
    typeAtEnd(loaded.window, "and saved");
    QTest::mouseClick(&loaded.window.saveButton(), Qt::LeftButton);
    QCOMPARE(loaded.test.messages->errors, QStringList());

    struct stat info = {};
    QCOMPARE(::stat(path.constData(), &info), 0);
    QCOMPARE(NoteFiles::read(notesPath()), QByteArray("read only\nand saved"));
    QCOMPARE(info.st_mode & 07777, mode);
    QCOMPARE(info.st_uid, owner);
    QCOMPARE(info.st_gid, group);
}

namespace {

enum class Outside { Rewritten, Touched, CopiedBackUnchanged, Deleted, CreatedSinceAStartWithout };

} // namespace

void TestNoteFile::outsideChangesAreNotSilentlyReplaced_data()
{
    QTest::addColumn<Outside>("outside");
    QTest::addColumn<bool>("replace"); // the answer, when asked
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QByteArray>("after"); // the file after the save; empty: no file

    const QByteArray ours = "the note\n+ours";
    QTest::newRow("rewritten, same size, cancelled") << Outside::Rewritten << false << true << QByteArray("THE NOTE\n");
    QTest::newRow("rewritten, replaced") << Outside::Rewritten << true << true << ours;
    QTest::newRow("touched only") << Outside::Touched << false << false << ours;
    QTest::newRow("replaced by a copy of itself") << Outside::CopiedBackUnchanged << false << false << ours;
    QTest::newRow("deleted, cancelled") << Outside::Deleted << false << true << QByteArray();
    QTest::newRow("deleted, replaced") << Outside::Deleted << true << true << ours;
    QTest::newRow("created since a start without a note, cancelled")
        << Outside::CreatedSinceAStartWithout << false << true << QByteArray("THE NOTE\n");
}

void TestNoteFile::outsideChangesAreNotSilentlyReplaced()
{
    QFETCH(Outside, outside);
    QFETCH(bool, replace);
    QFETCH(bool, asked);
    QFETCH(QByteArray, after);

    if (outside != Outside::CreatedSinceAStartWithout)
        QVERIFY(NoteFiles::write(notesPath(), "the note\n"));
    LoadedWindow loaded(m_folder->path());
    QVERIFY(loaded.waitForNote());
    loaded.test.messages->replace
        = replace ? UserMessages::ReplaceAnswer::Replace : UserMessages::ReplaceAnswer::Cancel;
    if (outside == Outside::CreatedSinceAStartWithout) {
        QTest::keyClicks(&loaded.window.noteEdit(), "the note");
        QTest::keyClick(&loaded.window.noteEdit(), Qt::Key_Return);
    }
    typeAtEnd(loaded.window, "+ours");

    // What another program does meanwhile; each changes the file's times or identity.
    const QString copy = m_folder->filePath("copy");
    switch (outside) {
    case Outside::Rewritten:
    case Outside::CreatedSinceAStartWithout: QVERIFY(NoteFiles::write(notesPath(), "THE NOTE\n")); break;
    case Outside::Touched: {
        const struct timespec aDayAgo[2] = {{time(nullptr) - 86400, 0}, {time(nullptr) - 86400, 0}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(notesPath()).constData(), aDayAgo, 0), 0);
        break;
    }
    case Outside::CopiedBackUnchanged:
        QVERIFY(QFile::copy(notesPath(), copy));
        QVERIFY(QFile::remove(notesPath()));
        QVERIFY(QFile::rename(copy, notesPath()));
        break;
    case Outside::Deleted: QVERIFY(QFile::remove(notesPath())); break;
    }

    // While the question is open, nothing is saved yet: the button claims nothing.
    QString captionWhileAsked;
    loaded.test.messages->whileAsking = [&] { captionWhileAsked = loaded.window.saveButton().text(); };
    QTest::mouseClick(&loaded.window.saveButton(), Qt::LeftButton);
    QCOMPARE(loaded.test.messages->errors, QStringList());
    QCOMPARE(loaded.test.messages->questions.size(), asked ? 1 : 0);
    if (asked)
        QCOMPARE(captionWhileAsked, QStringLiteral("Save Changes"));
    if (asked) {
        const QString question = loaded.test.messages->questions[0];
        QVERIFY2(question.contains("changed outside Quillet") && question.contains(notesPath()), qPrintable(question));
    }
    QCOMPARE(QFileInfo::exists(notesPath()), !after.isEmpty());
    if (!after.isEmpty())
        QCOMPARE(NoteFiles::read(notesPath()), after);
    const bool saved = !asked || replace;
    QCOMPARE(loaded.window.saveTimer().isTicking(), saved);
    QCOMPARE(loaded.window.note().text(), QStringLiteral("the note\n+ours"));
    // A cancelled save claims nothing.
    QCOMPARE(loaded.window.saveButton().text(), saved ? QStringLiteral("Saved!!") : QStringLiteral("Save Changes"));

    // After a save the window knows the file again: the next save asks nothing.
    if (saved) {
        typeAtEnd(loaded.window, "!");
        QTest::mouseClick(&loaded.window.saveButton(), Qt::LeftButton);
        QCOMPARE(loaded.test.messages->questions.size(), asked ? 1 : 0);
        QCOMPARE(NoteFiles::read(notesPath()), QByteArray("the note\n+ours!"));
    }
}

void TestNoteFile::timesThatCannotTellAChangeAreNotTrusted_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<long>("nanoseconds"); // of the file's modification time
    QTest::newRow("a small note") << qsizetype(100) << 123456789L;
    QTest::newRow("a large note with times in whole seconds") << qsizetype(2 * 1024 * 1024) << 0L;
}

void TestNoteFile::timesThatCannotTellAChangeAreNotTrusted()
{
    // Some file systems (FAT through FUSE) leave every time of a file as it was
    // after a write of the same size: what the window knows of the file then differs
    // from its bytes while its times and identity say nothing changed.
    QFETCH(qsizetype, size);
    QFETCH(long, nanoseconds);
    QVERIFY(NoteFiles::write(notesPath(), NoteFiles::ordinaryLines(size)));
    const struct timespec aDayAgo[2] = {{time(nullptr) - 86400, nanoseconds}, {time(nullptr) - 86400, nanoseconds}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(notesPath()).constData(), aDayAgo, 0), 0);

    NoteFileState state(42);
    ContentHash otherBytes = state.newHash();
    otherBytes.addData(NoteFiles::ordinaryLines(size).toUpper());
    state.saved(FileVersion::of(notesPath()), otherBytes.result());
    QVERIFY(state.changedSince(notesPath()));
}

void TestNoteFile::twoWindowsOnOneNote()
{
    QVERIFY(NoteFiles::write(notesPath(), "shared\n"));
    LoadedWindow first(m_folder->path());
    LoadedWindow second(m_folder->path());
    QVERIFY(first.waitForNote());
    QVERIFY(second.waitForNote());

    typeAtEnd(first.window, "first");
    QTest::mouseClick(&first.window.saveButton(), Qt::LeftButton);
    QCOMPARE(first.test.messages->questions, QStringList());
    QCOMPARE(NoteFiles::read(notesPath()), QByteArray("shared\nfirst"));

    // The second window's save, even with nothing typed, would undo the first's.
    QTest::mouseClick(&second.window.saveButton(), Qt::LeftButton);
    QCOMPARE(second.test.messages->questions.size(), 1);
    QCOMPARE(NoteFiles::read(notesPath()), QByteArray("shared\nfirst"));
}

void TestNoteFile::aVersionPutInPlaceDuringASaveIsNotLost_data()
{
    QTest::addColumn<During>("during");
    QTest::addColumn<bool>("asked");

    QTest::newRow("renamed over as the text is written") << During::RenamedOverAsWritten << true;
    QTest::newRow("renamed over after the last check") << During::RenamedOverAfterTheCheck << false;
    QTest::newRow("the link swapped as the text is written") << During::LinkSwappedAsWritten << false;
}

void TestNoteFile::aVersionPutInPlaceDuringASaveIsNotLost()
{
    // A sync engine renames a new version over the note while a save writes; or
    // another user swaps the link to the note for one to a file of their own.
    QFETCH(During, during);
    QFETCH(bool, asked);
    const QString target = m_folder->filePath("synced.txt"), theirs = m_folder->filePath("theirs.txt");
    const QByteArray theirBytes = "their version\n";
    QVERIFY(NoteFiles::write(target, "the note\n"));
    QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    QVERIFY(QFile::link(target, notesPath()));

    LoadedWindow loaded(m_folder->path());
    QVERIFY(loaded.waitForNote());
    typeAtEnd(loaded.window, "ours");
    const NoteCommands::SavePoint at = during == During::RenamedOverAfterTheCheck ? NoteCommands::SavePoint::Checked
                                                                                  : NoteCommands::SavePoint::Written;
    *loaded.test.savePause = [&, done = false](NoteCommands::SavePoint point) mutable {
        if (point != at || std::exchange(done, true))
            return;
        QVERIFY(NoteFiles::write(theirs, theirBytes));
        QCOMPARE(::chmod(QFile::encodeName(theirs).constData(), 0666), 0);
        if (during == During::LinkSwappedAsWritten) {
            QVERIFY(QFile::remove(notesPath()));
            QVERIFY(QFile::link(theirs, notesPath()));
        } else {
            QCOMPARE(::rename(QFile::encodeName(theirs).constData(), QFile::encodeName(target).constData()), 0);
        }
    };
    QTest::mouseClick(&loaded.window.saveButton(), Qt::LeftButton);

    QCOMPARE(loaded.test.messages->questions.size(), asked ? 1 : 0);
    const QStringList kept = QDir(m_folder->path()).entryList({"synced.txt.conflict-*"}, QDir::Files | QDir::Hidden);
    if (asked) {
        // The question names the file the save would write, behind the link.
        QVERIFY2(loaded.test.messages->questions[0].contains(target), qPrintable(loaded.test.messages->questions[0]));
        // Cancel, the default: their version stays in the file, nothing was kept aside.
        QCOMPARE(NoteFiles::read(target), theirBytes);
        QCOMPARE(kept, QStringList());
        return;
    }
    QCOMPARE(NoteFiles::read(target), QByteArray("the note\nours"));
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0640));
    if (during == During::LinkSwappedAsWritten) {
        // The file the save opened got the text; the other user's file is as it was.
        QCOMPARE(NoteFiles::read(theirs), theirBytes);
        QCOMPARE(loaded.test.messages->errors, QStringList());
        QCOMPARE(kept, QStringList());
        return;
    }
    QCOMPARE(kept.size(), 1);
    QCOMPARE(NoteFiles::read(m_folder->filePath(kept[0])), theirBytes);
    QCOMPARE(loaded.test.messages->errors.size(), 1);
    QVERIFY2(loaded.test.messages->errors[0].contains(m_folder->filePath(kept[0])),
             qPrintable(loaded.test.messages->errors[0]));
}

QTEST_MAIN(TestNoteFile)
#include "tst_notefile.moc"
