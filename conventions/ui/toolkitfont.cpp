// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "conventions/ui/toolkitfont.h"

#include <QApplication>
#include <QFont>

namespace ToolkitFont {

void useDefaultFont()
{
    QFont font = QApplication::font();
    font.setFamily(QString::fromLatin1(DefaultFace));
    font.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(font);
}

} // namespace ToolkitFont
