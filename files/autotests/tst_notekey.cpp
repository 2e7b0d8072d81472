// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "files/notekey.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The key naming a note's drafts, its history and its name on the session bus.
class TestNoteKey : public QObject
{
    Q_OBJECT

private slots:
    void isTheKeyOlderDraftsAndHistoriesHave_data();
    void isTheKeyOlderDraftsAndHistoriesHave();
    void aPathThroughALinkKeepsItsOwnKey();
};

void TestNoteKey::isTheKeyOlderDraftsAndHistoriesHave_data()
{
    // The first 32 hex digits of `printf %s PATH | sha256sum`: the names drafts and
    // histories already have on disk, which another key would leave behind.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("key");
    QTest::newRow("an installed copy's note") << "/home/user/.local/share/quillet/Notes.txt"
                                              << "e271af00f8ea3734be219c5209e8e3d0";
    QTest::newRow("a name out of ASCII, as UTF-8")
        << QString::fromUtf8("/home/zo\xc3\xab/Notes.txt") << "2340073f252b917392e9959dc930ade2";
    QTest::newRow("a relative path, as given") << "relative/Notes.txt"
                                               << "23d3c5250c8cde81046a0e0278015d97";
}

void TestNoteKey::isTheKeyOlderDraftsAndHistoriesHave()
{
    QFETCH(QString, path);
    QFETCH(QString, key);
    QCOMPARE(NoteKey::of(path), key);
}

void TestNoteKey::aPathThroughALinkKeepsItsOwnKey()
{
    // The key is of the path as named: resolving it here would leave behind the drafts
    // and history of a note whose folder the program reaches through a link (a home
    // folder that is a link, say). The one window resolves the path before it asks.
    QTemporaryDir root;
    QVERIFY(root.isValid() && QDir(root.path()).mkpath("real"));
    QVERIFY(QFile::link(root.filePath("real"), root.filePath("link")));
    const QString real = root.filePath("real/Notes.txt");
    const QString linked = root.filePath("link/Notes.txt");
    QCOMPARE(NoteKey::of(real), NoteKey::of(real)); // the same in every run, unlike a content hash's key
    QVERIFY(NoteKey::of(linked) != NoteKey::of(real));
}

QTEST_GUILESS_MAIN(TestNoteKey)
#include "tst_notekey.moc"
