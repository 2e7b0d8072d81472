// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

// The box that tells of a save another version replaced, with "Put Back" and
// "Close". It comes without the user asking, so it never takes the keyboard: it is
// shown beside the window without becoming active, typing goes on in the text area,
// and once the user goes to it only Alt and a button's letter, Enter, Space or
// Escape answer it (a message box would press a button on a plain letter typed for
// the text).
class PutBackBox : public QDialog
{
    Q_OBJECT
public:
    explicit PutBackBox(QWidget *parent);

    // Shows `text`, in place of what the box said before if it is already open; the
    // box's answer then goes to `answered`, true for Put Back.
    void tell(const QString &title, const QString &text, std::function<void(bool putBack)> answered);

    QLabel &words() const { return *m_words; }
    QPushButton &putBackButton() const { return *m_putBack; }
    QPushButton &closeButton() const { return *m_close; }

protected:
    void done(int result) override;

private:
    // Beside the window rather than over the text being typed, as far as the screen
    // allows.
    void placeBesideWindow();

    std::function<void(bool putBack)> m_answered;
    QLabel *m_words;
    QPushButton *m_putBack;
    QPushButton *m_close;
};
