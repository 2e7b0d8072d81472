// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "conventions/ui/usermessages.h"

#include <QStringList>
#include <QWidget>
#include <QWindow>

#include <functional>

// Keeps the messages instead of showing them, so that no test waits on a box.
class RecordingMessages : public UserMessages
{
public:
    QStringList errors;
    QStringList questions;
    ReplaceAnswer replace = ReplaceAnswer::Cancel;  // the answer to "Replace", "Cancel" or "Load Theirs"
    bool theirsOffered = false;                     // whether the last of those offered "Load Theirs"
    RestoreAnswer restore = RestoreAnswer::Restore; // the answer to "Restore" or "Discard"
    QStringList offers;                             // what a save that lost was told
    std::function<void(bool)> answerPutBack;        // the answer to the last of those, while its box is open
    int awayFromTheWindow = 0;                      // how many were shown before their window was on screen
    std::function<void()> whileAsking;              // called while the save's question is open
    std::function<void()> whileAskingRestore;       // called while the restore question is open

    void record(const QWidget *parent)
    {
        const QWindow *window = parent ? parent->window()->windowHandle() : nullptr;
        if (!window || !window->isExposed())
            ++awayFromTheWindow;
    }

    void showError(QWidget *parent, const QString &title, const QString &text) override
    {
        record(parent);
        errors << title + QLatin1Char('|') + text;
    }
    ReplaceAnswer confirmReplace(QWidget *parent, const QString &title, const QString &text, bool offerTheirs) override
    {
        record(parent);
        questions << title + QLatin1Char('|') + text;
        theirsOffered = offerTheirs;
        if (whileAsking)
            whileAsking();
        return replace;
    }
    RestoreAnswer confirmRestore(QWidget *parent, const QString &title, const QString &text) override
    {
        record(parent);
        questions << title + QLatin1Char('|') + text;
        if (whileAskingRestore)
            whileAskingRestore();
        return restore;
    }
    void offerPutBack(QWidget *parent, const QString &title, const QString &text,
                      std::function<void(bool)> answered) override
    {
        record(parent);
        offers << title + QLatin1Char('|') + text;
        answerPutBack = std::move(answered);
    }
    // Presses Put Back (or Close) in the open box; false when none is open.
    bool answerOffer(bool putBack)
    {
        const std::function<void(bool)> answered = std::exchange(answerPutBack, {});
        if (answered)
            answered(putBack);
        return bool(answered);
    }
};
