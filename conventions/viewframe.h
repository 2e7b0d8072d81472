// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>

// A frame of a document view: the top-level frame's container is the window that
// hosts the view, an inner frame's is something else.
class ViewFrame : public QObject
{
    Q_OBJECT
public:
    explicit ViewFrame(QObject *container);

    QObject *container() const { return m_container; }

private:
    QPointer<QObject> m_container;
};
