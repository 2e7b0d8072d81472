// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>
#include <QtGlobal>

// A push button whose face is drawn in the colour last written to it, and its
// caption in a colour that reads on that face.
class CommandButton : public QPushButton
{
    Q_OBJECT
public:
    CommandButton(const QString &caption, quint32 backColor, QWidget *parent = nullptr);

    // The colour value last written, as it was written (a system colour stays one).
    quint32 backColor() const { return m_backColor; }

    void setCaption(const QString &caption);
    void setBackColor(quint32 colorValue);
    // Changes only the face name; size, weight and the other attributes stay.
    void setFontName(const QString &faceName);

protected:
    // Enter and Return click a focused button, as Space does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    quint32 m_backColor = 0;
};
