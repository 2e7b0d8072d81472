// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/apppath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

// The program's folder and the paths in it.
class TestAppPath : public QObject
{
    Q_OBJECT

private slots:
    void appPath();
};

void TestAppPath::appPath()
{
    // The running executable's folder, without a trailing separator.
    const QString ours = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
    QCOMPARE(AppPath().path(), QDir::toNativeSeparators(ours));
    QCOMPARE(AppPath().notesPath(), QDir::toNativeSeparators(ours + "/Notes.txt"));

    QCOMPARE(AppPath().problem(), QString());

    QCOMPARE(AppPath("/srv/notes #1 [a]/").path(), QStringLiteral("/srv/notes #1 [a]"));
    QCOMPARE(AppPath("/srv/notes #1 [a]").notesPath(), QStringLiteral("/srv/notes #1 [a]/Notes.txt"));
    QCOMPARE(AppPath("/srv/notes").chimePath(), QStringLiteral("/srv/notes/tada.wav"));

    // A folder whose name is valid UTF-8 is found; one that is not has no name that
    // would reach it, so it has none at all rather than another file's.
    QCOMPARE(AppPath::folderOfExecutable("/srv/caf\xC3\xA9/quillet"),
             std::optional<QString>(QStringLiteral("/srv/café")));
    QCOMPARE(AppPath::folderOfExecutable("/srv/caf\xE9/quillet"), std::nullopt);
    QCOMPARE(AppPath::folderOfExecutable("/srv/ok/\xFF\xFE/quillet"), std::nullopt);
}

QTEST_MAIN(TestAppPath)
#include "tst_apppath.moc"
