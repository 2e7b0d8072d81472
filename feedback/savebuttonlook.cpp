// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "feedback/savebuttonlook.h"

#include <QCoreApplication>

#include "controls/commandbutton.h"

namespace {
constexpr quint32 Green = 0x0000C000;
}

SaveButtonLook::SaveButtonLook(CommandButton &button)
    : m_button(button), m_ordinaryBackColor(button.backColor()), m_ordinaryCaption(button.text()),
      m_ordinaryFace(button.font().family())
{
}

void SaveButtonLook::onGotFocus()
{
    m_button.setBackColor(Green);
    m_button.setCaption(QCoreApplication::translate("SaveButtonLook", "Saved!!"));
    m_button.setFontName(QStringLiteral("newBold"));
}

void SaveButtonLook::onLostFocus()
{
    m_button.setBackColor(m_ordinaryBackColor);
    m_button.setCaption(m_ordinaryCaption);
    m_button.setFontName(m_ordinaryFace);
}
