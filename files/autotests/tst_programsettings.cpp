// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/programsettings.h"

#include <QDir>
#include <QFile>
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

QTEST_MAIN(TestProgramSettings)
#include "tst_programsettings.moc"
