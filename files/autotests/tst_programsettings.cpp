// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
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

QTEST_MAIN(TestProgramSettings)
#include "tst_programsettings.moc"
