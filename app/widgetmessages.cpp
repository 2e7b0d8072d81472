// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "app/widgetmessages.h"

#include "history/ui/putbackbox.h"

#include <QMessageBox>
#include <QPushButton>

void WidgetMessages::showError(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::critical(parent, title, text);
}

UserMessages::ReplaceAnswer WidgetMessages::confirmReplace(QWidget *parent, const QString &title, const QString &text,
                                                           bool offerTheirs)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    QPushButton *replace = box.addButton(tr("&Replace"), QMessageBox::DestructiveRole);
    QPushButton *theirs = offerTheirs ? box.addButton(tr("&Load Theirs"), QMessageBox::ActionRole) : nullptr;
    QPushButton *cancel = box.addButton(tr("&Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == replace)
        return ReplaceAnswer::Replace;
    return theirs && box.clickedButton() == theirs ? ReplaceAnswer::LoadTheirs : ReplaceAnswer::Cancel;
}

UserMessages::RestoreAnswer WidgetMessages::confirmRestore(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    QPushButton *restore = box.addButton(tr("&Restore"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(tr("&Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(restore);
    box.exec();
    // A box ended by the program's end (a signal quits every event loop) has no
    // button clicked.
    if (box.clickedButton() == restore)
        return RestoreAnswer::Restore;
    return box.clickedButton() == discard ? RestoreAnswer::Discard : RestoreAnswer::Unanswered;
}

void WidgetMessages::offerPutBack(QWidget *parent, const QString &title, const QString &text,
                                  std::function<void(bool putBack)> answered)
{
    if (!m_putBackBox || m_putBackBox->parentWidget() != parent) {
        delete m_putBackBox;
        m_putBackBox = new PutBackBox(parent);
    }
    m_putBackBox->tell(title, text, std::move(answered));
}
