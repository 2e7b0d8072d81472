// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/windowparts.h"

#include "controls/textbox.h"
#include "conventions/ui/documentview.h"

WindowParts::WindowParts(Seams seams)
    : m_seams(std::move(seams)), m_notesPath(m_seams.appPath.notesPath()),
      m_window(m_notesPath, m_seams.accessibilityEvent), m_errorPath(*m_seams.messages, &m_window, m_seams.endProgram),
      m_boxes(*m_seams.messages, m_window), m_onScreen(m_window, m_errorPath),
      m_startUp(m_window.clockTimer(), m_window.clockLabel(), m_seams.appPath, m_window.documentView().document()),
      m_note(m_window, m_seams.appPath, m_window.documentView().document(), m_window.note(), m_seams.savePause,
             m_seams.watchSettleMs, m_seams.historyFolder),
      m_draftStore(m_seams.stateFolder, m_notesPath),
      m_draftJournal(
          m_window.note(), [this] { return m_note.draftBase(); }, m_notesPath, m_draftStore.newDraftPath()),
      m_draftRecovery(m_draftStore, m_draftJournal, m_window.note(),
                      [this](const DraftFormat::MadeOver &origin, const QString &path) {
                          m_note.fileState().restoredOver(origin, path);
                      }),
      m_saveAnimation(m_window.saveProgress(), m_window.saveTimer(), m_seams.appPath, *m_seams.sound,
                      m_window.announcer()),
      m_saveButtonLook(m_window.saveButton()), m_clockDisplay(*m_seams.clock, m_window.clockLabel()),
      m_settings(m_seams.settingsPath), m_textZoom(m_window.noteEdit(), m_settings),
      m_spellMarker(m_window.noteEdit(), m_spellChecker), m_spellingMenu(m_spellMarker, m_spellChecker),
      m_spellingChoice(m_spellChecker, m_spellMarker, m_settings),
      m_noteSearch(m_window.note(), m_window.noteEdit(), m_seams.searchPace),
      m_findFeedback(m_window.findDialog(), m_window.noteEdit(), m_window.stopSearchShortcut(), m_window.announcer()),
      m_outsideNotice(m_window.noteEdit(), m_window.announcer()),
      m_historyBox(m_window.historyDialog(), m_window.noteEdit(), m_note.history()), m_keeper(m_note.history()),
      m_leaving(m_window, m_window.noteEdit(), *m_seams.messages, m_keeper, m_seams.conflictCopyWaitMs),
      m_placeKeeper(m_window.noteEdit(), m_settings, m_notesPath, [this] { return m_note.fileState().version(); }),
      m_setAside(m_window.note(), m_draftStore, m_draftJournal, m_noteSearch, m_boxes, m_errorPath),
      m_startUpFlow(m_errorPath, m_boxes, m_onScreen, m_window, m_startUp, m_clockDisplay, m_note, m_draftJournal,
                    m_draftRecovery, m_placeKeeper, m_leaving, m_notesPath, m_seams.startUpNotice),
      m_outsideFlow(m_errorPath, m_boxes, m_onScreen, m_window.reloadAction(), m_window.noteEdit(), m_note,
                    m_noteSearch, m_draftJournal, m_leaving, m_outsideNotice, m_setAside, m_notesPath),
      m_saveFlow(m_errorPath, m_boxes,
                 {m_window.saveButton(), m_window.saveShortcut(), m_window.saveButtonFocus(), m_window.saveTimer(),
                  m_window.clearButton()},
                 m_window.noteEdit(), m_note.commands(), m_note.fileState(), m_note.history(), m_saveAnimation,
                 m_saveButtonLook, m_draftJournal, m_leaving, m_outsideFlow, m_setAside, m_notesPath),
      m_findFlow(m_errorPath,
                 {m_window.findAction(), m_window.replaceAction(), m_window.findNextAction(),
                  m_window.findPreviousAction(), m_window.stopSearchShortcut(), m_window.findDialog()},
                 m_window, m_window.noteEdit(), m_noteSearch, m_findFeedback),
      m_historyFlow(m_errorPath, m_boxes, m_window.historyAction(), m_window.historyDialog(), m_window,
                    m_window.noteEdit(), m_window.announcer(), m_historyBox, m_noteSearch, m_draftJournal, m_leaving),
      m_editingFlow(m_errorPath, m_boxes,
                    {m_window.quitShortcut(), m_window.undoShortcut(), m_window.redoShortcut(), m_window.zoomInAction(),
                     m_window.zoomOutAction(), m_window.zoomResetAction()},
                    m_window, m_window.noteEdit(), m_window.announcer(), m_noteSearch, m_textZoom),
      m_spellingFlow(m_errorPath, m_window.noteEdit(), m_spellingMenu, m_spellingChoice)
{
}
