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
    ReplaceAnswer replace = ReplaceAnswer::Cancel;  // the answer to "Replace", "Cancel" or "Load Theirs"
    bool theirsOffered = false;                     // whether the last of those offered "Load Theirs"
    RestoreAnswer restore = RestoreAnswer::Restore; // the answer to "Restore" or "Discard"

    void showError(QWidget *, const QString &title, const QString &text) override
    {
        errors << title + QLatin1Char('|') + text;
    }
    ReplaceAnswer confirmReplace(QWidget *, const QString &title, const QString &text, bool offerTheirs) override
    {
        questions << title + QLatin1Char('|') + text;
        theirsOffered = offerTheirs;
        return replace;
    }
    RestoreAnswer confirmRestore(QWidget *, const QString &title, const QString &text) override
    {
        questions << title + QLatin1Char('|') + text;
        return restore;
    }
};
