// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "conventions/viewframe.h"

ViewFrame::ViewFrame(QObject *container) : m_container(container)
{
}
