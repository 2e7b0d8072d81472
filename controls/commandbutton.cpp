// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/commandbutton.h"

#include "controls/contrast.h"
#include "controls/palettecolor.h"
#include "conventions/colorvalue.h"

#include <QKeyEvent>

CommandButton::CommandButton(const QString &caption, quint32 backColor, QWidget *parent) : QPushButton(caption, parent)
{
    setBackColor(backColor);
}

void CommandButton::setCaption(const QString &caption)
{
    setText(caption);
}

void CommandButton::setBackColor(quint32 colorValue)
{
    const QColor face = ColorValue::toQColor(colorValue);
    PaletteColor::set(*this, QPalette::Button, face);
    // A face in a system colour keeps the palette's text colour, meant for it; on a
    // colour of the program's own, the caption is black or white, whichever reads
    // better, since the palette's text colour may be as light as the face.
    PaletteColor::set(*this, QPalette::ButtonText,
                      ColorValue::isSystem(colorValue) ? ColorValue::toQColor(ColorValue::ButtonText)
                                                       : Contrast::readableOn(face));
    m_backColor = colorValue;
}

void CommandButton::setFontName(const QString &faceName)
{
    QFont face = font();
    face.setFamily(faceName);
    setFont(face);
}

void CommandButton::keyPressEvent(QKeyEvent *event)
{
    // As with Space, Shift or a keyboard group does not matter; Ctrl, Alt and Meta
    // make it another key.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers other = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (enter && !(event->modifiers() & other)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
