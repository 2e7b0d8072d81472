// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "conventions/ui/documentview.h"

DocumentView::DocumentView(const QString &startLocation, QWidget *parent)
    : QWidget(parent), m_document(startLocation, parent)
{
    setFocusPolicy(Qt::NoFocus);
}
