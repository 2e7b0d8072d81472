// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "actingasnobody.h"
#include "files/placessection.h"
#include "files/programsettings.h"

#include "notefiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// What the program keeps between runs: kept when the file can be written, the
// defaults when it is missing, damaged or unreadable; only a regular file is read
// or replaced.
class TestProgramSettings : public QObject
{
    Q_OBJECT

private slots:
    void keptBetweenRuns();
    void theFileKeepsItsFormat();
    void spellingIsKeptInASectionOfItsOwn();
    void defaultsWhenTheFileCannotServe_data();
    void defaultsWhenTheFileCannotServe();
    void onlyARegularFileIsReadOrReplaced_data();
    void onlyARegularFileIsReadOrReplaced();
    void placesAreKeptForAnyPath_data();
    void placesAreKeptForAnyPath();
    void placesAreBoundedTheMostRecentKept();
    void placesNeverOutgrowTheFile();
    void aDamagedPlacesSectionIsDropped();
    void nothingAnotherUserCouldChooseIsReadOrWritten_data();
    void nothingAnotherUserCouldChooseIsReadOrWritten();
    void aLinkPutInPlaceAfterTheReadIsReplacedNotWrittenThrough();
    void closedToOthersWhateverTheUmask_data();
    void closedToOthersWhateverTheUmask();
};

void TestProgramSettings::keptBetweenRuns()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("quillet/quillet.conf");
    ProgramSettings(path).setTextPointSize(14.5);
    QCOMPARE(ProgramSettings(path).textPointSize(), std::optional<qreal>(14.5));
    ProgramSettings(path).setTextPointSize(std::nullopt);
    QCOMPARE(ProgramSettings(path).textPointSize(), std::nullopt);
    QCOMPARE(ProgramSettings(QString()).textPointSize(), std::nullopt);
}

// Files written by earlier versions are read, and what is written is still the INI
// file QSettings reads, with whatever else the file held kept.
void TestProgramSettings::theFileKeepsItsFormat()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("quillet.conf");
    const QByteArray earlier = "; kept by hand\r\n[Other]\r\nKey=value\r\n\r\n[TextArea]\r\nPointSize = 16 ; mine\r\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    }
    QCOMPARE(ProgramSettings(path).textPointSize(), std::optional<qreal>(16));
    ProgramSettings(path).setTextPointSize(20.5);
    QCOMPARE(ProgramSettings(path).textPointSize(), std::optional<qreal>(20.5));
    const QSettings written(path, QSettings::IniFormat);
    QCOMPARE(written.status(), QSettings::NoError);
    QCOMPARE(written.value("TextArea/PointSize").toDouble(), 20.5);
    QCOMPARE(written.value("Other/Key").toString(), QStringLiteral("value"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(file.readAll().startsWith("; kept by hand\r\n"), "the file's own lines are kept as they were");
}

// The check on and the locale's language unless chosen otherwise; each choice kept
// beside the zoom and whatever else the file holds, and a language that is no
// language tag not taken.
void TestProgramSettings::spellingIsKeptInASectionOfItsOwn()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("quillet.conf");
    QVERIFY(ProgramSettings(path).spellCheck());
    QCOMPARE(ProgramSettings(path).spellLanguage(), QString());
    ProgramSettings(path).setTextPointSize(16);
    ProgramSettings(path).setSpellCheck(false);
    ProgramSettings(path).setSpellLanguage(QStringLiteral("de_DE"));
    QVERIFY(!ProgramSettings(path).spellCheck());
    QCOMPARE(ProgramSettings(path).spellLanguage(), QStringLiteral("de_DE"));
    QCOMPARE(ProgramSettings(path).textPointSize(), std::optional<qreal>(16));
    ProgramSettings(path).setSpellCheck(true);
    QVERIFY(ProgramSettings(path).spellCheck());
    QCOMPARE(ProgramSettings(path).spellLanguage(), QStringLiteral("de_DE"));
    const QSettings written(path, QSettings::IniFormat);
    QCOMPARE(written.status(), QSettings::NoError);
    QCOMPARE(written.value("Spelling/Language").toString(), QStringLiteral("de_DE"));
    QCOMPARE(written.value("TextArea/PointSize").toDouble(), 16.0);
    ProgramSettings(path).setSpellLanguage(QStringLiteral("../../x y"));
    QCOMPARE(ProgramSettings(path).spellLanguage(), QString());
}

void TestProgramSettings::defaultsWhenTheFileCannotServe_data()
{
    QTest::addColumn<QByteArray>("contents"); // of the file; empty: none there
    QTest::newRow("missing") << QByteArray();
    static const char damaged[] = "\x00\xFF[[[TextArea\n=PointSize==\x01\n";
    QTest::newRow("damaged") << QByteArray(damaged, sizeof damaged - 1);
    QTest::newRow("a size that is no number") << QByteArray("[TextArea]\nPointSize=large\n");
    QTest::newRow("a size that is no size") << QByteArray("[TextArea]\nPointSize=-3\n");
    QTest::newRow("a size in another section") << QByteArray("[Other]\nPointSize=12\n");
}

void TestProgramSettings::defaultsWhenTheFileCannotServe()
{
    QFETCH(QByteArray, contents);
    QTemporaryDir folder;
    const QString path = folder.filePath("quillet.conf");
    if (!contents.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size());
    }
    QCOMPARE(ProgramSettings(path).textPointSize(), std::nullopt);
}

namespace {

enum class InPlace { Device, Fifo, Folder, DanglingLink, LinkToFile, LinkLoop, HugeFile };

struct stat lstatOf(const QString &path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        info.st_mode = 0;
    return info;
}

} // namespace

// Whatever stands in the settings file's place, the program starts with the
// defaults and never waits; a zoom step replaces nothing but a regular file, the
// target of a link, whose link stays.
void TestProgramSettings::onlyARegularFileIsReadOrReplaced_data()
{
    QTest::addColumn<InPlace>("inPlace");
    QTest::addColumn<bool>("kept"); // whether a zoom step is kept
    QTest::newRow("a device") << InPlace::Device << false;
    QTest::newRow("a FIFO") << InPlace::Fifo << false;
    QTest::newRow("a folder") << InPlace::Folder << false;
    QTest::newRow("a loop of links") << InPlace::LinkLoop << false;
    QTest::newRow("larger than a settings file can be") << InPlace::HugeFile << false;
    QTest::newRow("a link to nothing yet") << InPlace::DanglingLink << true;
    QTest::newRow("a link to a file") << InPlace::LinkToFile << true;
}

void TestProgramSettings::onlyARegularFileIsReadOrReplaced()
{
    QFETCH(InPlace, inPlace);
    QFETCH(bool, kept);
    QTemporaryDir folder;
    const QString path = folder.filePath("quillet.conf");
    const QString target = folder.filePath("elsewhere.conf");
    const QByteArray name = QFile::encodeName(path);
    const QByteArray huge = "[TextArea]\nPointSize=20\n";
    switch (inPlace) {
    case InPlace::Device:
        if (::geteuid() != 0)
            QSKIP("only root may make a device node");
        // The null device's numbers, in a folder of the test's own.
        QVERIFY(::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0);
        break;
    case InPlace::Fifo: QVERIFY(::mkfifo(name.constData(), 0600) == 0); break;
    case InPlace::Folder: QVERIFY(QDir().mkpath(path)); break;
    case InPlace::LinkLoop:
        QVERIFY(QFile::link(target, path));
        QVERIFY(QFile::link(path, target));
        break;
    case InPlace::HugeFile: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(huge) == huge.size());
        QVERIFY(file.resize(qint64(64) * 1024 * 1024)); // sparse: it takes no room
        break;
    }
    case InPlace::DanglingLink: QVERIFY(QFile::link(target, path)); break;
    case InPlace::LinkToFile:
        QVERIFY(QFile(target).open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(target, path));
        break;
    }
    const struct stat before = lstatOf(path);

    QCOMPARE(ProgramSettings(path).textPointSize(), std::nullopt);
    ProgramSettings(path).setTextPointSize(30);

    const struct stat after = lstatOf(path);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_rdev, before.st_rdev);
    QCOMPARE(after.st_size, before.st_size);
    QCOMPARE(ProgramSettings(path).textPointSize(), kept ? std::optional<qreal>(30) : std::nullopt);
    if (inPlace == InPlace::HugeFile) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly) && file.read(huge.size()) == huge);
    }
}

// Each note's place under its own path, whatever characters the path holds, with
// the file's other settings kept as they were.
void TestProgramSettings::placesAreKeptForAnyPath_data()
{
    QTest::addColumn<QString>("notesPath");
    QTest::newRow("plain") << QStringLiteral("/home/user/.local/share/quillet/Notes.txt");
    QTest::newRow("spaces, =, ; and brackets") << QStringLiteral("/home/a b/x=1;y/[Places]/Notes.txt");
    QTest::newRow("line breaks") << QStringLiteral("/tmp/one\n[TextArea]\nPointSize=40\r/Notes.txt");
    QTest::newRow("beyond ASCII") << QStringLiteral("/home/j\u00FCrgen/\u30CE\u30FC\u30C8/\U0001F4DD/Notes.txt");
}

void TestProgramSettings::placesAreKeptForAnyPath()
{
    QFETCH(QString, notesPath);
    QTemporaryDir folder;
    const QString path = folder.filePath("quillet.conf");
    ProgramSettings settings(path);
    settings.setTextPointSize(18);
    const NotePlace place{1234, -5'000'000'000, 9, 3};
    const NotePlace other{99, 1'700'000'000'123'456'789, 2147483647, 2147483647};
    settings.keepNotePlace(notesPath, place);
    settings.keepNotePlace(notesPath + u'2', other);
    QCOMPARE(settings.notePlace(notesPath), std::optional<NotePlace>(place));
    QCOMPARE(settings.notePlace(notesPath + u'2'), std::optional<NotePlace>(other));
    QCOMPARE(settings.notePlace(notesPath.chopped(1)), std::nullopt);
    QCOMPARE(settings.textPointSize(), std::optional<qreal>(18));
    settings.setTextPointSize(20);
    QCOMPARE(settings.notePlace(notesPath), std::optional<NotePlace>(place));
    const QSettings written(path, QSettings::IniFormat);
    QCOMPARE(written.status(), QSettings::NoError);
    QCOMPARE(written.value("TextArea/PointSize").toDouble(), 20.0);
    // The section's header, the point size, a blank line, the places' header and two places.
    QCOMPARE(NoteFiles::read(path).count('\n'), 6);
}

// The most recent MostNotes notes are kept; keeping a note's place again makes it the
// most recent.
void TestProgramSettings::placesAreBoundedTheMostRecentKept()
{
    QTemporaryDir folder;
    ProgramSettings settings(folder.filePath("quillet.conf"));
    const auto note = [](int i) { return QStringLiteral("/notes/%1/Notes.txt").arg(i); };
    const auto placeOf = [](int i) { return NotePlace{i, i, i, i}; };
    const int kept = PlacesSection::MostNotes;
    for (int i = 0; i < kept + 3; ++i)
        settings.keepNotePlace(note(i), placeOf(i));
    for (int i = 0; i < kept + 3; ++i)
        QCOMPARE(settings.notePlace(note(i)), i < 3 ? std::nullopt : std::optional<NotePlace>(placeOf(i)));
    settings.keepNotePlace(note(3), placeOf(33));
    settings.keepNotePlace(note(100), placeOf(100));
    QCOMPARE(settings.notePlace(note(3)), std::optional<NotePlace>(placeOf(33)));
    QCOMPARE(settings.notePlace(note(4)), std::nullopt);
    QCOMPARE(settings.notePlace(note(5)), std::optional<NotePlace>(placeOf(5)));
    QCOMPARE(settings.notePlace(note(100)), std::optional<NotePlace>(placeOf(100)));
}

// However long the paths, and however full the file already is, the places keep the
// file under the size a settings file can be, so that the zoom is still read.
void TestProgramSettings::placesNeverOutgrowTheFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("quillet.conf");
    ProgramSettings settings(path);
    settings.setTextPointSize(30);
    // Near the longest path the system takes, each character nine bytes encoded.
    const QString longest = QString(1300, QChar(0x30CE));
    for (int i = 0; i < PlacesSection::MostNotes; ++i)
        settings.keepNotePlace(longest + QString::number(i), {i, i, i, i});
    // The places take a quarter of what the file may hold, at most, and leave the
    // rest to the other settings.
    QVERIFY(QFileInfo(path).size() <= PlacesSection::LargestSection + 100);
    QCOMPARE(settings.textPointSize(), std::optional<qreal>(30));
    QCOMPARE(settings.notePlace(longest + QString::number(PlacesSection::MostNotes - 1)),
             std::optional<NotePlace>({15, 15, 15, 15}));
    QCOMPARE(settings.notePlace(longest + QString::number(0)), std::nullopt);

    // Another section that all but fills the file leaves no room: nothing is written.
    const QByteArray full = "[Other]\nFiller=" + QByteArray(64 * 1024 - 36, 'x') + '\n';
    QVERIFY(NoteFiles::write(path, full));
    settings.keepNotePlace(QStringLiteral("/notes/Notes.txt"), {1, 2, 3, 4});
    QCOMPARE(NoteFiles::read(path), full);
}

// Lines of the section that are no place are never taken for one, whatever they
// hold, and are gone once a place is kept; the rest of the file stays.
void TestProgramSettings::aDamagedPlacesSectionIsDropped()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("quillet.conf");
    const QString note = QStringLiteral("/n/Notes.txt");
    const QByteArray damaged[] = {
        "/n/Notes.txt=10 20 30",                            // a field missing
        "/n/Notes.txt=10 20 30 40 50",                      // a field too many
        "/n/Notes.txt=10  20 30 40",                        // two spaces
        "/n/Notes.txt=-10 20 30 40",                        // a negative size
        "/n/Notes.txt=10 20 -30 40",                        // a negative position
        "/n/Notes.txt=10 20 +30 40",                        // a sign
        "/n/Notes.txt=10 20 30 2147483648",                 // past the largest position
        "/n/Notes.txt=10 99999999999999999999 30 40",       // past 64 bits
        "/n/Notes.txt=0x10 20 30 40",                       // not decimal
        "/n/Notes.txt=10 20 30 4e1",                        // not a whole number
        "%2Fn%2FNotes.txt=10 20 30 40",                     // not in its one form
        "/n/Notes%2etxt=10 20 30 40",                       // a lower-case escape
        "/n/Note%FF.txt=10 20 30 40",                       // no UTF-8
        "/n/Note%C3.txt=10 20 30 40",                       // half a character
        "/n/Note%Zs.txt=10 20 30 40",                       // no escape
        "/n/Notes.txt",                                     // no value
        "=10 20 30 40",                                     // no path
        QByteArray("/n/Notes.txt=10 20") + '\0' + " 30 40", // a NUL
    };
    QByteArray file = "[TextArea]\nPointSize=12\n[Places]\n; a comment\n";
    for (const QByteArray &line : damaged)
        file += line + '\n';
    // A note's first line is its place; another line for it is none.
    file += "/o/Notes.txt=1 1 1 1\n/o/Notes.txt=2 2 2 2\n[Other]\nKey=value\n";
    QVERIFY(NoteFiles::write(path, file));
    ProgramSettings settings(path);
    for (const QByteArray &line : damaged) {
        QVERIFY(NoteFiles::write(path, "[Places]\n" + line + '\n'));
        QVERIFY2(!settings.notePlace(note) && !settings.notePlace(QStringLiteral("/n/Note\u00FF.txt")), line);
    }
    QVERIFY(NoteFiles::write(path, file));
    QCOMPARE(settings.notePlace(note), std::nullopt);
    QCOMPARE(settings.notePlace(QStringLiteral("/o/Notes.txt")), std::optional<NotePlace>({1, 1, 1, 1}));
    settings.keepNotePlace(QStringLiteral("/m/Notes.txt"), {1, 2, 3, 4});
    QCOMPARE(NoteFiles::read(path), QByteArray("[TextArea]\nPointSize=12\n[Other]\nKey=value\n\n[Places]\n"
                                               "/m/Notes.txt=1 2 3 4\n/o/Notes.txt=1 1 1 1\n"));
}

namespace {

enum class Planted {
    OthersLinkToNothing,
    OthersLinkToAFile,
    LinkToOthersFile,
    LinkIntoAFolderOpenToAll,
    OthersFolder,
    FolderThroughOthersLink,
    OthersFile,
    OwnFolderOpenToAll,
};

void giveToNobody(const QString &path)
{
    if (::lchown(QFile::encodeName(path).constData(), ActingAsNobody::Nobody, gid_t(-1)) != 0)
        qFatal("cannot give %s to nobody", qPrintable(path));
}

// The names in `folder` and what each holds, links as where they lead.
QStringList contentsOf(const QString &folder)
{
    QStringList contents;
    const QDir dir(folder);
    for (const QFileInfo &entry :
         dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        contents << entry.fileName() + u'='
                        + (entry.isSymLink() ? entry.symLinkTarget()
                                             : QString::fromLatin1(NoteFiles::read(entry.filePath())));
    }
    return contents;
}

} // namespace

// Whatever another user could have put on the way to the settings file (a link of
// theirs, a folder they may write, a file of theirs) gives the defaults, and a change
// writes nothing, there or where it leads; the user's own folder open to all is
// closed and used.
void TestProgramSettings::nothingAnotherUserCouldChooseIsReadOrWritten_data()
{
    QTest::addColumn<Planted>("planted");
    QTest::addColumn<bool>("anotherUser"); // whether the row needs one
    QTest::addColumn<bool>("used");        // whether what is there is read and a change kept
    QTest::newRow("another user's link to nothing yet") << Planted::OthersLinkToNothing << true << false;
    QTest::newRow("another user's link to root's file") << Planted::OthersLinkToAFile << true << false;
    QTest::newRow("the user's link to another user's file") << Planted::LinkToOthersFile << true << false;
    QTest::newRow("the user's link into a folder open to all") << Planted::LinkIntoAFolderOpenToAll << false << false;
    QTest::newRow("a folder of another user's") << Planted::OthersFolder << true << false;
    QTest::newRow("the folder reached through another user's link")
        << Planted::FolderThroughOthersLink << true << false;
    QTest::newRow("another user's file in the user's folder") << Planted::OthersFile << true << false;
    QTest::newRow("the user's own folder open to all: closed first") << Planted::OwnFolderOpenToAll << false << true;
}

void TestProgramSettings::nothingAnotherUserCouldChooseIsReadOrWritten()
{
    QFETCH(Planted, planted);
    QFETCH(bool, anotherUser);
    QFETCH(bool, used);
    if (anotherUser && ::geteuid() != 0)
        QSKIP("only root may give a file to another user");
    QTemporaryDir root;
    const QString folder = root.filePath("quillet");
    const QString path = folder + QStringLiteral("/quillet.conf");
    const QString elsewhere = root.filePath("elsewhere");
    const QString target = elsewhere + QStringLiteral("/target.conf");
    const QByteArray earlier = "[TextArea]\nPointSize=20\n";
    QVERIFY(QDir().mkdir(elsewhere));
    if (planted != Planted::FolderThroughOthersLink)
        QVERIFY(QDir().mkdir(folder));
    switch (planted) {
    case Planted::OthersLinkToNothing:
        QVERIFY(QFile::link(target, path));
        giveToNobody(path);
        break;
    case Planted::OthersLinkToAFile:
        QVERIFY(NoteFiles::write(target, earlier) && QFile::link(target, path));
        giveToNobody(path);
        break;
    case Planted::LinkToOthersFile:
        QVERIFY(NoteFiles::write(target, earlier) && QFile::link(target, path));
        giveToNobody(target);
        break;
    case Planted::LinkIntoAFolderOpenToAll:
        QVERIFY(NoteFiles::write(target, earlier) && QFile::link(target, path));
        QVERIFY(::chmod(QFile::encodeName(elsewhere).constData(), 0777) == 0);
        break;
    case Planted::OthersFolder:
        QVERIFY(NoteFiles::write(path, earlier));
        giveToNobody(folder);
        break;
    case Planted::FolderThroughOthersLink:
        QVERIFY(NoteFiles::write(elsewhere + QStringLiteral("/quillet.conf"), earlier));
        QVERIFY(QFile::link(elsewhere, folder));
        giveToNobody(folder);
        break;
    case Planted::OthersFile:
        QVERIFY(NoteFiles::write(path, earlier));
        giveToNobody(path);
        break;
    case Planted::OwnFolderOpenToAll:
        QVERIFY(NoteFiles::write(path, earlier));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0777) == 0);
        break;
    }
    const QStringList before = contentsOf(folder) + contentsOf(elsewhere);

    QCOMPARE(ProgramSettings(path).textPointSize(), used ? std::optional<qreal>(20) : std::nullopt);
    ProgramSettings(path).setTextPointSize(30);
    ProgramSettings(path).keepNotePlace(QStringLiteral("/n/Notes.txt"), {1, 2, 3, 4});

    if (used) {
        QCOMPARE(ProgramSettings(path).textPointSize(), std::optional<qreal>(30));
        QCOMPARE(lstatOf(folder).st_mode & 07777, mode_t(0700));
    } else {
        QCOMPARE(contentsOf(folder) + contentsOf(elsewhere), before);
        QCOMPARE(ProgramSettings(path).notePlace(QStringLiteral("/n/Notes.txt")), std::nullopt);
    }
}

// A link put at the file's name between a change's read and its write, as another
// program could, is replaced by the new file; what it leads to is left as it was.
void TestProgramSettings::aLinkPutInPlaceAfterTheReadIsReplacedNotWrittenThrough()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("quillet.conf");
    const QString elsewhere = folder.filePath("root-only.txt");
    QVERIFY(NoteFiles::write(path, "[TextArea]\nPointSize=20\n"));
    QVERIFY(NoteFiles::write(elsewhere, "secret\n"));
    int writes = 0;
    ProgramSettings settings(path, [&] {
        ++writes;
        QVERIFY(QFile::remove(path) && QFile::link(elsewhere, path));
    });
    settings.setTextPointSize(30);
    QCOMPARE(writes, 1);
    QCOMPARE(NoteFiles::read(elsewhere), QByteArray("secret\n"));
    QVERIFY(S_ISREG(lstatOf(path).st_mode));
    QCOMPARE(ProgramSettings(path).textPointSize(), std::optional<qreal>(30));
}

// Under a umask of 000 the folders made for the settings are closed to others and
// the file is the user's alone; so is a file or folder an earlier run left open.
void TestProgramSettings::closedToOthersWhateverTheUmask_data()
{
    QTest::addColumn<int>("folderMode"); // of the folder there before; 0: none
    QTest::addColumn<int>("fileMode");   // of the file there before; 0: none
    QTest::newRow("none yet") << 0 << 0;
    QTest::newRow("a folder and file an earlier run left open to all") << 0777 << 0666;
}

void TestProgramSettings::closedToOthersWhateverTheUmask()
{
    QFETCH(int, folderMode);
    QFETCH(int, fileMode);
    QTemporaryDir root;
    const QString config = root.filePath("config");
    const QString folder = config + QStringLiteral("/quillet");
    const QString path = folder + QStringLiteral("/quillet.conf");
    const mode_t mask = ::umask(0);
    if (folderMode != 0) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), mode_t(folderMode)) == 0);
        QVERIFY(NoteFiles::write(path, "[Other]\nKey=value\n"));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(fileMode)) == 0);
    }
    ProgramSettings(path).setTextPointSize(12);
    ::umask(mask);
    QCOMPARE(ProgramSettings(path).textPointSize(), std::optional<qreal>(12));
    if (folderMode == 0)
        QCOMPARE(lstatOf(config).st_mode & 07777, mode_t(0700));
    QCOMPARE(lstatOf(folder).st_mode & 07777, mode_t(0700));
    QCOMPARE(lstatOf(path).st_mode & 07777, mode_t(0600));
}

QTEST_MAIN(TestProgramSettings)
#include "tst_programsettings.moc"
