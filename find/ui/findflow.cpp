// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "find/ui/findflow.h"

#include "controls/textbox.h"
#include "conventions/ui/toplevelerrorpath.h"
#include "document/textintake.h"
#include "find/notesearch.h"
#include "find/ui/finddialog.h"
#include "find/ui/findfeedback.h"

#include <QAction>
#include <QShortcut>

FindFlow::FindFlow(TopLevelErrorPath &errorPath, const Controls &controls, QWidget &window, TextBox &notes,
                   NoteSearch &search, FindFeedback &feedback)
    : m_errorPath(errorPath), m_box(controls.box), m_notes(notes), m_search(search)
{
    errorPath.connect(&controls.find, &QAction::triggered, this, [this] { openFind(false); });
    errorPath.connect(&controls.replace, &QAction::triggered, this, [this] { openFind(true); });
    errorPath.connect(&controls.findNext, &QAction::triggered, this, [this] { find(false); });
    errorPath.connect(&controls.findPrevious, &QAction::triggered, this, [this] { find(true); });
    errorPath.connect(&m_box, &FindDialog::findNextClicked, this, [this] { find(m_box.upwards()); });
    errorPath.connect(&m_box, &FindDialog::replaceClicked, this, [this] { replace(); });
    errorPath.connect(&m_box, &FindDialog::replaceAllClicked, this, [this] { replaceAll(); });
    errorPath.connect(&m_box, &FindDialog::stopClicked, this, [this] { m_search.cancel(); });
    errorPath.connect(&controls.stopSearch, &QShortcut::activated, this, [this] { m_search.cancel(); });
    errorPath.connect(&search, &NoteSearch::working, this, [&feedback] { feedback.onWorking(); });
    errorPath.connect(&search, &NoteSearch::found, this, [&feedback](const TextSearch::Found &found, bool backwards) {
        feedback.onFound(found, backwards);
    });
    errorPath.connect(&search, &NoteSearch::replacedAll, this,
                      [&feedback](qsizetype count) { feedback.onReplacedAll(count); });
    errorPath.connect(&search, &NoteSearch::cancelled, this,
                      [&feedback](qsizetype replaced) { feedback.onCancelled(replaced); });
    // Closed, the box gives the focus back to the text area.
    errorPath.connect(&m_box, &QDialog::finished, this, [&window, &notes] {
        window.activateWindow();
        notes.setFocus();
    });
}

void FindFlow::openFind(bool replacing)
{
    // The words selected, when they lie on one line, are what to find.
    const QString selected = m_notes.textCursor().selectedText();
    m_box.showFor(replacing, selected.contains(QChar::ParagraphSeparator) ? QString() : selected);
}

TextSearch::Options FindFlow::searchOptions(bool backwards) const
{
    return {m_box.matchCase(), m_box.wholeWords(), backwards};
}

// Searches wait for a text still going in: they look at the whole of it.
void FindFlow::find(bool backwards)
{
    if (m_box.what().isEmpty()) {
        openFind(false);
        return;
    }
    afterIntake([this, what = m_box.what(), options = searchOptions(backwards)] { m_search.findNext(what, options); });
}

void FindFlow::replace()
{
    afterIntake([this, what = m_box.what(), with = m_box.with(), options = searchOptions(m_box.upwards())] {
        m_search.replace(what, with, options);
    });
}

void FindFlow::replaceAll()
{
    afterIntake([this, what = m_box.what(), with = m_box.with(), options = searchOptions(false)] {
        m_search.replaceAll(what, with, options);
    });
}

// Runs `step` once no text is going into the text area.
void FindFlow::afterIntake(std::function<void()> step)
{
    m_notes.note().intake().whenDone(m_errorPath.guard(std::move(step)));
}
