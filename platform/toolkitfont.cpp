#include "platform/toolkitfont.h"

#include <QApplication>
#include <QFont>

namespace ToolkitFont {

void useDefaultFace()
{
    QFont font = QApplication::font();
    font.setFamily(QString::fromLatin1(DefaultFace));
    QApplication::setFont(font);
}

} // namespace ToolkitFont
