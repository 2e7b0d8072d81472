// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "spelling/ui/spellingflow.h"

#include "controls/textbox.h"
#include "conventions/ui/toplevelerrorpath.h"
#include "spelling/ui/spellingchoice.h"
#include "spelling/ui/spellingmenu.h"

SpellingFlow::SpellingFlow(TopLevelErrorPath &errorPath, TextBox &notes, SpellingMenu &menu, SpellingChoice &choice)
{
    notes.setMenuHook(errorPath.guard([&menu](QMenu &shown, const QTextCursor &at) { menu.addTo(shown, at); }));
    errorPath.connect(&menu, &SpellingMenu::checkChosen, this, [&choice](bool on) { choice.setCheck(on); });
    errorPath.connect(&menu, &SpellingMenu::languageChosen, this,
                      [&choice](const QString &language) { choice.setLanguage(language); });
}
