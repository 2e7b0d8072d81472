// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "actingasnobody.h"
#include "controls/commandbutton.h"
#include "controls/progressbar.h"
#include "controls/textbox.h"
#include "conventions/toolkittimer.h"
#include "conventions/ui/toolkitfont.h"
#include "filesizelimit.h"
#include "loadedwindow.h"
#include "notefiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// Saving and clearing through the real window, from the note on disk to the bytes
// written back.
class TestSaving : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savesBesideTheProgram_data();
    void savesBesideTheProgram();
    void linkAndPermissionsAreKept();
    void failedSaveLosesNothing_data();
    void failedSaveLosesNothing();
    void unreadableNoteIsNotReplaced();
    void animationAndSound();
    void saveWhileTheBarShowsHalf();
    void clearAllTouchesOnlyTheTextArea();
    void clearAllIsUndoneInOneStep();
    void keys_data();
    void keys();

private:
    QString m_folder;
    QString notesPath() const { return m_folder + "/Notes.txt"; }
    QByteArray noteOnDisk() const { return NoteFiles::read(notesPath()); }

    QTemporaryDir m_root;
    QTemporaryDir m_elsewhere; // the current directory while a test runs
    QString m_oldCurrent;
    void recordBar(LoadedWindow &loaded, QList<int> &shown);
};

namespace {

enum class Fault { ReadOnlyFolder, FolderInPlaceOfFile, DiskFull, Unencodable };

void typeAtEnd(MainWindow &window, const QStringList &lines)
{
    QTest::keyClick(&window.noteEdit(), Qt::Key_End, Qt::ControlModifier);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(&window.noteEdit(), Qt::Key_Return);
        QTest::keyClicks(&window.noteEdit(), lines[i]);
    }
}

} // namespace

void TestSaving::initTestCase()
{
    ToolkitFont::useDefaultFont();
}

void TestSaving::init()
{
    m_folder = m_root.filePath(QString::fromLatin1(QTest::currentTestFunction()) + "-"
                               + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(QDir().mkpath(m_folder));
    m_oldCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_elsewhere.path()));
}

void TestSaving::cleanup()
{
    QVERIFY(!QFileInfo::exists(m_elsewhere.filePath("Notes.txt")));
    QDir::setCurrent(m_oldCurrent);
}

void TestSaving::savesBesideTheProgram_data()
{
    QTest::addColumn<QByteArray>("before"); // empty: no file
    QTest::addColumn<QStringList>("typed"); // lines typed at the end
    QTest::addColumn<bool>("clearFirst");
    QTest::addColumn<QByteArray>("after");

    const QStringList lines = {"three", "four"};
    QTest::newRow("CR LF kept") << QByteArray("one\r\ntwo\r\n") << lines << false
                                << QByteArray("one\r\ntwo\r\nthree\r\nfour");
    QTest::newRow("LF kept") << QByteArray("one\ntwo\n") << lines << false << QByteArray("one\ntwo\nthree\nfour");
    QTest::newRow("markup and UTF-8 kept")
        << QByteArray("a < b & c > d <PRE>x</PRE> &amp; caf\xC3\xA9 \xF0\x9F\x98\x80\n") << QStringList{"<ok>"} << false
        << QByteArray("a < b & c > d <PRE>x</PRE> &amp; caf\xC3\xA9 \xF0\x9F\x98\x80\n<ok>");
    QTest::newRow("Windows-1252 written back as UTF-8")
        << QByteArray("caf\xE9\r\n") << QStringList{"!"} << false << QByteArray("caf\xC3\xA9\r\n!");
    QTest::newRow("a missing file is created") << QByteArray() << lines << false << QByteArray("three\nfour");
    QTest::newRow("an empty area gives an empty file")
        << QByteArray("old note\r\n") << QStringList() << true << QByteArray();
}

void TestSaving::savesBesideTheProgram()
{
    QFETCH(QByteArray, before);
    QFETCH(QStringList, typed);
    QFETCH(bool, clearFirst);
    QFETCH(QByteArray, after);

    if (!before.isEmpty())
        QVERIFY(NoteFiles::write(notesPath(), before));
    LoadedWindow loaded(m_folder);
    QVERIFY(loaded.waitForNote());
    if (clearFirst)
        QTest::mouseClick(&loaded.window.clearButton(), Qt::LeftButton);
    typeAtEnd(loaded.window, typed);

    QTest::mouseClick(&loaded.window.saveButton(), Qt::LeftButton);
    QCOMPARE(noteOnDisk(), after);
    QCOMPARE(loaded.test.messages->errors, QStringList());
    QVERIFY(loaded.window.saveTimer().isTicking());
}

void TestSaving::linkAndPermissionsAreKept()
{
    QTemporaryDir targetFolder;
    const QString target = targetFolder.filePath("real-notes.txt");
    QVERIFY(NoteFiles::write(target, "linked note"));
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QVERIFY(QFile::setPermissions(target, permissions));
    QVERIFY(QFile::link(target, notesPath()));

    LoadedWindow loaded(m_folder);
    QVERIFY(loaded.waitForNote());
    QCOMPARE(loaded.window.note().text(), QStringLiteral("linked note"));
    typeAtEnd(loaded.window, {"!"});
    QTest::mouseClick(&loaded.window.saveButton(), Qt::LeftButton);

    QCOMPARE(loaded.test.messages->errors, QStringList());
    QVERIFY(QFileInfo(notesPath()).isSymLink());
    QCOMPARE(noteOnDisk(), QByteArray("linked note!"));
    QCOMPARE(QFile(target).permissions()
                 & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup
                    | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
             permissions);
}

void TestSaving::failedSaveLosesNothing_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::newRow("read-only folder") << Fault::ReadOnlyFolder;
    QTest::newRow("a folder in place of the file") << Fault::FolderInPlaceOfFile;
    QTest::newRow("disk full") << Fault::DiskFull;
    QTest::newRow("text that cannot be encoded") << Fault::Unencodable;
}

void TestSaving::failedSaveLosesNothing()
{
    QFETCH(Fault, fault);

    const QByteArray old = "the old note\n";
    if (fault == Fault::FolderInPlaceOfFile)
        QVERIFY(QDir().mkdir(notesPath()));
    else
        QVERIFY(NoteFiles::write(notesPath(), old));
    LoadedWindow loaded(m_folder);
    QVERIFY(loaded.waitForNote());
    MainWindow &window = loaded.window;

    QString edited = QStringLiteral("an edit that must survive\n");
    if (fault == Fault::DiskFull)
        edited += QString(64 * 1024, u'x');
    if (fault == Fault::Unencodable)
        edited += QChar(0xD800); // half of a surrogate pair
    window.note().setText(edited);
    const qsizetype messagesBefore = loaded.test.messages->errors.size();

    {
        std::optional<ActingAsNobody> nobody;
        std::optional<FileSizeLimit> limit;
        if (fault == Fault::ReadOnlyFolder) {
            QVERIFY(QFile::setPermissions(m_root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                             | QFile::ReadOther | QFile::ExeOther));
            QVERIFY(QFile::setPermissions(m_folder,
                                          QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
            nobody.emplace();
        }
        if (fault == Fault::DiskFull)
            limit.emplace(4096);
        QTest::mouseClick(&window.saveButton(), Qt::LeftButton);
    }
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(loaded.test.messages->errors.size(), messagesBefore + 1);
    const QString message = loaded.test.messages->errors.last();
    QVERIFY2(message.contains("not saved") && message.contains(notesPath()), qPrintable(message));
    QVERIFY2(message.contains("Reason: ") && !message.contains("Unknown error"), qPrintable(message));

    QCOMPARE(window.note().text(), edited);
    if (fault == Fault::FolderInPlaceOfFile)
        QVERIFY(QFileInfo(notesPath()).isDir());
    else
        QCOMPARE(noteOnDisk(), old);
    QCOMPARE(QDir(m_folder).entryList(QDir::Files | QDir::Hidden),
             fault == Fault::FolderInPlaceOfFile ? QStringList() : QStringList{"Notes.txt"});

    // Nothing acknowledges the save, the button does not claim it, and the program goes on.
    QVERIFY(!window.saveTimer().isTicking());
    QCOMPARE(window.saveProgress().exactValue(), 0.0f);
    QCOMPARE(window.saveButton().text(), QStringLiteral("Save Changes"));
    QVERIFY(loaded.test.exits->isEmpty());
    QCOMPARE(loaded.test.sound->played, QStringList());
    QVERIFY(!loaded.test.spoken.said->contains(QStringLiteral("Saved")));
}

void TestSaving::unreadableNoteIsNotReplaced()
{
    QVERIFY(NoteFiles::write(notesPath(), "a note nobody may read"));
    QVERIFY(chown(notesPath().toLocal8Bit(), ActingAsNobody::actingUser(), gid_t(-1)) == 0);
    QVERIFY(QFile::setPermissions(notesPath(), QFile::WriteOwner));
    QVERIFY(QFile::setPermissions(m_folder, QFile::Permissions(0x7777)));
    QVERIFY(QFile::setPermissions(m_root.path(), QFile::Permissions(0x7777)));
    {
        ActingAsNobody nobody;
        LoadedWindow loaded(m_folder);
        QVERIFY(loaded.waitForNote());
        QCOMPARE(loaded.test.messages->errors.size(), 1); // told at start-up
        loaded.window.note().setText("typed over an empty area");
        QTest::mouseClick(&loaded.window.saveButton(), Qt::LeftButton);
        QCOMPARE(loaded.test.messages->errors.size(), 2);
        QVERIFY2(loaded.test.messages->errors.last().contains("not saved"),
                 qPrintable(loaded.test.messages->errors.last()));
        QVERIFY(!loaded.window.saveTimer().isTicking());
    }
    QVERIFY(QFile::setPermissions(notesPath(), QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(noteOnDisk(), QByteArray("a note nobody may read"));
}

// Keeps every value the progress bar shows, in order.
void TestSaving::recordBar(LoadedWindow &loaded, QList<int> &shown)
{
    connect(&loaded.window.saveProgress(), &QProgressBar::valueChanged, this, [&shown](int v) { shown << v; });
}

void TestSaving::animationAndSound()
{
    QVERIFY(NoteFiles::write(notesPath(), "note"));
    LoadedWindow loaded(m_folder);
    QVERIFY(loaded.waitForNote());
    QList<int> shown;
    recordBar(loaded, shown);

    QTest::mouseClick(&loaded.window.saveButton(), Qt::LeftButton);
    QCOMPARE(loaded.window.saveTimer().interval(), 100);
    QTRY_COMPARE(loaded.test.sound->played, QStringList{m_folder + "/tada.wav"});
    QCOMPARE(shown, (QList<int>{50, 100, 0}));
    QCOMPARE(loaded.window.saveProgress().exactValue(), 0.0f);
    QVERIFY(!loaded.window.saveTimer().isEnabled());
    // A screen reader hears it once, in a word.
    QCOMPARE(*loaded.test.spoken.said, QStringList{"Saved"});

    // Each save starts again from an empty bar.
    shown.clear();
    QTest::mouseClick(&loaded.window.saveButton(), Qt::LeftButton);
    QTRY_COMPARE(loaded.test.sound->played.size(), 2);
    QCOMPARE(shown, (QList<int>{50, 100, 0}));
    QCOMPARE(*loaded.test.spoken.said, (QStringList{"Saved", "Saved"}));
}

void TestSaving::saveWhileTheBarShowsHalf()
{
    QVERIFY(NoteFiles::write(notesPath(), "note"));
    LoadedWindow loaded(m_folder);
    QVERIFY(loaded.waitForNote());
    QList<int> shown;
    recordBar(loaded, shown);

    QTest::mouseClick(&loaded.window.saveButton(), Qt::LeftButton);
    QTRY_COMPARE(loaded.window.saveProgress().exactValue(), 50.0f);
    QTest::mouseClick(&loaded.window.saveButton(), Qt::LeftButton);
    QCOMPARE(loaded.window.saveProgress().exactValue(), 50.0f);

    QTRY_COMPARE(loaded.test.sound->played.size(), 1);
    QCOMPARE(shown, (QList<int>{50, 100, 0}));
}

void TestSaving::clearAllTouchesOnlyTheTextArea()
{
    QVERIFY(NoteFiles::write(notesPath(), "keep me\r\n"));
    LoadedWindow loaded(m_folder);
    QVERIFY(loaded.waitForNote());
    const QDateTime modified = QFileInfo(notesPath()).lastModified();

    QTest::mouseClick(&loaded.window.clearButton(), Qt::LeftButton);
    QCOMPARE(loaded.window.note().text(), QString());
    QCOMPARE(noteOnDisk(), QByteArray("keep me\r\n"));
    QCOMPARE(QFileInfo(notesPath()).lastModified(), modified);
    QCOMPARE(loaded.window.saveProgress().exactValue(), 0.0f);
    QVERIFY(!loaded.window.saveTimer().isTicking());
}

void TestSaving::clearAllIsUndoneInOneStep()
{
    QVERIFY(NoteFiles::write(notesPath(), "one\r\ntwo\r\n"));
    LoadedWindow loaded(m_folder);
    QVERIFY(loaded.waitForNote());
    typeAtEnd(loaded.window, {"three"});

    QTest::mouseClick(&loaded.window.clearButton(), Qt::LeftButton);
    QCOMPARE(loaded.window.note().text(), QString());
    QTest::keyClick(&loaded.window.noteEdit(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(loaded.window.note().text(), QStringLiteral("one\r\ntwo\r\nthree"));

    // Cleared again and typed over, the note keeps the line breaks of its file.
    QTest::mouseClick(&loaded.window.clearButton(), Qt::LeftButton);
    typeAtEnd(loaded.window, {"new", "lines"});
    QTest::mouseClick(&loaded.window.saveButton(), Qt::LeftButton);
    QCOMPARE(noteOnDisk(), QByteArray("new\r\nlines"));
}

void TestSaving::keys_data()
{
    QTest::addColumn<QString>("focus"); // the control that holds the focus
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QByteArray>("saved"); // the file afterwards
    QTest::addColumn<QString>("text");     // the text area afterwards
    QTest::addColumn<QString>("caption");  // the save button afterwards

    const QByteArray old = "note";
    const QString saveCaption = QStringLiteral("Save Changes"), saved = QStringLiteral("Saved!!");
    QTest::newRow("Ctrl+S in the text area saves; the button keeps its look")
        << "Notes1" << int(Qt::Key_S) << Qt::KeyboardModifiers(Qt::ControlModifier) << QByteArray("note+") << "note+"
        << saveCaption;
    QTest::newRow("Ctrl+S on Clear All saves")
        << "Command2" << int(Qt::Key_S) << Qt::KeyboardModifiers(Qt::ControlModifier) << QByteArray("note+") << "note+"
        << saveCaption;
    QTest::newRow("Return on Save Changes")
        << "Command1" << int(Qt::Key_Return) << Qt::KeyboardModifiers() << QByteArray("note+") << "note+" << saved;
    QTest::newRow("Enter on Save Changes")
        << "Command1" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << QByteArray("note+")
        << "note+" << saved;
    QTest::newRow("Return on Clear All") << "Command2" << int(Qt::Key_Return) << Qt::KeyboardModifiers() << old << ""
                                         << saveCaption;
    QTest::newRow("Return in the text area breaks the line")
        << "Notes1" << int(Qt::Key_Return) << Qt::KeyboardModifiers() << old << "note+\n"
        << saveCaption;
}

void TestSaving::keys()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QByteArray, saved);
    QFETCH(QString, text);
    QFETCH(QString, caption);

    QVERIFY(NoteFiles::write(notesPath(), "note"));
    LoadedWindow loaded(m_folder);
    QVERIFY(loaded.waitForNote());
    loaded.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&loaded.window));
    typeAtEnd(loaded.window, {"+"});
    auto *control = loaded.window.findChild<QWidget *>(focus);
    QVERIFY(control);
    control->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), control);

    QTest::keyClick(control, Qt::Key(key), modifiers);
    QCOMPARE(noteOnDisk(), saved);
    QCOMPARE(loaded.window.note().text(), text);
    QCOMPARE(loaded.window.saveTimer().isTicking(), saved != "note");
    QCOMPARE(loaded.window.saveButton().text(), caption);
    if (saved != "note")
        QTRY_COMPARE(loaded.test.sound->played.size(), 1);
}

QTEST_MAIN(TestSaving)
#include "tst_saving.moc"
