// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "find/ui/finddialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

FindDialog::FindDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FindDialog"));
    setModal(false);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto *whatLabel = new QLabel(tr("Fi&nd what:"), this);
    m_what = new QLineEdit(this);
    whatLabel->setBuddy(m_what);
    m_withLabel = new QLabel(tr("Re&place with:"), this);
    m_with = new QLineEdit(this);
    m_withLabel->setBuddy(m_with);
    m_matchCase = new QCheckBox(tr("Match &case"), this);
    m_wholeWords = new QCheckBox(tr("&Whole words"), this);
    auto *direction = new QGroupBox(tr("Direction"), this);
    m_up = new QRadioButton(tr("&Up"), direction);
    m_down = new QRadioButton(tr("&Down"), direction);
    m_down->setChecked(true);
    m_findNext = new QPushButton(tr("&Find Next"), this);
    m_replace = new QPushButton(tr("&Replace"), this);
    m_replaceAll = new QPushButton(tr("Replace &All"), this);
    m_cancel = new QPushButton(tr("Cancel"), this);
    m_message = new QLabel(this);
    m_message->setWordWrap(true);
    m_findNext->setDefault(true);

    // What a screen reader says of each control, the same as what it shows.
    m_what->setAccessibleName(tr("Find what"));
    m_with->setAccessibleName(tr("Replace with"));
    m_matchCase->setAccessibleName(tr("Match case"));
    m_wholeWords->setAccessibleName(tr("Whole words"));
    direction->setAccessibleName(tr("Direction"));
    m_up->setAccessibleName(tr("Up"));
    m_down->setAccessibleName(tr("Down"));
    m_findNext->setAccessibleName(tr("Find Next"));
    m_replace->setAccessibleName(tr("Replace"));
    m_replaceAll->setAccessibleName(tr("Replace All"));
    m_cancel->setAccessibleName(tr("Cancel"));
    m_message->setAccessibleName(tr("Search result"));

    auto *directions = new QHBoxLayout(direction);
    directions->addWidget(m_up);
    directions->addWidget(m_down);
    auto *fields = new QGridLayout;
    fields->addWidget(whatLabel, 0, 0);
    fields->addWidget(m_what, 0, 1);
    fields->addWidget(m_withLabel, 1, 0);
    fields->addWidget(m_with, 1, 1);
    fields->addWidget(m_matchCase, 2, 0, 1, 2);
    fields->addWidget(m_wholeWords, 3, 0, 1, 2);
    fields->addWidget(direction, 4, 0, 1, 2);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {m_findNext, m_replace, m_replaceAll, m_cancel})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *top = new QHBoxLayout;
    top->addLayout(fields);
    top->addLayout(buttons);
    auto *all = new QVBoxLayout(this);
    all->setSizeConstraint(QLayout::SetFixedSize); // as large as what it shows, in either form
    all->addLayout(top);
    all->addWidget(m_message);

    connect(m_findNext, &QPushButton::clicked, this, &FindDialog::findNextClicked);
    connect(m_replace, &QPushButton::clicked, this, &FindDialog::replaceClicked);
    connect(m_replaceAll, &QPushButton::clicked, this, &FindDialog::replaceAllClicked);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_what, &QLineEdit::textChanged, this, [this](const QString &text) {
        for (QPushButton *button : {m_findNext, m_replace, m_replaceAll})
            button->setEnabled(!text.isEmpty());
    });
    for (QPushButton *button : {m_findNext, m_replace, m_replaceAll})
        button->setEnabled(false);
}

void FindDialog::showFor(bool replacing, const QString &what)
{
    setWindowTitle(replacing ? tr("Replace") : tr("Find"));
    for (QWidget *part : {static_cast<QWidget *>(m_withLabel), static_cast<QWidget *>(m_with),
                          static_cast<QWidget *>(m_replace), static_cast<QWidget *>(m_replaceAll)})
        part->setVisible(replacing);
    if (!what.isEmpty())
        m_what->setText(what);
    m_message->clear();
    show();
    raise();
    activateWindow();
    m_what->setFocus();
    m_what->selectAll();
    adjustSize();
}

QString FindDialog::what() const
{
    return m_what->text();
}

QString FindDialog::with() const
{
    return m_with->text();
}

bool FindDialog::matchCase() const
{
    return m_matchCase->isChecked();
}

bool FindDialog::wholeWords() const
{
    return m_wholeWords->isChecked();
}

bool FindDialog::upwards() const
{
    return m_up->isChecked();
}

void FindDialog::tell(const QString &message)
{
    m_message->setText(message);
}

void FindDialog::reject()
{
    if (m_busy)
        emit stopClicked();
    else
        QDialog::reject();
}
