// SPDX-FileCopyrightText: 2026 Quillet developers
// SPDX-License-Identifier: MIT
#pragma once

#include "history/ui/versionlist.h"

#include <QDialog>

#include <optional>

class QLabel;
class QPushButton;
class QTreeView;
class TextBox;

// The history box: the note's earlier versions newest first (when, size, first
// line), the selected one shown read-only as the text area shows a note (in
// pieces, read and decoded on a thread of their own, so that the box answers while a
// large version goes in), "Restore" and "Close" (Escape). Restore asks for the
// selected version to be put into the text area; the box then closes.
class HistoryDialog : public QDialog
{
    Q_OBJECT
public:
    // `firstLine` gives a version's first line, read when its row is shown.
    explicit HistoryDialog(VersionList::FirstLine firstLine, QWidget *parent = nullptr);

    // Shows the box with these versions, the newest selected.
    void showVersions(const QList<VersionList::Entry> &newestFirst, const QDateTime &now);
    // The selected version's file; empty when none is selected.
    QString selectedPath() const;
    // The bytes of a version's file, on any thread; nothing when it cannot be read,
    // or when it is a link, another user's file or in a folder another user could
    // have chosen (see TrustedFolder). A note's bytes are decoded by TextDecoding.
    static std::optional<QByteArray> bytesOf(const QString &path, QString *problem = nullptr);

    QTreeView &list() const { return *m_list; }
    TextBox &view() const { return *m_view; }
    QPushButton &restoreButton() const { return *m_restore; }
    QPushButton &closeButton() const { return *m_close; }

signals:
    void restoreClicked();

protected:
    // However the box closes, a version still going into the view stops there.
    void done(int result) override;
    void changeEvent(QEvent *event) override;

private:
    void fitToFont();
    void showSelected();

    VersionList *m_versions = nullptr;
    QTreeView *m_list = nullptr;
    TextBox *m_view = nullptr;
    QLabel *m_empty = nullptr;
    QPushButton *m_restore = nullptr;
    QPushButton *m_close = nullptr;
};
