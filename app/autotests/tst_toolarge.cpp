// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/commandbutton.h"
#include "controls/textbox.h"
#include "conventions/ui/toolkitfont.h"
#include "loadedwindow.h"
#include "notefiles.h"
#include "notes/notewatch.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <fcntl.h>
#include <unistd.h>

// A note larger than the text area holds (a sparse file of 200 GB) ends nothing: at
// start-up, grown while the window is open and followed, or read again by Reload
// from Disk, it is refused in words that give its size and the limit, the window
// goes on, a draft an earlier run left is still offered, and the text area is not
// taken for the note: a save leaves the file as it is, even told to replace it.
class TestTooLarge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { ToolkitFont::useDefaultFont(); }
    void noteLargerThanTheTextAreaHoldsIsRefusedInWords_data();
    void noteLargerThanTheTextAreaHoldsIsRefusedInWords();
};

namespace {

enum class When { StartUp, Followed, ReloadFromDisk };

constexpr qint64 Huge = qint64(200) * 1000 * 1000 * 1000;
const QString TooLarge
    = QStringLiteral("It is 200.0 GB, more than the text area holds: at most 1073 million characters.");

// ftruncate: the file is sparse, and fills no disk.
bool growTo(const QString &path, qint64 size)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    const bool done = fd >= 0 && ::ftruncate(fd, off_t(size)) == 0;
    if (fd >= 0)
        ::close(fd);
    return done;
}

qsizetype saying(const QStringList &said, const QString &words)
{
    return std::count_if(said.begin(), said.end(), [&words](const QString &one) { return one.contains(words); });
}

} // namespace

Q_DECLARE_METATYPE(When)

void TestTooLarge::noteLargerThanTheTextAreaHoldsIsRefusedInWords_data()
{
    QTest::addColumn<When>("when");
    QTest::newRow("at start-up, a draft left by an earlier run") << When::StartUp;
    QTest::newRow("grown while the window is open, followed") << When::Followed;
    QTest::newRow("grown, then Reload from Disk") << When::ReloadFromDisk;
}

void TestTooLarge::noteLargerThanTheTextAreaHoldsIsRefusedInWords()
{
    QFETCH(When, when);
    QTemporaryDir program, state;
    const QString notesPath = program.filePath("Notes.txt");
    const QString stateFolder = state.filePath("quillet");
    QVERIFY(NoteFiles::write(notesPath, "the note\n"));
    if (when == When::StartUp) {
        {
            LoadedWindow earlier(program.path(), stateFolder);
            QVERIFY(earlier.waitForNote());
            QTest::keyClicks(&earlier.window.noteEdit(), QStringLiteral("unsaved "));
        }
        QVERIFY(growTo(notesPath, Huge)); // once that run has ended
    }

    LoadedWindow loaded(program.path(), stateFolder);
    QVERIFY(loaded.waitForNote());
    TextBox &notes = loaded.window.noteEdit();
    const QStringList &errors = loaded.test.messages->errors;
    QString shown = QStringLiteral("the note\n");
    switch (when) {
    case When::StartUp:
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].contains(u"could not be read, so it is not shown") && errors[0].contains(notesPath)
                     && errors[0].contains(TooLarge),
                 qPrintable(errors[0]));
        // The draft is offered all the same, and restored over the empty text area.
        QCOMPARE(loaded.test.messages->questions.size(), 1);
        QVERIFY2(loaded.test.messages->questions[0].contains(u"not saved"),
                 qPrintable(loaded.test.messages->questions[0]));
        shown = QStringLiteral("unsaved the note\n");
        QTRY_COMPARE(notes.note().text(), shown);
        break;
    case When::Followed:
        QCOMPARE(notes.note().text(), shown);
        QVERIFY(growTo(notesPath, Huge));
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().contains(u"too large to show") && QToolTip::text().contains(TooLarge),
                 qPrintable(QToolTip::text()));
        // Told once: a file too large is not looked at again and again.
        QTest::qWait(NoteWatch::SettleMs * 5);
        QCOMPARE(saying(*loaded.test.spoken.said, TooLarge), 1);
        QCOMPARE(errors, QStringList());
        break;
    case When::ReloadFromDisk:
        QVERIFY(growTo(notesPath, Huge));
        loaded.window.reloadAction().trigger();
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors[0].contains(u"could not be read again") && errors[0].contains(TooLarge), qPrintable(errors[0]));
        break;
    }
    QCOMPARE(notes.note().text(), shown);
    QVERIFY(!notes.note().intake().busy());
    QVERIFY(!notes.isReadOnly());

    // Edited and saved, told to replace whatever changed outside: the file stays.
    QTest::keyClicks(&notes, QStringLiteral("typed "));
    loaded.test.messages->replace = UserMessages::ReplaceAnswer::Replace;
    const qsizetype told = errors.size();
    QTest::mouseClick(&loaded.window.saveButton(), Qt::LeftButton);
    QCOMPARE(errors.size(), told + 1);
    QVERIFY2(errors.last().contains(u"was not saved")
                 && errors.last().contains(u"too large to show, so it is not "
                                           u"replaced")
                 && errors.last().contains(TooLarge),
             qPrintable(errors.last()));
    QCOMPARE(QFileInfo(notesPath).size(), Huge);
    QVERIFY(notes.document()->isModified());
    QVERIFY(loaded.test.exits->isEmpty());
}

QTEST_MAIN(TestTooLarge)
#include "tst_toolarge.moc"
