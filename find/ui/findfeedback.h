// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "find/textsearch.h"

#include <QCoreApplication>
#include <QString>

class Announcer;
class FindDialog;
class QShortcut;
class TextBox;

// What a search tells the user: in the find box when it is open, otherwise beside
// the text area's cursor, where it takes no focus and goes by itself, and in both
// cases to a screen reader; and, while a search takes a while, that it is searching
// and that Escape stops it.
class FindFeedback
{
    Q_DECLARE_TR_FUNCTIONS(FindFeedback)
public:
    FindFeedback(FindDialog &box, TextBox &notes, QShortcut &stopShortcut, Announcer &announcer);

    void onWorking();
    void onFound(const TextSearch::Found &found, bool backwards);
    void onReplacedAll(qsizetype count);
    void onCancelled(qsizetype replaced);

private:
    void showSearching(bool searching);
    void tell(const QString &message);

    FindDialog &m_box;
    TextBox &m_notes;
    QShortcut &m_stopShortcut;
    Announcer &m_announcer;
};
