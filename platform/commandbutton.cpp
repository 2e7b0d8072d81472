#include "platform/commandbutton.h"

#include "platform/colorvalue.h"

CommandButton::CommandButton(const QString &caption, quint32 backColor, QWidget *parent)
    : QPushButton(caption, parent)
{
    setBackColor(backColor);
}

void CommandButton::setCaption(const QString &caption)
{
    setText(caption);
}

void CommandButton::setBackColor(quint32 colorValue)
{
    QPalette look = palette();
    look.setColor(QPalette::Button, ColorValue::toQColor(colorValue));
    setPalette(look);
}

void CommandButton::setFontName(const QString &faceName)
{
    QFont face = font();
    face.setFamily(faceName);
    setFont(face);
}
