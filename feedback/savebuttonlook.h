// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

class CommandButton;

// The save button is green and reads "Saved!!" while it holds the focus, and has its
// ordinary look, the one it opens with, otherwise.
class SaveButtonLook
{
public:
    // Takes the ordinary look from the button as it is now.
    explicit SaveButtonLook(CommandButton &button);

    void onGotFocus();
    void onLostFocus();

private:
    CommandButton &m_button;
    const quint32 m_ordinaryBackColor;
    const QString m_ordinaryCaption;
    const QString m_ordinaryFace;
};
