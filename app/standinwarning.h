// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QCoreApplication>
#include <QString>

// What the user is told when text holds one of the characters that stand in, in the
// text area, for those a text area cannot hold.
class StandInWarning
{
    Q_DECLARE_TR_FUNCTIONS(StandInWarning)
public:
    // The note at `notesPath` was loaded holding one.
    static QString loaded(const QString &notesPath);
    // Text pasted or dropped held one.
    static QString pasted();

private:
    static QString holds(const QString &what);
};
