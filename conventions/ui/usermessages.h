// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

class QWidget;

// The message boxes the program shows; tests give a recorder of their own.
class UserMessages
{
public:
    virtual ~UserMessages() = default;
    // Shows an error and returns once the user has dismissed it.
    virtual void showError(QWidget *parent, const QString &title, const QString &text) = 0;
    // Asks "Replace", "Cancel" (the default) and, when `offerTheirs`, "Load Theirs".
    enum class ReplaceAnswer { Replace, Cancel, LoadTheirs };
    virtual ReplaceAnswer confirmReplace(QWidget *parent, const QString &title, const QString &text, bool offerTheirs)
        = 0;
    // Asks "Restore" or "Discard", Restore the default. The box cannot be closed
    // without an answer; when it goes without one all the same (the program told to
    // end while it is open), the answer is Unanswered, so that nothing is discarded
    // unasked.
    enum class RestoreAnswer { Restore, Discard, Unanswered };
    virtual RestoreAnswer confirmRestore(QWidget *parent, const QString &title, const QString &text) = 0;
    // Tells of a save that another version replaced, and offers "Put Back" (the
    // default) or "Close", in a box that leaves the keyboard where it is: it returns
    // at once, and `answered` is called with whether the user pressed Put Back when
    // the box is answered. Told again while the box is open, the box shows the new
    // words and its answer goes to the new `answered` alone.
    virtual void offerPutBack(QWidget *parent, const QString &title, const QString &text,
                              std::function<void(bool putBack)> answered)
        = 0;
};
