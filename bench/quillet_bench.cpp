// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
// Speed of loading, saving and typing, each measured side by side with its floor in
// the same run: what Qt alone needs to do the same job. Each case runs in a process
// of its own, so that none finds memory an earlier one left for reuse (a keystroke
// on a long line costs half again as much in a fresh process).
//
//   QT_QPA_PLATFORM=offscreen build/bench/quillet_bench          every case
//   build/bench/quillet_bench typing                               only the typing
//   build/bench/quillet_bench find                                 only find and replace
//   build/bench/quillet_bench big                                  only the first screen, Load Theirs, paste
//   build/bench/quillet_bench spelling                             loading and typing, the check on and off
//   build/bench/quillet_bench case load 50                         one case
//   build/bench/quillet_bench case first-keys 200                  a key's draft on 200 MB, and its copy
//   build/bench/quillet_bench case restore 60                      a 60 MB draft restored at start-up
//   build/bench/quillet_bench waits                                the longest wait of each act, 50 and 200 MB
//   build/bench/quillet_bench history                              a 200 MB save with and without history
//   build/bench/quillet_bench case history-box 200                 the history box showing and restoring 200 MB
//   build/bench/quillet_bench long-line                            one line of 2, 20 and 200 MB against lines
//   build/bench/quillet_bench note lines 50 FILE                   writes a note of 50 MB of lines
//   build/bench/quillet_bench note one-line FILE                   of 2 MB on one line
//   build/bench/quillet_bench note unbroken 20 FILE                of one 20 MB line without a space
//   build/bench/quillet_bench note small FILE                      of a few lines
//
// Every note is made by NoteGenerator, of varied words as people's notes are.

#include "controls/commandbutton.h"
#include "controls/textbox.h"
#include "conventions/ui/documentview.h"
#include "conventions/ui/toolkitfont.h"
#include "document/textintake.h"
#include "drafts/draftformat.h"
#include "drafts/draftjournal.h"
#include "drafts/draftstore.h"
#include "files/apppath.h"
#include "find/notesearch.h"
#include "history/notehistory.h"
#include "history/ui/historybox.h"
#include "history/ui/historydialog.h"
#include "loadedwindow.h"
#include "notefiles.h"
#include "notegenerator.h"
#include "notes/notesession.h"
#include "notes/notewatch.h"
#include "spelling/spellchecker.h"
#include "spelling/ui/spellmarker.h"

#include <QApplication>
#include <QClipboard>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QTreeView>
#include <QUrl>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string_view>
#include <sys/stat.h>

namespace {

constexpr int Runs = 3;

// The best of a few runs, in milliseconds. Before each, what earlier runs left to do
// (painting the text area, laying it out) is done, so that no run pays for another.
double bestOf(const std::function<void()> &run)
{
    double best = 1e300;
    for (int i = 0; i < Runs; ++i) {
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        run();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

constexpr qsizetype Megabyte = 1024 * 1024;
constexpr qsizetype OneLineSize = 2 * Megabyte;
constexpr qsizetype SmallNoteSize = 1024;

QByteArray ordinaryNote(qsizetype size)
{
    return NoteGenerator().lines(size, "\r\n");
}

QByteArray oneLineNote()
{
    return NoteGenerator().oneLine(OneLineSize);
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    if (!NoteFiles::write(path, bytes))
        qFatal("cannot write %s", qPrintable(path));
}

void row(const char *what, double ms, double floorMs)
{
    std::printf("%-34s %10.1f ms %10.1f ms %8.2fx\n", what, ms, floorMs, ms / floorMs);
    std::fflush(stdout);
}

// A host window like the program's, with the view, the loader, the text area and
// the draft of its unsaved text.
struct Loading
{
    QWidget host;
    DocumentView view{QStringLiteral("http:///"), &host};
    TextBox notes{&host};
    AppPath appPath;
    QString historyFolder; // where the versions saves replace go; empty, nowhere
    NoteSession note{host, appPath, view.document(), notes.note(), {}, NoteWatch::SettleMs, historyFolder};
    QTemporaryDir state;
    DraftJournal journal{notes.note(), [this] { return note.draftBase(); }, appPath.notesPath(),
                         DraftStore(state.path(), appPath.notesPath()).newDraftPath()};
    bool loaded = false;
    // The spelling check, when it is measured: en_US, the desktop's dictionary.
    std::unique_ptr<SpellChecker> checker;
    std::unique_ptr<SpellMarker> marker;

    explicit Loading(const QString &folder, const QString &history = QString())
        : appPath(folder), historyFolder(history)
    {
        host.resize(438, 414);
        notes.setGeometry(16, 24, 410, 321);
        QObject::connect(&view.document(), &ViewDocument::documentComplete, &host,
                         [this](ViewFrame *frame, const QVariant &url) {
                             if (note.onDocumentComplete(frame, url))
                                 journal.restart();
                             loaded = url.toString() == appPath.notesPath();
                         });
        host.show();
        QTest::qWait(10); // the start location completes
    }

    void checkSpelling()
    {
        checker = std::make_unique<SpellChecker>();
        checker->setLanguage(QStringLiteral("en_US"));
        if (!checker->ready())
            qFatal("no en_US dictionary: install hunspell-en-us");
        marker = std::make_unique<SpellMarker>(notes, *checker);
        marker->setEnabled(true);
    }

    void load()
    {
        loaded = false;
        view.document().navigate(appPath.notesPath());
        waitForIntake();
    }

    // Until the note is all in the text area, which may go on after the view is done.
    void waitForIntake()
    {
        while (!loaded || notes.note().intake().busy())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
};

// The time from `begin` to the first paint of the text area's viewport that shows
// text, and to the whole text in, in milliseconds.
struct Screens
{
    double first = 0;
    double whole = 0;
};

class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget &viewport, std::function<bool()> shows) : m_shows(std::move(shows))
    {
        viewport.installEventFilter(this);
    }
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted && m_shows())
            painted = true;
        return false;
    }

private:
    std::function<bool()> m_shows;
};

// Best of a few runs of each.
Screens screensOf(QPlainTextEdit &edit, const std::function<void()> &begin, const std::function<bool()> &done)
{
    Screens best{1e300, 1e300};
    for (int i = 0; i < Runs; ++i) {
        edit.setPlainText(QString());
        QCoreApplication::processEvents();
        FirstPaint paint(*edit.viewport(), [&edit] { return edit.document()->characterCount() > 1; });
        QElapsedTimer timer;
        timer.start();
        begin();
        double first = -1;
        while (first < 0 || !done()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (first < 0 && paint.painted)
                first = timer.nsecsElapsed() / 1e6;
        }
        best.first = std::min(best.first, first);
        best.whole = std::min(best.whole, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

// The first screen and the whole note at start-up: Quillet in pieces, Quillet with
// the whole note in one go (as before it went in pieces), and plain Qt.
void benchFirstScreen(const QString &folder, qsizetype megabytes)
{
    const QString notesPath = AppPath(folder).notesPath();
    const QByteArray note = ordinaryNote(megabytes * Megabyte);
    writeFile(notesPath, note);
    Loading real(folder);
    const auto begin = [&] {
        real.loaded = false;
        real.view.document().navigate(real.appPath.notesPath());
    };
    const auto done = [&] { return real.loaded && !real.notes.note().intake().busy(); };
    const Screens pieces = screensOf(real.notes, begin, done);
    if (real.notes.note().text().toUtf8() != note)
        qFatal("the note loaded in pieces differs");
    TextIntake::Pace oneGo;
    oneGo.inOneGoBelow = std::numeric_limits<qsizetype>::max();
    real.notes.note().intake().setPace(oneGo);
    const Screens whole = screensOf(real.notes, begin, done);
    real.notes.note().intake().setPace({});

    QWidget floorHost;
    floorHost.resize(438, 414);
    QPlainTextEdit floorEdit(&floorHost);
    floorEdit.setGeometry(16, 24, 410, 321);
    floorHost.show();
    const Screens floor = screensOf(
        floorEdit,
        [&] {
            QFile file(notesPath);
            file.open(QIODevice::ReadOnly);
            floorEdit.setPlainText(QString::fromUtf8(file.readAll()));
        },
        [] { return true; });
    const QString size = QStringLiteral("%1 MB").arg(megabytes);
    row(qPrintable(QStringLiteral("first screen %1, against plain Qt").arg(size)), pieces.first, floor.first);
    row(qPrintable(QStringLiteral("first screen %1, in one go").arg(size)), whole.first, floor.first);
    row(qPrintable(QStringLiteral("whole note %1, against plain Qt").arg(size)), pieces.whole, floor.whole);
    row(qPrintable(QStringLiteral("whole note %1, against one go").arg(size)), pieces.whole, whole.whole);
}

// The process's resident memory now, and at its peak since resetPeak(), in MB.
double statusMegabytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/status");
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    qFatal("no %s in /proc/self/status", field);
}

void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        qFatal("cannot reset the peak of resident memory");
}

double folderMegabytes(const QString &path)
{
    qint64 bytes = 0;
    QDirIterator files(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        bytes += QFileInfo(files.next()).size();
    return bytes / double(Megabyte);
}

// How long a search takes from its start until it says it is done, and the longest
// the window's thread went without serving its events meanwhile.
struct Waited
{
    double ms = 0;
    double longestFreezeMs = 0;
};

// How long it took from `begin` until `done` holds, and the longest the window's
// thread went without serving its events meanwhile, `begin` itself included.
Waited waitUntil(const std::function<void()> &begin, const std::function<bool()> &done)
{
    QEventLoop loop;
    QTimer beat;
    beat.setInterval(0);
    QElapsedTimer sinceBeat, timer;
    Waited waited;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        waited.longestFreezeMs = std::max(waited.longestFreezeMs, sinceBeat.nsecsElapsed() / 1e6);
        sinceBeat.start();
        if (done())
            loop.quit();
    });
    timer.start();
    sinceBeat.start();
    begin();
    beat.start();
    loop.exec();
    waited.ms = timer.nsecsElapsed() / 1e6;
    return waited;
}

// Load Theirs of a large note whose text was edited, in the real window: its peak of
// resident memory against the memory after the plain load, and the drafts it leaves
// once they have settled.
// A draft of `megabytes` an earlier run left, restored at start-up: the drafts once
// the window's own has taken it over, and the peak of memory.
void benchRestore(const QString &folder, qsizetype megabytes)
{
    const QString notesPath = AppPath(folder).notesPath();
    writeFile(notesPath, ordinaryNote(SmallNoteSize));
    QTemporaryDir state;
    const QString drafts = state.filePath(QStringLiteral("quillet"));
    {
        const QString raw = DraftFormat::rawFromPlainText(QString::fromUtf8(ordinaryNote(megabytes * Megabyte)));
        if (DraftStore(drafts, notesPath).keepAside(raw, QStringLiteral("\r\n")).isEmpty())
            qFatal("the draft could not be written");
    }
    const double before = folderMegabytes(drafts);
    resetPeak();
    LoadedWindow real(folder, drafts);
    if (!QTest::qWaitFor([&] { return real.waitForNote(); }, 600000) || real.test.messages->questions.size() != 1)
        qFatal("the draft was not restored");
    QTest::qWait(3000); // the drafts settle
    std::printf("%-34s %10.0f MB of drafts, from %.0f MB; %.0f MB peak\n",
                qPrintable(QStringLiteral("restore of a %1 MB draft").arg(megabytes)), folderMegabytes(drafts), before,
                statusMegabytes("VmHWM:"));
    std::fflush(stdout);
}

// The first key typed into a large note loaded in the real window, until its draft
// holds a batch (a mark on disk), and until the draft holds its own copy of the note.
void benchFirstKeys(const QString &folder, qsizetype megabytes)
{
    writeFile(AppPath(folder).notesPath(), ordinaryNote(megabytes * Megabyte));
    LoadedWindow real(folder);
    if (!QTest::qWaitFor([&] { return real.completions.count() >= 2 && !real.window.note().intake().busy(); }, 600000))
        qFatal("the note did not load");
    QTest::qWait(500);
    const QString drafts = real.test.ownState->filePath(QStringLiteral("quillet"));
    const auto draft = [&]() -> QString {
        for (QDirIterator file(drafts, {QStringLiteral("*.draft")}); file.hasNext();)
            return file.next();
        return {};
    };
    TextBox &notes = real.window.noteEdit();
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(&notes, Qt::Key_A);
    double marked = -1, copied = -1;
    while (timer.elapsed() < 60000 && copied < 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const QString path = draft();
        if (path.isEmpty())
            continue;
        QFile file(path);
        if (marked < 0 && file.open(QIODevice::ReadOnly) && file.size() < Megabyte
            && file.readAll().contains("\nmark "))
            marked = timer.nsecsElapsed() / 1e6;
        if (marked >= 0 && file.size() > megabytes * Megabyte
            && !QFile::exists(file.fileName() + QStringLiteral(".copy")))
            copied = timer.nsecsElapsed() / 1e6;
    }
    std::printf("%-34s %10.0f ms to its batch on disk, %.0f ms to the draft's own copy\n",
                qPrintable(QStringLiteral("first key on %1 MB").arg(megabytes)), marked, copied);
    std::fflush(stdout);
}

void benchLoadTheirs(const QString &folder, qsizetype megabytes)
{
    const QString notesPath = AppPath(folder).notesPath();
    writeFile(notesPath, ordinaryNote(megabytes * Megabyte));
    LoadedWindow real(folder);
    if (!QTest::qWaitFor([&] { return real.completions.count() >= 2 && !real.window.note().intake().busy(); }, 600000))
        qFatal("the note did not load");
    QTest::qWait(500);
    const double afterLoad = statusMegabytes("VmRSS:");
    TextBox &notes = real.window.noteEdit();
    notes.moveCursor(QTextCursor::End);
    QTest::keyClicks(&notes, QStringLiteral("edited"));
    QTest::qWait(1000); // the draft of the edit on disk
    {
        // Gone before the peak is measured: the bench's own copy is not the window's.
        QByteArray theirs = ordinaryNote(megabytes * Megabyte);
        theirs.prepend("their version\r\n");
        writeFile(notesPath, theirs);
    }
    resetPeak();
    const Waited loaded
        = waitUntil([&] { real.window.reloadAction().trigger(); }, [&] { return !notes.note().intake().busy(); });
    const double peak = statusMegabytes("VmHWM:");
    if (!notes.document()->toRawText().startsWith(u"their version"))
        qFatal("their version is not in the text area");
    QTest::qWait(3000); // the drafts settle
    const double drafts = folderMegabytes(real.test.ownState->path());
    std::printf("%-34s %10.0f MB peak, %.0f MB after the load (%.2fx), %.0f ms, longest freeze %.0f ms\n",
                qPrintable(QStringLiteral("Load Theirs %1 MB, edited").arg(megabytes)), peak, afterLoad,
                peak / afterLoad, loaded.ms, loaded.longestFreezeMs);
    std::printf("%-34s %10.0f MB of drafts, the note %lld MB (%.2fx)\n", "  drafts once settled", drafts,
                static_cast<long long>(megabytes), drafts / double(megabytes));

    // Ctrl+Z: the edited text read back from disk.
    resetPeak();
    const Waited undone
        = waitUntil([&] { real.window.undoShortcut().activated(); }, [&] { return !notes.note().intake().busy(); });
    const double undoPeak = statusMegabytes("VmHWM:");
    if (!notes.document()->toRawText().endsWith(u"edited"))
        qFatal("undo did not put the edited text back");
    QTest::qWait(3000);
    std::printf("%-34s %10.0f MB peak (%.2fx), %.0f ms, longest freeze %.0f ms; %.0f MB of drafts once settled\n",
                "  Ctrl+Z after it", undoPeak, undoPeak / afterLoad, undone.ms, undone.longestFreezeMs,
                folderMegabytes(real.test.ownState->path()));
    std::fflush(stdout);
}

// A file of `megabytes` pasted as its address into a small note in the real window:
// the peak of resident memory over the memory before, the time until it is all in,
// and the longest the window's thread went unserved meanwhile.
void benchPaste(const QString &folder, qsizetype megabytes)
{
    writeFile(AppPath(folder).notesPath(), ordinaryNote(SmallNoteSize));
    QTemporaryDir outside;
    const QString pasted = outside.filePath(QStringLiteral("pasted.txt"));
    qsizetype characters = 0;
    {
        const QByteArray file = ordinaryNote(megabytes * Megabyte);
        writeFile(pasted, file);
        // Root puts in only a file every user may read.
        QFile::setPermissions(pasted, QFile::permissions(pasted) | QFile::ReadOther);
        characters = QString::fromUtf8(file).size() - file.count("\r\n"); // a line break is one character
    }
    LoadedWindow real(folder);
    if (!real.waitForNote())
        qFatal("the note did not load");
    TextBox &notes = real.window.noteEdit();
    auto *mime = new QMimeData;
    mime->setUrls({QUrl::fromLocalFile(pasted)});
    QGuiApplication::clipboard()->setMimeData(mime);
    QTest::qWait(100);
    const double before = statusMegabytes("VmRSS:");
    resetPeak();
    QElapsedTimer timer, sinceBeat;
    double longestFreeze = 0;
    QTimer beat;
    beat.setInterval(0);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        longestFreeze = std::max(longestFreeze, sinceBeat.nsecsElapsed() / 1e6);
        sinceBeat.start();
    });
    timer.start();
    notes.paste();
    sinceBeat.start();
    beat.start();
    while (notes.note().intake().busy())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    const double took = timer.nsecsElapsed() / 1e6;
    if (notes.document()->characterCount() < characters)
        qFatal("the pasted file is not in the text area: %lld of %lld characters",
               static_cast<long long>(notes.document()->characterCount()), static_cast<long long>(characters));
    // The peak once what follows the paste is done too: its draft written, and the
    // words checked.
    QTest::qWait(5000);
    const double peak = statusMegabytes("VmHWM:");
    qint64 drafts = 0;
    for (QDirIterator draft(real.test.ownState->filePath(QStringLiteral("quillet")), {QStringLiteral("*.draft")});
         draft.hasNext();)
        drafts += draft.nextFileInfo().size();
    std::printf("%-34s %10.0f MB peak, %.0f MB before, %.0f ms, longest freeze %.0f ms; drafts %.0f MB\n",
                qPrintable(QStringLiteral("paste of a %1 MB file").arg(megabytes)), peak, before, took, longestFreeze,
                drafts / 1e6);
    std::fflush(stdout);
}

void benchLoadAndSave(const QString &folder, qsizetype megabytes)
{
    const QString notesPath = AppPath(folder).notesPath();
    const QByteArray note = ordinaryNote(megabytes * Megabyte);
    writeFile(notesPath, note);

    Loading real(folder);
    const double load = bestOf([&] { real.load(); });
    if (real.notes.note().text().toUtf8() != note)
        qFatal("the loaded note differs");
    // Changed elsewhere while nothing is edited: read again into the text area as the
    // window does, against loading it.
    const double reload = bestOf([&] {
        if (const std::optional<QString> problem = real.note.reload(NoteSession::Reload::Follow))
            qFatal("the note could not be read again: %s", qPrintable(*problem));
        real.waitForIntake();
        real.journal.restart();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    });
    if (real.notes.note().text().toUtf8() != note)
        qFatal("the note read again differs");

    QWidget floorHost;
    floorHost.resize(438, 414);
    QPlainTextEdit floorEdit(&floorHost);
    floorEdit.setGeometry(16, 24, 410, 321);
    floorHost.show();
    const double loadFloor = bestOf([&] {
        QFile file(notesPath);
        file.open(QIODevice::ReadOnly);
        floorEdit.setPlainText(QString::fromUtf8(file.readAll()));
    });
    row(qPrintable(QStringLiteral("load %1 MB").arg(megabytes)), load, loadFloor);

    const double save = bestOf([&] {
        if (real.note.commands().save(NoteCommands::StopAtOutsideChanges).status != NoteCommands::SaveOutcome::Saved)
            qFatal("the save failed");
    });
    // Plain Qt saving the same editor: its text, encoded, written and put in place.
    const double savePlainQt = bestOf([&] {
        QSaveFile file(notesPath);
        file.open(QIODevice::WriteOnly);
        file.write(floorEdit.toPlainText().toUtf8());
        file.commit();
    });
    const double saveFloor = bestOf([&] {
        QSaveFile file(notesPath);
        file.open(QIODevice::WriteOnly);
        file.write(note);
        file.commit();
    });
    row(qPrintable(QStringLiteral("reload %1 MB changed elsewhere, against a load").arg(megabytes)), reload, load);
    row(qPrintable(QStringLiteral("save %1 MB, against plain Qt").arg(megabytes)), save, savePlainQt);
    row(qPrintable(QStringLiteral("save %1 MB, against ready bytes").arg(megabytes)), save, saveFloor);
}

// A save of a large note that keeps the version it replaces, against the same save
// keeping none, in one run: the note edited before each save (so that every save
// replaces a version worth keeping), the history's own thread done between them.
// With the history on another file system the version is copied within the save,
// before its commit.
void benchHistory(const QString &folder, qsizetype megabytes)
{
    const QString notesPath = AppPath(folder).notesPath();
    writeFile(notesPath, ordinaryNote(megabytes * Megabyte));
    const auto saves = [&](const QString &history) {
        Loading real(folder, history);
        real.load();
        double best = 1e300;
        for (int i = 0; i < Runs + 1; ++i) {
            QTextCursor start(real.notes.document());
            start.insertText(QStringLiteral("x"));
            QCoreApplication::processEvents();
            QElapsedTimer timer;
            timer.start();
            if (real.note.commands().save(NoteCommands::StopAtOutsideChanges).status
                != NoteCommands::SaveOutcome::Saved)
                qFatal("the save failed");
            const double ms = timer.nsecsElapsed() / 1e6;
            real.note.history().waitForDone();
            if (i > 0) // the first save of a run pays for what the load left
                best = std::min(best, ms);
        }
        return std::pair{best, real.note.history().versions().size()};
    };
    QTemporaryDir history;
    // Alternated, so that neither runs on a machine the other left warmer.
    double without = 1e300, linked = 1e300, copied = 0;
    qsizetype kept = 0;
    for (int round = 0; round < 2; ++round) {
        without = std::min(without, saves(QString()).first);
        const auto [ms, versions] = saves(history.filePath(QStringLiteral("h%1").arg(round)));
        linked = std::min(linked, ms);
        kept = versions;
    }
    if (kept < Runs)
        qFatal("the history kept %lld versions, not %d", static_cast<long long>(kept), Runs);
    row(qPrintable(QStringLiteral("save %1 MB, history linked").arg(megabytes)), linked, without);
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/quillet_bench-XXXXXX"));
    struct stat a = {}, b = {};
    if (elsewhere.isValid() && ::stat(QFile::encodeName(folder).constData(), &a) == 0
        && ::stat(QFile::encodeName(elsewhere.path()).constData(), &b) == 0 && a.st_dev != b.st_dev) {
        copied = saves(elsewhere.filePath(QStringLiteral("h"))).first;
        row(qPrintable(QStringLiteral("save %1 MB, history copied").arg(megabytes)), copied, without);
    }
}

// The time of one keystroke at the end of the note, until the window is painted.
// It takes in the draft's work on the window's thread, which hands each edit to the
// draft's own thread as it happens.
void benchTyping(const QString &folder, const char *what, const QByteArray &note)
{
    writeFile(AppPath(folder).notesPath(), note);
    Loading real(folder);
    real.load();
    real.notes.setFocus();
    QTest::keyClick(&real.notes, Qt::Key_End, Qt::ControlModifier);
    QCoreApplication::processEvents();
    constexpr int Keys = 10;
    double total = 0, worst = 0;
    for (int i = 0; i < Keys; ++i) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(&real.notes, Qt::Key_A);
        real.notes.viewport()->repaint();
        QCoreApplication::processEvents();
        const double ms = timer.nsecsElapsed() / 1e6;
        total += ms;
        worst = std::max(worst, ms);
    }
    std::printf("%-34s %10.1f ms per key, worst %.1f ms\n", what, total / Keys, worst);
    std::fflush(stdout);
}

// As waitUntil(), until the search emits `done` (or, done at once, is not busy).
template<typename Signal>
Waited waitFor(NoteSearch &search, Signal done, const std::function<void()> &begin)
{
    bool finished = false;
    const QMetaObject::Connection connection = QObject::connect(&search, done, [&finished] { finished = true; });
    const Waited waited = waitUntil(begin, [&] { return finished || !search.busy(); });
    QObject::disconnect(connection);
    return waited;
}

// The history box with two versions of `megabytes` each: the newest shown as the box
// opens, the selection moved to the other while the newest goes in, and the other
// restored into the text area. Each prints the longest the window went unserved.
void benchHistoryBox(const QString &folder, qsizetype megabytes)
{
    QList<VersionList::Entry> entries;
    for (int i = 0; i < 2; ++i) {
        const QString path = QStringLiteral("%1/2026122%2-120000-000.txt").arg(folder).arg(4 - i);
        writeFile(path, ordinaryNote(megabytes * Megabyte + i));
        entries.append({path, QDateTime::currentDateTimeUtc().addSecs(-3600 * (i + 1)), megabytes * Megabyte + i});
    }
    QWidget host;
    TextBox notes(&host);
    host.show();
    HistoryDialog dialog([](const QString &path) { return NoteHistory::firstLine(path); }, &host);
    NoteHistory history{QString(), QString()};
    HistoryBox box(dialog, notes, history);
    TextBox &view = dialog.view();
    const auto print = [](const char *what, const Waited &waited) {
        std::printf("  %-38s %8.1f ms, longest freeze %6.1f ms\n", what, waited.ms, waited.longestFreezeMs);
        std::fflush(stdout);
    };
    const QString size = QString::number(megabytes);
    print(qPrintable(QStringLiteral("history box, %1 MB version shown").arg(size)),
          waitUntil([&] { dialog.showVersions(entries, QDateTime::currentDateTimeUtc()); },
                    [&] { return !view.note().intake().busy(); }));
    dialog.list().setCurrentIndex(dialog.list().model()->index(1, 0));
    (void)waitUntil([] {}, [&] { return !view.note().intake().busy(); });
    dialog.list().setCurrentIndex(dialog.list().model()->index(0, 0));
    QElapsedTimer going;
    going.start();
    (void)waitUntil([] {}, [&] { return going.elapsed() > 100; });
    print(qPrintable(QStringLiteral("moved to another %1 MB mid-way").arg(size)),
          waitUntil([&] { dialog.list().setCurrentIndex(dialog.list().model()->index(1, 0)); },
                    [&] { return !view.note().intake().busy(); }));
    print(qPrintable(QStringLiteral("restore %1 MB").arg(size)),
          waitUntil([&] { box.restore([](const QString &problem) { qFatal("%s", qPrintable(problem)); }, {}); },
                    [&] { return !dialog.isVisible() && !notes.note().intake().busy(); }));
    if (notes.document()->characterCount() < megabytes * Megabyte / 2) // CR LF are one character
        qFatal("the version was not restored: %d characters", notes.document()->characterCount());
}

// Find and replace on 50 MB of ordinary lines, against QString::indexOf over the
// same text: finding a word at the very end from the start (the first search after
// an edit makes the copy of the text it searches; the next ones reuse it), a word
// that is nowhere, and Replace All of a word with 100,000 occurrences against
// loading the note. Each also prints the longest the window went unserved.
void benchFind(const QString &folder)
{
    QByteArray note = ordinaryNote(50 * Megabyte);
    // 100,000 occurrences of a word found nowhere else, spread through the note.
    // Each goes over four ASCII letters, so that no character or line break is cut.
    const auto letters = [&note](qsizetype at) {
        for (qsizetype i = at; i < at + 4; ++i) {
            if (!std::isalpha(static_cast<unsigned char>(note.at(i))))
                return false;
        }
        return true;
    };
    for (qsizetype start = 0, every = note.size() / 100000, n = 0; n < 100000; ++n, start += every) {
        qsizetype at = start;
        while (!letters(at))
            ++at;
        note.replace(at, 4, "WREN");
    }
    note += " LASTWORD";
    writeFile(AppPath(folder).notesPath(), note);
    Loading real(folder);
    const double load = bestOf([&] { real.load(); });
    const QString raw = real.notes.document()->toRawText();
    volatile qsizetype sink = 0; // so that the floor's search is not optimised away
    const double floor = bestOf([&] { sink = raw.indexOf(u"lastword", 0, Qt::CaseInsensitive); });
    const double floorAbsent = bestOf([&] { sink = raw.indexOf(u"nowhere", 0, Qt::CaseInsensitive); });
    if (sink != -1)
        qFatal("a word that is nowhere was found");
    NoteSearch search(real.notes.note(), real.notes, NoteSearch::Pace{});
    TextSearch::Found found;
    QObject::connect(&search, &NoteSearch::found, [&](const TextSearch::Found &what) { found = what; });
    const auto fromStart = [&] { real.notes.moveCursor(QTextCursor::Start); };
    const auto findAtEnd = [&] {
        fromStart();
        return waitFor(search, &NoteSearch::found, [&] { search.findNext(QStringLiteral("lastword"), {}); });
    };
    fromStart();
    real.notes.insertPlainText(QStringLiteral(" ")); // an edit: the next search copies the text
    const Waited first = findAtEnd();
    if (found.at < 0)
        qFatal("the word at the end was not found");
    Waited again = findAtEnd();
    for (int i = 0; i < 4; ++i) {
        const Waited next = findAtEnd();
        again = next.ms < again.ms ? next : again;
    }
    const Waited absent = waitFor(search, &NoteSearch::found, [&] { search.findNext(QStringLiteral("nowhere"), {}); });
    const auto freeze = [](const char *what, const Waited &waited) {
        std::printf("  %-38s longest freeze %6.1f ms\n", what, waited.longestFreezeMs);
    };
    row("find at the end of 50 MB, first", first.ms, floor);
    freeze("first", first);
    row("find at the end of 50 MB, again", again.ms, floor);
    freeze("again", again);
    row("find a word that is nowhere", absent.ms, floorAbsent);
    freeze("nowhere", absent);
    qsizetype replaced = 0;
    QObject::connect(&search, &NoteSearch::replacedAll, [&](qsizetype count) { replaced = count; });
    const Waited all = waitFor(search, &NoteSearch::replacedAll, [&] {
        search.replaceAll(QStringLiteral("WREN"), QStringLiteral("ROBIN"), {true, false, false});
    });
    if (replaced != 100000)
        qFatal("replaced %lld, not 100,000", static_cast<long long>(replaced));
    row("Replace All, 100,000 in 50 MB, against a load", all.ms, load);
    freeze("Replace All", all);
    QElapsedTimer timer;
    timer.start();
    real.notes.undo();
    std::printf("  %-38s %6.1f ms (one step of the window's thread)\n", "undo of Replace All",
                timer.nsecsElapsed() / 1e6);
    std::fflush(stdout);
}

// The spelling check on against off, in one run: loading the note (and the check of
// the screen that follows once the text is still), and a keystroke at the end of
// it with the marks there redrawn, each window beside the other.
void benchSpelling(const QString &folder, qsizetype megabytes)
{
    writeFile(AppPath(folder).notesPath(), ordinaryNote(megabytes * Megabyte));
    Loading off(folder), on(folder);
    on.checkSpelling();
    double loadOff = 1e300, loadOn = 1e300;
    // In turns, each first in half the rounds, so that neither has the other's leavings.
    for (int i = 0; i < Runs; ++i) {
        if (i % 2)
            loadOn = std::min(loadOn, bestOf([&] { on.load(); }));
        loadOff = std::min(loadOff, bestOf([&] { off.load(); }));
        if (i % 2 == 0)
            loadOn = std::min(loadOn, bestOf([&] { on.load(); }));
    }
    row(qPrintable(QStringLiteral("load %1 MB, check on against off").arg(megabytes)), loadOn, loadOff);
    // The marks of the screen after the load, the text's settle included.
    QElapsedTimer marked;
    on.load();
    marked.start();
    if (!QTest::qWaitFor([&] { return !on.marker->marks().isEmpty(); }, 10000))
        qFatal("no word was marked");
    std::printf("  %-38s %6.1f ms after the load (a settle of %d ms), %lld words\n", "marks shown",
                marked.nsecsElapsed() / 1e6, SpellMarker::SettleMs, static_cast<long long>(on.marker->marks().size()));
    const auto keys = [](Loading &window) {
        window.notes.setFocus();
        QTest::keyClick(&window.notes, Qt::Key_End, Qt::ControlModifier);
        QTest::qWait(2 * SpellMarker::SettleMs);
        double total = 0;
        constexpr int Keys = 20;
        for (int i = 0; i < Keys; ++i) {
            QElapsedTimer timer;
            timer.start();
            QTest::keyClick(&window.notes, i % 2 ? Qt::Key_Space : Qt::Key_Q);
            QCoreApplication::processEvents(); // the key's line painted, as in the window
            total += timer.nsecsElapsed() / 1e6;
            QTest::qWait(2 * SpellMarker::SettleMs); // the check of the screen between keys
        }
        return total / Keys;
    };
    const double keyOff = keys(off), keyOn = keys(on);
    row(qPrintable(QStringLiteral("keystroke, %1 MB, check on against off").arg(megabytes)), keyOn, keyOff);
}

// The longest the window's event loop was late for a timer due every 10 ms, from
// `begin` (run from the loop, as a click is) until `done` holds and a second after,
// for what follows an act (a draft, a check) to count too; and the time until done.
Waited longestWait(const std::function<void()> &begin, const std::function<bool()> &done)
{
    constexpr int Every = 10;
    QTimer beat;
    beat.setTimerType(Qt::PreciseTimer);
    beat.setInterval(Every);
    QElapsedTimer sinceBeat, timer, sinceDone;
    Waited waited{-1, 0};
    QEventLoop loop;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        waited.longestFreezeMs = std::max(waited.longestFreezeMs, sinceBeat.nsecsElapsed() / 1e6 - Every);
        sinceBeat.start();
        if (waited.ms < 0 && done()) {
            waited.ms = timer.nsecsElapsed() / 1e6;
            sinceDone.start();
        }
        if (waited.ms >= 0 && sinceDone.elapsed() > 1000)
            loop.quit();
        if (timer.elapsed() > 600000)
            qFatal("the act did not end within 10 minutes");
    });
    QTimer::singleShot(0, [&] {
        timer.start();
        begin();
    });
    sinceBeat.start();
    beat.start();
    loop.exec();
    return waited;
}

void waitRow(const QString &what, const Waited &waited)
{
    std::printf("%-44s %8.0f ms %8d ms %8.2fx   (done in %.0f ms)\n", qPrintable(what), waited.longestFreezeMs, 100,
                waited.longestFreezeMs / 100, waited.ms);
    std::fflush(stdout);
}

// Each act a user can do on a large note in the real window, and the longest the
// window's event loop waited meanwhile: Load Theirs of an edited text and the Ctrl+Z
// after it, a save, a reload after an outside change, Clear All and its undo, and on
// 50 MB Replace All.
void benchWaits(const QString &folder, qsizetype megabytes)
{
    const QString notesPath = AppPath(folder).notesPath();
    writeFile(notesPath, ordinaryNote(megabytes * Megabyte));
    LoadedWindow real(folder);
    if (!QTest::qWaitFor([&] { return real.completions.count() >= 2 && !real.window.note().intake().busy(); }, 600000))
        qFatal("the note did not load");
    QTest::qWait(500);
    TextBox &notes = real.window.noteEdit();
    TextIntake &intake = notes.note().intake();
    const auto firstLine = [&] { return notes.document()->firstBlock().text(); };
    const QString size = QStringLiteral(" %1 MB").arg(megabytes);
    notes.moveCursor(QTextCursor::End);
    QTest::keyClicks(&notes, QStringLiteral("edited"));
    QTest::qWait(1000); // the draft of the edit on disk
    {
        QByteArray theirs = ordinaryNote(megabytes * Megabyte);
        theirs.prepend("their version\r\n");
        writeFile(notesPath, theirs);
    }
    waitRow(QStringLiteral("Load Theirs of an edited") + size,
            longestWait([&] { real.window.reloadAction().trigger(); },
                        [&] { return !intake.busy() && firstLine() == u"their version"; }));
    waitRow(QStringLiteral("  Ctrl+Z after it"),
            longestWait(
                [&] { real.window.undoShortcut().activated(); },
                [&] { return !intake.busy() && firstLine() != u"their version" && notes.document()->isModified(); }));
    if (!notes.document()->lastBlock().text().endsWith(u"edited"))
        qFatal("undo did not put the edited text back");
    // The save asks first: the file changed since the text was loaded; Replace.
    real.test.messages->replace = UserMessages::ReplaceAnswer::Replace;
    waitRow(QStringLiteral("save") + size, longestWait([&] { real.window.saveShortcut().activated(); },
                                                       [&] { return !notes.document()->isModified(); }));
    QTest::qWait(1000);
    {
        QByteArray outside = ordinaryNote(megabytes * Megabyte);
        outside.prepend("changed outside\r\n");
        writeFile(notesPath, outside);
    }
    waitRow(QStringLiteral("reload after an outside change,") + size,
            longestWait([] {}, [&] { return !intake.busy() && firstLine() == u"changed outside"; }));
    QTest::qWait(1000);
    waitRow(QStringLiteral("Clear All") + size,
            longestWait([&] { real.window.clearButton().click(); },
                        [&] { return !intake.busy() && notes.document()->characterCount() == 1; }));
    waitRow(QStringLiteral("  its undo"),
            longestWait([&] { real.window.undoShortcut().activated(); },
                        [&] { return !intake.busy() && firstLine() == u"changed outside"; }));
    if (megabytes <= 50) {
        NoteSearch search(notes.note(), notes, NoteSearch::Pace{});
        qsizetype replaced = -1;
        QObject::connect(&search, &NoteSearch::replacedAll, [&](qsizetype count) { replaced = count; });
        waitRow(QStringLiteral("Replace All (\"invoice\")") + size,
                longestWait(
                    [&] {
                        search.replaceAll(QStringLiteral("invoice"), QStringLiteral("bill"), {true, false, false});
                    },
                    [&] { return replaced >= 0 && !search.busy(); }));
        if (replaced < 1000)
            qFatal("replaced only %lld", static_cast<long long>(replaced));
    }
}

// The history box's Restore of a version of `megabytes`, and the longest the
// window's event loop waited meanwhile.
void benchRestoreWait(const QString &folder, qsizetype megabytes)
{
    const QString path = QStringLiteral("%1/20261224-120000-000.txt").arg(folder);
    writeFile(path, ordinaryNote(megabytes * Megabyte));
    const QList<VersionList::Entry> entries{
        {path, QDateTime::currentDateTimeUtc().addSecs(-3600), megabytes * Megabyte}};
    QWidget host;
    TextBox notes(&host);
    host.show();
    HistoryDialog dialog([](const QString &version) { return NoteHistory::firstLine(version); }, &host);
    NoteHistory history{QString(), QString()};
    HistoryBox box(dialog, notes, history);
    dialog.showVersions(entries, QDateTime::currentDateTimeUtc());
    if (!QTest::qWaitFor([&] { return !dialog.view().note().intake().busy(); }, 600000))
        qFatal("the version was not shown");
    waitRow(QStringLiteral("History box's Restore %1 MB").arg(megabytes),
            longestWait([&] { box.restore([](const QString &problem) { qFatal("%s", qPrintable(problem)); }, {}); },
                        [&] { return !dialog.isVisible() && !notes.note().intake().busy(); }));
    if (notes.document()->characterCount() < megabytes * Megabyte / 2)
        qFatal("the version was not restored");
}

// One line of `size` bytes without a space, as a pasted key or a base64 blob is.
QByteArray unbrokenLine(qsizetype size)
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QRandomGenerator random(41);
    QByteArray text(size, Qt::Uninitialized);
    for (char &letter : text)
        letter = Letters[random.bounded(64)];
    return text;
}

// From the start of the real window on a note until it answers with the note shown:
// loaded, laid out, a timer's event served and the text area painted. Past `limitMs`
// it gives up and says so (-1).
double untilAnswering(const QString &folder, const QByteArray &note, double limitMs)
{
    QDir().mkpath(folder);
    writeFile(AppPath(folder).notesPath(), note);
    QElapsedTimer timer;
    timer.start();
    LoadedWindow real(folder);
    if (!QTest::qWaitFor([&] { return real.waitForNote(); }, int(limitMs)))
        return -1;
    bool served = false;
    QTimer::singleShot(0, &real.window, [&served] { served = true; });
    while (!served && timer.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    real.window.noteEdit().viewport()->repaint();
    const double ms = timer.nsecsElapsed() / 1e6;
    const QTextDocument &document = real.window.note().textDocument();
    if (served && document.characterCount() < note.size() * 9 / 10)
        qFatal("the note did not go in whole");
    // Qt's layout gives a paragraph of over about 100 million characters up, and
    // shows it as one line cut at the window's edge.
    if (served && document.blockCount() == 1 && document.firstBlock().layout()->lineCount() <= 1)
        std::printf("  (Qt could not lay the line out: shown as one line, not wrapped)\n");
    return served ? ms : -1;
}

// A note of one line without a space against one of the same size in short lines.
void benchLongLine(const QString &folder, qsizetype megabytes)
{
    constexpr double LimitMs = 60000;
    const double lines = untilAnswering(folder + QStringLiteral("/lines"), ordinaryNote(megabytes * Megabyte), LimitMs);
    const double line = untilAnswering(folder + QStringLiteral("/line"), unbrokenLine(megabytes * Megabyte), LimitMs);
    const QString what = QStringLiteral("answering, %1 MB one line, vs lines").arg(megabytes);
    if (line < 0 || lines < 0)
        std::printf("%-34s %13s %10.1f ms   (goal: 1x)\n", qPrintable(what), "over 60 s", lines);
    else
        std::printf("%-34s %10.1f ms %10.1f ms %8.2fx   (goal: 1x)\n", qPrintable(what), line, lines, line / lines);
    std::fflush(stdout);
}

// Runs one case in a child process, its output passed on.
void runCase(const QStringList &arguments)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("case")} + arguments);
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        qFatal("the case %s failed", qPrintable(arguments.join(u' ')));
}

int runOneCase(const QStringList &arguments)
{
    ToolkitFont::useDefaultFont(); // as the program draws its text; the floors share it
    QTemporaryDir folder;
    const QString what = arguments.value(0);
    if (what == QLatin1String("load")) {
        benchLoadAndSave(folder.path(), arguments.value(1).toLongLong());
    } else if (what == QLatin1String("first-screen")) {
        benchFirstScreen(folder.path(), arguments.value(1).toLongLong());
    } else if (what == QLatin1String("load-theirs")) {
        benchLoadTheirs(folder.path(), arguments.value(1).toLongLong());
    } else if (what == QLatin1String("paste")) {
        benchPaste(folder.path(), arguments.value(1).toLongLong());
    } else if (what == QLatin1String("restore")) {
        benchRestore(folder.path(), arguments.value(1).toLongLong());
    } else if (what == QLatin1String("first-keys")) {
        benchFirstKeys(folder.path(), arguments.value(1).toLongLong());
    } else if (what == QLatin1String("typing") && arguments.value(1) == QLatin1String("lines")) {
        const qsizetype megabytes = arguments.value(2).toLongLong();
        benchTyping(folder.path(), qPrintable(QStringLiteral("keystroke, %1 MB of lines").arg(megabytes)),
                    ordinaryNote(megabytes * Megabyte));
    } else if (what == QLatin1String("find")) {
        benchFind(folder.path());
    } else if (what == QLatin1String("history")) {
        benchHistory(folder.path(), arguments.value(1).toLongLong());
    } else if (what == QLatin1String("history-box")) {
        benchHistoryBox(folder.path(), arguments.value(1).toLongLong());
    } else if (what == QLatin1String("waits")) {
        benchWaits(folder.path(), arguments.value(1).toLongLong());
    } else if (what == QLatin1String("restore-wait")) {
        benchRestoreWait(folder.path(), arguments.value(1).toLongLong());
    } else if (what == QLatin1String("spelling")) {
        benchSpelling(folder.path(), arguments.value(1).toLongLong());
    } else if (what == QLatin1String("long-line")) {
        benchLongLine(folder.path(), arguments.value(1).toLongLong());
    } else if (what == QLatin1String("typing") && arguments.value(1) == QLatin1String("one-line")) {
        benchTyping(folder.path(), "keystroke, 2 MB on one line", oneLineNote());
    } else {
        std::fprintf(stderr, "no such case: %s\n", qPrintable(arguments.join(u' ')));
        return 2;
    }
    return 0;
}

// Writes a note for the benchmarks in a real window: "small FILE", "lines MB FILE",
// "one-line FILE" (2 MB, spaces between words), "unbroken MB FILE" (one line without
// a space), its lines ending in a line feed.
int writeNote(int argc, char *argv[])
{
    const std::string_view shape = argc > 2 ? argv[2] : "";
    QByteArray note;
    const char *path = nullptr;
    if (shape == "small" && argc == 4) {
        note = NoteGenerator().lines(SmallNoteSize);
        path = argv[3];
    } else if (shape == "lines" && argc == 5 && std::atoi(argv[3]) > 0) {
        note = NoteGenerator().lines(std::atoi(argv[3]) * Megabyte);
        path = argv[4];
    } else if (shape == "unbroken" && argc == 5 && std::atoi(argv[3]) > 0) {
        note = unbrokenLine(std::atoi(argv[3]) * Megabyte);
        path = argv[4];
    } else if (shape == "one-line" && argc == 4) {
        note = oneLineNote();
        path = argv[3];
    } else {
        std::fprintf(stderr, "usage: %s note small|lines MB|unbroken MB|one-line FILE\n", argv[0]);
        return 2;
    }
    if (!NoteFiles::write(QString::fromLocal8Bit(path), note)) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && std::string_view(argv[1]) == "note")
        return writeNote(argc, argv); // needs no display
    QApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.value(0) == QLatin1String("case"))
        return runOneCase(arguments.mid(1));

    if (arguments.value(0) == QLatin1String("big")) {
        std::printf("%-34s %13s %13s %9s\n", "", "Quillet", "floor", "ratio");
        std::fflush(stdout);
        for (const char *megabytes : {"1", "50", "200"})
            runCase({QStringLiteral("first-screen"), QString::fromLatin1(megabytes)});
        runCase({QStringLiteral("load-theirs"), QStringLiteral("200")});
        runCase({QStringLiteral("paste"), QStringLiteral("300")});
        return 0;
    }
    if (arguments.value(0) == QLatin1String("waits")) {
        std::printf("%-44s %11s %11s %9s\n", "", "longest wait", "goal", "ratio");
        std::fflush(stdout);
        for (const char *megabytes : {"50", "200"}) {
            runCase({QStringLiteral("waits"), QString::fromLatin1(megabytes)});
            runCase({QStringLiteral("restore-wait"), QString::fromLatin1(megabytes)});
        }
        return 0;
    }
    if (arguments.value(0) == QLatin1String("spelling")) {
        std::printf("%-34s %13s %13s %9s\n", "", "check on", "check off", "ratio");
        std::fflush(stdout);
        for (const char *megabytes : {"10", "50", "200"})
            runCase({QStringLiteral("spelling"), QString::fromLatin1(megabytes)});
        return 0;
    }
    if (arguments.value(0) == QLatin1String("find")) {
        std::printf("%-34s %13s %13s %9s\n", "", "Quillet", "floor", "ratio");
        std::fflush(stdout);
        runCase({QStringLiteral("find")});
        return 0;
    }
    if (arguments.value(0) == QLatin1String("long-line")) {
        std::printf("%-34s %13s %13s %9s\n", "", "one line", "lines", "ratio");
        std::fflush(stdout);
        for (const char *megabytes : {"2", "20", "200"})
            runCase({QStringLiteral("long-line"), QString::fromLatin1(megabytes)});
        return 0;
    }
    if (arguments.value(0) == QLatin1String("history")) {
        std::printf("%-34s %13s %13s %9s\n", "", "with", "without", "ratio");
        std::fflush(stdout);
        runCase({QStringLiteral("history"), QStringLiteral("200")});
        runCase({QStringLiteral("history-box"), QStringLiteral("200")});
        return 0;
    }
    if (arguments.value(0) != QLatin1String("typing")) {
        std::printf("%-34s %13s %13s %9s\n", "", "Quillet", "floor", "ratio");
        std::fflush(stdout);
        for (const char *megabytes : {"1", "10", "50", "200"})
            runCase({QStringLiteral("load"), QString::fromLatin1(megabytes)});
    }
    if (arguments.value(0) != QLatin1String("typing")) {
        for (const char *megabytes : {"1", "50", "200"})
            runCase({QStringLiteral("first-screen"), QString::fromLatin1(megabytes)});
        runCase({QStringLiteral("load-theirs"), QStringLiteral("200")});
        runCase({QStringLiteral("paste"), QStringLiteral("300")});
        runCase({QStringLiteral("find")});
        runCase({QStringLiteral("history"), QStringLiteral("200")});
    }
    runCase({QStringLiteral("typing"), QStringLiteral("lines"), QStringLiteral("10")});
    runCase({QStringLiteral("typing"), QStringLiteral("lines"), QStringLiteral("50")});
    runCase({QStringLiteral("typing"), QStringLiteral("one-line")});
    return 0;
}
