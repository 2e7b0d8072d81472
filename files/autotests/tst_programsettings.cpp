// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/programsettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// What the program keeps between runs: kept when the file can be written, the
// defaults when it is missing, damaged or unreadable.
class TestProgramSettings : public QObject
{
    Q_OBJECT

private slots:
    void keptBetweenRuns();
    void defaultsWhenTheFileCannotServe_data();
    void defaultsWhenTheFileCannotServe();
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

void TestProgramSettings::defaultsWhenTheFileCannotServe_data()
{
    QTest::addColumn<QByteArray>("contents"); // of the file; empty: none there
    QTest::addColumn<bool>("folderInItsPlace");
    QTest::newRow("missing") << QByteArray() << false;
    static const char damaged[] = "\x00\xFF[[[TextArea\n=PointSize==\x01\n";
    QTest::newRow("damaged") << QByteArray(damaged, sizeof damaged - 1) << false;
    QTest::newRow("a size that is no number") << QByteArray("[TextArea]\nPointSize=large\n") << false;
    QTest::newRow("a size that is no size") << QByteArray("[TextArea]\nPointSize=-3\n") << false;
    // Nobody, root included, can write a file there.
    QTest::newRow("a folder in its place") << QByteArray() << true;
}

void TestProgramSettings::defaultsWhenTheFileCannotServe()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, folderInItsPlace);
    QTemporaryDir folder;
    const QString path = folder.filePath("quillet.conf");
    if (folderInItsPlace)
        QVERIFY(QDir().mkpath(path));
    if (!contents.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size());
    }
    const ProgramSettings settings(path);
    QCOMPARE(settings.textPointSize(), std::nullopt);
    if (folderInItsPlace) {
        ProgramSettings(path).setTextPointSize(20); // keeps nothing, and does not fail
        QCOMPARE(settings.textPointSize(), std::nullopt);
    }
}

QTEST_MAIN(TestProgramSettings)
#include "tst_programsettings.moc"
