// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/viewframe.h"

ViewFrame::ViewFrame(QObject *container) : m_container(container)
{
}
