// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

class QAccessibleEvent;
class QWidget;

// Says a few words to a screen reader wherever the focus is, without taking it: a
// notification in a status line of the window, which the window shows empty and
// unseen. Each say() names the notification after the words and tells the
// accessibility bridge that it is shown; Orca speaks a shown notification whatever
// holds the focus (and, inside a status line, without the word "notification"),
// where it drops a name change or a tool tip away from the focus.
class Announcer
{
public:
    // Where the event that the notification is shown goes: the accessibility bridge,
    // or a test's recorder.
    using Raise = std::function<void(QAccessibleEvent *)>;

    // The status line and its notification become children of `window`. An empty
    // `raise` is QAccessible::updateAccessibility.
    explicit Announcer(QWidget &window, Raise raise = {});

    // Empty words say nothing.
    void say(const QString &words);

private:
    QWidget *m_statusLine;
    QWidget *m_notification;
    Raise m_raise;
};
