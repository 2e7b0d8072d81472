// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "controls/viewframe.h"

ViewFrame::ViewFrame(QObject *container, QObject *parent) : QObject(parent), m_container(container)
{
}
