// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/windowbehaviour.h"

#include "app/mainwindow.h"
#include "app/seams.h"
#include "controls/announcer.h"
#include "controls/commandbutton.h"
#include "controls/focuswatch.h"
#include "controls/textbox.h"
#include "conventions/toolkittimer.h"
#include "conventions/ui/documentview.h"
#include "document/textintake.h"
#include "find/ui/finddialog.h"
#include "history/ui/historydialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QShortcut>

using namespace Qt::StringLiterals;

WindowBehaviour::WindowBehaviour(MainWindow &window, Seams &seams)
    : m_window(window), m_messages(*seams.messages), m_notesPath(seams.appPath.notesPath()),
      m_errorPath(*seams.messages, &window, seams.endProgram),
      m_startUp(window.clockTimer(), window.clockLabel(), seams.appPath, window.documentView().document()),
      m_note(window, seams.appPath, window.documentView().document(), window.note(), seams.savePause,
             seams.watchSettleMs, seams.historyFolder),
      m_draftStore(seams.stateFolder, m_notesPath),
      m_draftJournal(
          window.note(), [this] { return m_note.draftBase(); }, m_notesPath, m_draftStore.newDraftPath()),
      m_draftRecovery(
          m_draftStore, m_draftJournal, window.note(),
          [this](const DraftFormat::MadeOver &origin, const QString &path) { m_note.restoredOver(origin, path); }),
      m_saveAnimation(window.saveProgress(), window.saveTimer(), seams.appPath, *seams.sound, window.announcer()),
      m_saveButtonLook(window.saveButton()), m_clockDisplay(*seams.clock, window.clockLabel()),
      m_settings(seams.settingsPath), m_textZoom(window.noteEdit(), m_settings),
      m_spellMarker(window.noteEdit(), m_spellChecker), m_spellingMenu(m_spellMarker, m_spellChecker),
      m_spellingChoice(m_spellChecker, m_spellMarker, m_settings),
      m_noteSearch(window.note(), window.noteEdit(), seams.searchPace),
      m_findFeedback(window.findDialog(), window.noteEdit(), window.stopSearchShortcut(), window.announcer()),
      m_outsideNotice(window.noteEdit(), window.announcer()),
      m_historyBox(window.historyDialog(), window.noteEdit(), m_note.history()), m_keeper(m_note.history()),
      m_leaving(window, window.noteEdit(), *seams.messages, m_keeper, seams.conflictCopyWaitMs),
      m_placeKeeper(window.noteEdit(), m_settings, m_notesPath, [this] { return m_note.fileVersion(); })
{
    route(&window, &MainWindow::load, [this] { m_startUp.onLoad(); });
    // Each version read is held from then on, through its load, the restore question
    // and a follow in pieces, so that it is kept should it leave meanwhile.
    m_note.onRead([this](const NoteFileState &state) { m_leaving.onRead(state); });
    // The boxes of the start-up (an unreadable note, the restore question) wait for
    // the window, so that they open over it.
    route(&window, &MainWindow::onScreen, [this] {
        for (const std::function<void()> &step : std::exchange(m_untilOnScreen, {}))
            step();
    });
    if (!seams.startUpNotice.isEmpty())
        whenOnScreen([this, notice = seams.startUpNotice] { tell(notice); });

    connect(&window.documentView().document(), &ViewDocument::documentComplete, this,
            [this](ViewFrame *frame, const QVariant &url) {
                m_errorPath.run([&] {
                    if (m_note.onDocumentComplete(frame, url))
                        afterIntake([this] { whenOnScreen([this] { onNoteShown(); }); });
                });
            });
    connect(&window.documentView().document(), &ViewDocument::navigateError, this,
            [this](const QString &address, const QString &reason) {
                m_errorPath.run([&] {
                    if (const std::optional<QString> message = m_note.onNavigateError(address, reason))
                        whenOnScreen([this, text = *message] { tell(text); });
                });
            });

    route(&window.saveButton(), &QPushButton::clicked, [this] { onSaveClick(); });
    route(&window.saveShortcut(), &QShortcut::activated, [this] { onSaveClick(); });
    route(&window.quitShortcut(), &QShortcut::activated, [this] { m_window.close(); });
    route(&window.clearButton(), &QPushButton::clicked, [this] {
        if (!intake().busy())
            m_note.clear();
    });
    // Not while Replace All edits the text, nor while a text goes in: their edit is
    // not whole yet.
    route(&window.undoShortcut(), &QShortcut::activated, [this] {
        if (!m_noteSearch.replacing() && !intake().busy())
            m_window.noteEdit().undoEdit();
    });
    route(&window.redoShortcut(), &QShortcut::activated, [this] {
        if (!m_noteSearch.replacing() && !intake().busy())
            m_window.noteEdit().redo();
    });
    route(&window.zoomInAction(), &QAction::triggered, [this] { m_textZoom.zoom(1); });
    route(&window.zoomOutAction(), &QAction::triggered, [this] { m_textZoom.zoom(-1); });
    route(&window.zoomResetAction(), &QAction::triggered, [this] { m_textZoom.reset(); });
    route(&window.findAction(), &QAction::triggered, [this] { openFind(false); });
    route(&window.replaceAction(), &QAction::triggered, [this] { openFind(true); });
    route(&window.findNextAction(), &QAction::triggered, [this] { find(false); });
    route(&window.findPreviousAction(), &QAction::triggered, [this] { find(true); });
    route(&window.findDialog(), &FindDialog::findNextClicked, [this] { find(m_window.findDialog().upwards()); });
    route(&window.findDialog(), &FindDialog::replaceClicked, [this] { replace(); });
    route(&window.findDialog(), &FindDialog::replaceAllClicked, [this] { replaceAll(); });
    route(&window.findDialog(), &FindDialog::stopClicked, [this] { m_noteSearch.cancel(); });
    route(&window.stopSearchShortcut(), &QShortcut::activated, [this] { m_noteSearch.cancel(); });
    route(&m_noteSearch, &NoteSearch::working, [this] { m_findFeedback.onWorking(); });
    connect(&m_noteSearch, &NoteSearch::found, this, [this](const TextSearch::Found &found, bool backwards) {
        m_errorPath.run([&] { m_findFeedback.onFound(found, backwards); });
    });
    connect(&m_noteSearch, &NoteSearch::replacedAll, this,
            [this](qsizetype count) { m_errorPath.run([&] { m_findFeedback.onReplacedAll(count); }); });
    connect(&m_noteSearch, &NoteSearch::cancelled, this,
            [this](qsizetype replaced) { m_errorPath.run([&] { m_findFeedback.onCancelled(replaced); }); });
    // Closed, the box gives the focus back to the text area.
    route(&window.findDialog(), &QDialog::finished, [this] {
        m_window.activateWindow();
        m_window.noteEdit().setFocus();
    });
    connect(&window.noteEdit(), &TextBox::dropRefused, this,
            [this](const QString &problem) { m_errorPath.run([&] { tell(problem); }); });
    // How a long load or paste goes, heard where the user is.
    connect(&window.note().intake(), &TextIntake::said, this,
            [this](const QString &words) { m_window.announcer().say(words); });
    // The lost-save box takes no keys, so it is heard where the user is.
    connect(&m_leaving, &LeavingVersions::said, this,
            [this](const QString &words) { m_window.announcer().say(words); });
    connect(&window.note(), &NoteDocument::standInsPasted, this, [this] {
        m_errorPath.run([&] {
            tell(tr("The pasted or dropped text holds one of the characters U+FDD2, U+FDD3 and U+FDD4, which Quillet "
                    "uses in the text area in place of U+2029, U+FDD0 and U+FDD1. The next save writes each of them "
                    "as the character it stands in for."));
        });
    });
    window.noteEdit().setMenuHook(
        [this](QMenu &menu, const QTextCursor &at) { m_errorPath.run([&] { m_spellingMenu.addTo(menu, at); }); });
    connect(&m_spellingMenu, &SpellingMenu::checkChosen, this,
            [this](bool on) { m_errorPath.run([&] { m_spellingChoice.setCheck(on); }); });
    connect(&m_spellingMenu, &SpellingMenu::languageChosen, this,
            [this](const QString &language) { m_errorPath.run([&] { m_spellingChoice.setLanguage(language); }); });
    connect(&window.noteEdit(), &TextBox::zoomRequested, this,
            [this](int steps) { m_errorPath.run([&] { m_textZoom.zoom(steps); }); });

    route(&m_note.watch(), &NoteWatch::changed, [this] { onChangedOutside(); });
    route(&m_note.watch(), &NoteWatch::deleted, [this] { onDeletedOutside(); });
    route(&m_note.watch(), &NoteWatch::cannotWatch, [this] { onCannotWatch(); });
    route(&window.reloadAction(), &QAction::triggered, [this] { loadTheirs(); });
    route(&window.historyAction(), &QAction::triggered, [this] { m_historyBox.open(); });
    route(&window.historyDialog(), &HistoryDialog::restoreClicked, [this] {
        m_noteSearch.cancel();
        m_historyBox.restore([this](const QString &problem) { tell(problem); },
                             [this] { m_draftJournal.restartUnsaved(); });
    });
    route(&window.historyDialog(), &QDialog::finished, [this] {
        m_window.activateWindow();
        m_window.noteEdit().setFocus();
    });

    route(&window.saveButtonFocus(), &FocusWatch::gotFocus, [this] { m_saveButtonLook.onGotFocus(); });
    route(&window.saveButtonFocus(), &FocusWatch::lostFocus, [this] { m_saveButtonLook.onLostFocus(); });

    route(&window.saveTimer(), &ToolkitTimer::ticked, [this] { m_saveAnimation.onTick(); });
    route(&window.clockTimer(), &ToolkitTimer::ticked, [this] { m_clockDisplay.onTick(); });
}

void WindowBehaviour::onSaveClick()
{
    // A part of the note written would lose the rest.
    if (intake().busy()) {
        m_saveButtonLook.onLostFocus();
        intake().remind(intake().loadingNote() ? tr("Nothing was saved: the note is still loading.")
                                               : tr("Nothing was saved: the text is still going in."));
        return;
    }
    NoteCommands::SaveOutcome outcome = m_note.save(NoteCommands::StopAtOutsideChanges);
    if (outcome.status == NoteCommands::SaveOutcome::ChangedOutside) {
        // "Saved!!" must not stand behind a question whose answer may save nothing.
        m_saveButtonLook.onLostFocus();
        // Their version can be loaded only while there is one.
        const bool theirs = FileVersion::of(m_notesPath).kind() == FileVersion::Regular;
        const QString question
            = theirs ? outcome.message + QStringLiteral("\n\n")
                           + tr("Load Theirs shows the other version in the window, one undo away from your text.")
                     : outcome.message;
        switch (m_messages.confirmReplace(&m_window, QCoreApplication::applicationName(), question, theirs)) {
        case UserMessages::ReplaceAnswer::Replace: outcome = m_note.save(NoteCommands::ReplaceOutsideChanges); break;
        case UserMessages::ReplaceAnswer::LoadTheirs: loadTheirs(); break;
        case UserMessages::ReplaceAnswer::Cancel: break;
        }
    }
    if (outcome.status == NoteCommands::SaveOutcome::Saved) {
        // Only once the note is in place.
        m_saveAnimation.start();
        m_draftJournal.restart();
        m_leaving.onSaved(m_note.fileState());
        removeSetAside();
        if (m_window.saveButton().hasFocus())
            m_saveButtonLook.onGotFocus();
        if (!outcome.message.isEmpty())
            tell(outcome.message);
        tellHistoryProblem();
        return;
    }
    // "Saved!!" must not stand over a note that was not saved; the button takes its
    // ordinary look until the next save or until the focus next enters it.
    m_saveButtonLook.onLostFocus();
    if (outcome.status == NoteCommands::SaveOutcome::Failed)
        tell(outcome.message);
    tellHistoryProblem();
}

// Once a run: versions are not being kept, and why; the saves go on.
void WindowBehaviour::tellHistoryProblem()
{
    if (const std::optional<QString> problem = m_note.history().takeProblem())
        tell(*problem);
}

void WindowBehaviour::whenOnScreen(std::function<void()> step)
{
    if (m_window.shownOnScreen())
        step();
    else
        m_untilOnScreen.push_back(std::move(step));
}

// Once the view is done with the note and the window is on screen: edits are kept
// as a draft from here on, and unsaved text an earlier run left is offered back.
void WindowBehaviour::onNoteShown()
{
    if (m_window.note().loadedStandIns())
        tell(tr("The note holds one of the characters U+FDD2, U+FDD3 and U+FDD4, which Quillet uses in the text "
                "area in place of U+2029, U+FDD0 and U+FDD1. The next save writes each of them as the character "
                "it stands in for.\n\nFile: %1")
                 .arg(m_notesPath));
    m_draftJournal.restart();
    if (const std::optional<DraftRecovery::Offer> unsaved = m_draftRecovery.findUnsaved()) {
        switch (m_messages.confirmRestore(&m_window, QCoreApplication::applicationName(),
                                          DraftRecovery::question(*unsaved))) {
        case UserMessages::RestoreAnswer::Restore: m_draftRecovery.restore(*unsaved); break;
        case UserMessages::RestoreAnswer::Discard: m_draftRecovery.discard(*unsaved); break;
        case UserMessages::RestoreAnswer::Unanswered:
            return; // the program is ending: the drafts stay for the next start
        }
    }
    // From here on, what others do to the note is seen as it happens: once a large
    // restored text is all in, and the place put back over the text as it then
    // stands, the restored text included.
    afterIntake([this] {
        m_placeKeeper.putBack();
        m_leaving.onLoaded(m_note.fileState());
        m_note.startWatching();
    });
}

void WindowBehaviour::openFind(bool replacing)
{
    // The words selected, when they lie on one line, are what to find.
    const QString selected = m_window.noteEdit().textCursor().selectedText();
    m_window.findDialog().showFor(replacing, selected.contains(QChar::ParagraphSeparator) ? QString() : selected);
}

TextSearch::Options WindowBehaviour::searchOptions(bool backwards) const
{
    const FindDialog &box = m_window.findDialog();
    return {box.matchCase(), box.wholeWords(), backwards};
}

// Searches wait for a text still going in: they look at the whole of it.
void WindowBehaviour::find(bool backwards)
{
    if (m_window.findDialog().what().isEmpty()) {
        openFind(false);
        return;
    }
    afterIntake([this, what = m_window.findDialog().what(), options = searchOptions(backwards)] {
        m_noteSearch.findNext(what, options);
    });
}

void WindowBehaviour::replace()
{
    const FindDialog &box = m_window.findDialog();
    afterIntake([this, what = box.what(), with = box.with(), options = searchOptions(box.upwards())] {
        m_noteSearch.replace(what, with, options);
    });
}

void WindowBehaviour::replaceAll()
{
    const FindDialog &box = m_window.findDialog();
    afterIntake([this, what = box.what(), with = box.with(), options = searchOptions(false)] {
        m_noteSearch.replaceAll(what, with, options);
    });
}

// Another program wrote the note. Unedited text follows it at once; edited text is
// never replaced, and the user is told once.
void WindowBehaviour::onChangedOutside()
{
    m_leaving.onReplacedOutside();
    // A text still going in is finished first, not drained all at once.
    if (intake().busy()) {
        afterIntake([this] { onChangedOutside(); });
        return;
    }
    if (m_window.noteEdit().document()->isModified()) {
        m_outsideNotice.tellChanged();
        return;
    }
    const LeavingVersions::Before before = m_leaving.beforeFollowing();
    const std::optional<QString> problem = m_note.reload(NoteSession::Reload::Follow, [this](NoteSession::Reload how) {
        m_noteSearch.cancel();
        return how;
    });
    if (!problem) {
        afterIntake([this, before] {
            m_draftJournal.restart();
            m_leaving.onFollowed(before, m_note.fileState());
            // Following empties the undo history: a text Load Theirs set aside is one
            // Ctrl+Z away all the same.
            offerSetAside();
        });
    } else if (m_note.reloadTooLarge()) {
        m_outsideNotice.tellTooLarge(*problem);
    }
}

// The text stays, and a save writes it again.
void WindowBehaviour::onDeletedOutside()
{
    m_leaving.onReplacedOutside();
    m_window.noteEdit().document()->setModified(true);
    m_outsideNotice.tellDeleted();
}

// The file's version in place of the text as one edit, which undo takes back; the
// text is then what the file holds, unmodified.
bool WindowBehaviour::loadTheirs()
{
    if (intake().busy()) {
        intake().remind(tr("The other version is not loaded: a text is still going in."));
        return false;
    }
    bool keptOnDisk = true;
    bool undoneFromDisk = false;
    const std::optional<QString> problem
        = m_note.reload(NoteSession::Reload::AsEdit, [this, &keptOnDisk, &undoneFromDisk](NoteSession::Reload how) {
              m_noteSearch.cancel();
              // Unsaved text is one undo away, and on disk too until this window saves or ends.
              NoteDocument &notes = m_window.note();
              if (!notes.textDocument().isModified())
                  return how;
              const QString aside = m_draftStore.keepAside(notes.textDocument(), notes.lineBreak());
              keptOnDisk = !aside.isEmpty();
              if (!keptOnDisk)
                  return how;
              m_setAside << aside;
              // A large text kept in the undo history as well as their version would be
              // two whole notes in memory, more than a machine may have: undo reads it
              // back from disk instead.
              if (notes.textDocument().characterCount() < UndoneFromDiskFrom)
                  return how;
              undoneFromDisk = true;
              return NoteSession::Reload::Follow;
          });
    if (problem) {
        tell(tr("The note could not be read again from disk.\n\nFile: %1\nReason: %2").arg(m_notesPath, *problem));
        return false;
    }
    // The text is now what the file holds: the window's own draft starts over it,
    // unless it is all that still holds the text taken out.
    if (keptOnDisk) {
        afterIntake([this, undoneFromDisk] {
            m_draftJournal.restart();
            if (undoneFromDisk)
                offerSetAside();
        });
    }
    m_leaving.onLoaded(m_note.fileState());
    return true;
}

// Undo past the start of the undo history when Load Theirs set a text aside that it
// no longer reaches: the latest such text, read back from its draft, goes in unsaved,
// and the window's own draft takes it over. Ctrl+Z goes on through them all.
void WindowBehaviour::putBack(const QString &path)
{
    std::optional<DraftFormat::Draft> draft = m_draftStore.readSetAside(path);
    if (!draft) {
        m_setAside.removeAll(path);
        offerSetAside();
        tell(tr("Your text from before Load Theirs could not be read back from disk.\n\nFile: %1").arg(path));
        return;
    }
    // An unsaved text it replaces is set aside in its turn, first in line; when it
    // cannot be, the undo history keeps it instead.
    NoteDocument &notes = m_window.note();
    NoteDocument::Intake how = NoteDocument::Intake::PutBack;
    if (notes.textDocument().isModified()) {
        const QString aside = m_draftStore.keepAside(notes.textDocument(), notes.lineBreak());
        if (aside.isEmpty())
            how = NoteDocument::Intake::Replace;
        else
            m_setAside.prepend(aside);
    }
    m_noteSearch.cancel();
    // Kept when the window ends before the text is all in: the next start offers it.
    m_setAside.removeAll(path);
    m_draftJournal.hold();
    intake().start(how, std::move(draft->raw), [this, path, lineBreak = draft->lineBreak](const QString &) {
        m_window.note().setLineBreak(lineBreak);
        m_draftJournal.restartUnsaved();
        m_draftJournal.flush();
        m_draftJournal.removeOnceWritten(path);
        offerSetAside();
    });
}

// Once the undo history no longer reaches the texts Load Theirs set aside (their
// version came in as a load, or a version was followed), Ctrl+Z past its start puts
// back the latest.
void WindowBehaviour::offerSetAside()
{
    NoteDocument &notes = m_window.note();
    if (m_setAside.isEmpty())
        notes.setEarlierText({});
    else
        notes.setEarlierText([this] {
            if (m_setAside.isEmpty())
                return;
            const QString latest = m_setAside.last(); // a copy: putBack changes the list
            putBack(latest);
        });
}

// Said once the window is on screen; a save still asks before replacing a change.
void WindowBehaviour::onCannotWatch()
{
    whenOnScreen([this] {
        tell(tr("Changes made to the note by other programs cannot be watched for, so they may be seen only when "
                "you save; Save Changes still asks before replacing one.\n\nNot watched: %1")
                 .arg(m_note.watch().unwatched().join(u'\n')));
    });
}

// The text area's text is saved, or the window ends: its earlier text needs no draft.
void WindowBehaviour::removeSetAside()
{
    for (const QString &path : std::as_const(m_setAside))
        m_draftJournal.discard(path);
    m_setAside.clear();
    m_window.note().setEarlierText({});
}

TextIntake &WindowBehaviour::intake() const
{
    return m_window.note().intake();
}

// Runs `step` once no text is going into the text area, through the error path.
void WindowBehaviour::afterIntake(std::function<void()> step)
{
    intake().whenDone([this, step = std::move(step)] { m_errorPath.run(step); });
}

void WindowBehaviour::tell(const QString &message)
{
    m_messages.showError(&m_window, QCoreApplication::applicationName(), message);
}
