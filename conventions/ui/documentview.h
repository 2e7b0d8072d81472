// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "conventions/viewdocument.h"

#include <QWidget>

// The view the note is read through, a control of the window that takes no focus.
// What it shows, and what it says as a document completes, is its document().
class DocumentView : public QWidget
{
    Q_OBJECT
public:
    // The start location completes first, as an empty document; `parent` hosts the
    // view.
    DocumentView(const QString &startLocation, QWidget *parent);

    ViewDocument &document() { return m_document; }

private:
    ViewDocument m_document;
};
