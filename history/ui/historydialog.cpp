// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#include "history/ui/historydialog.h"

#include "controls/textbox.h"
#include "conventions/ui/scaledlayout.h"
#include "document/textintake.h"
#include "files/textdecoding.h"
#include "files/trustedfolder.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include <unistd.h>

HistoryDialog::HistoryDialog(VersionList::FirstLine firstLine, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HistoryDialog"));
    setWindowTitle(tr("History"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    m_versions = new VersionList(std::move(firstLine), this);
    m_list = new QTreeView(this);
    m_list->setModel(m_versions);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true); // thousands of rows at once
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setAllColumnsShowFocus(true);
    m_list->header()->setStretchLastSection(true);
    m_view = new TextBox(this);
    m_view->setReadOnly(true);
    m_view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A line with no place to break (a pasted key, a blob) breaks anywhere: laid out
    // whole it would keep the window from answering for minutes. Only the view
    // wraps; the text keeps its one line.
    m_view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_view->setTabChangesFocus(true);
    m_empty = new QLabel(tr("No earlier versions of the note have been kept yet: each save keeps the version it "
                            "replaces."),
                         this);
    m_empty->setWordWrap(true);
    m_restore = new QPushButton(tr("&Restore"), this);
    m_close = new QPushButton(tr("Close"), this);

    // What a screen reader says of each control.
    m_list->setAccessibleName(tr("Earlier versions"));
    m_view->setAccessibleName(tr("Selected version"));
    m_empty->setAccessibleName(tr("No versions"));
    m_restore->setAccessibleName(tr("Restore"));
    m_restore->setAccessibleDescription(tr("Puts the selected version into the text area, one undo away"));
    m_close->setAccessibleName(tr("Close"));

    auto *split = new QSplitter(Qt::Vertical, this);
    split->addWidget(m_list);
    split->addWidget(m_view);
    split->setStretchFactor(1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_restore);
    buttons->addWidget(m_close);
    auto *all = new QVBoxLayout(this);
    all->addWidget(m_empty);
    all->addWidget(split);
    all->addLayout(buttons);
    fitToFont();

    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { showSelected(); });
    connect(m_restore, &QPushButton::clicked, this, &HistoryDialog::restoreClicked);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
}

void HistoryDialog::showVersions(const QList<VersionList::Entry> &newestFirst, const QDateTime &now)
{
    m_versions->setEntries(newestFirst, now);
    m_empty->setVisible(newestFirst.isEmpty());
    m_list->resizeColumnToContents(VersionList::When);
    m_list->resizeColumnToContents(VersionList::Size);
    // Once: a large version is not read twice.
    const QModelIndex newest = m_versions->index(0, 0);
    if (newestFirst.isEmpty() || m_list->currentIndex() == newest)
        showSelected();
    else
        m_list->setCurrentIndex(newest);
    show();
    raise();
    activateWindow();
    m_list->setFocus();
}

QString HistoryDialog::selectedPath() const
{
    const QModelIndex current = m_list->currentIndex();
    return current.isValid() ? m_versions->entry(current.row()).path : QString();
}

std::optional<QByteArray> HistoryDialog::bytesOf(const QString &path, QString *problem)
{
    // A version the history's rules pass: no link, nor another user's file or folder.
    QString refused;
    const int fd = TrustedFolder::openFile(path, ::geteuid(), refused);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        if (problem)
            *problem = fd < 0 ? refused : file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError) {
        if (problem)
            *problem = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

// Drawn for the default font; a larger desktop font makes the box larger with it.
void HistoryDialog::fitToFont()
{
    const qreal scale = ScaledLayout::scaleFor(font(), *this);
    resize(qRound(640 * scale), qRound(480 * scale));
}

void HistoryDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToFont();
}

void HistoryDialog::done(int result)
{
    m_view->note().intake().abandon();
    m_view->note().setText(QString()); // a large version is not kept in memory for nothing
    QDialog::done(result);
}

void HistoryDialog::showSelected()
{
    // The version going in, if any, is no longer wanted: none waits for its end.
    m_view->note().intake().abandon();
    const QString path = selectedPath();
    m_restore->setEnabled(!path.isEmpty());
    if (path.isEmpty()) {
        m_view->note().setText(QString());
        return;
    }
    // As the text area takes a large note: the file read and decoded on the intake's
    // thread, and put in between the box's events. One that cannot be read shows
    // nothing.
    m_view->note().intake().start(
        NoteDocument::Intake::Load,
        [path](const NoteDocument::PieceTaker &take) {
            QString problem;
            const std::optional<QByteArray> bytes = bytesOf(path, &problem);
            if (!bytes)
                throw TextFeed::Failed{problem};
            TextDecoding::decodeFileBytesInPieces(*bytes, take);
        },
        QFileInfo(path).size());
}
