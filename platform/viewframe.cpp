// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "platform/viewframe.h"

ViewFrame::ViewFrame(QObject *container, QObject *parent)
    : QObject(parent), m_container(container)
{
}
