// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "controls/usermessages.h"

#include <QStringList>

// Keeps the messages instead of showing them, so that no test waits on a box.
class RecordingMessages : public UserMessages
{
public:
    QStringList errors;
    QStringList questions;
    bool replace = false;                           // the answer to "Replace" or "Cancel"
    RestoreAnswer restore = RestoreAnswer::Restore; // the answer to "Restore" or "Discard"

    void showError(QWidget *, const QString &title, const QString &text) override
    {
        errors << title + QLatin1Char('|') + text;
    }
    bool confirmReplace(QWidget *, const QString &title, const QString &text) override
    {
        questions << title + QLatin1Char('|') + text;
        return replace;
    }
    RestoreAnswer confirmRestore(QWidget *, const QString &title, const QString &text) override
    {
        questions << title + QLatin1Char('|') + text;
        return restore;
    }
};
