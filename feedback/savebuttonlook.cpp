#include "feedback/savebuttonlook.h"

#include "platform/colorvalue.h"
#include "platform/commandbutton.h"
#include "platform/toolkitfont.h"

namespace {
constexpr quint32 Green = 0x0000C000;
}

SaveButtonLook::SaveButtonLook(CommandButton &button)
    : m_button(button)
{
}

void SaveButtonLook::onGotFocus()
{
    m_button.setBackColor(Green);
    m_button.setCaption(QStringLiteral("Saved!!"));
    m_button.setFontName(QStringLiteral("newBold"));
}

void SaveButtonLook::onLostFocus()
{
    m_button.setBackColor(ColorValue::ButtonFace);
    m_button.setCaption(QStringLiteral("Save Changes"));
    m_button.setFontName(QString::fromLatin1(ToolkitFont::DefaultFace));
}
